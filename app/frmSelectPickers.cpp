// The chart-definition dialog's layer rows: a click on a colour panel or on a style
// panel (or its sample image) opens the colour dialog, the line-style picker or the
// symbol picker and writes the choice straight into CurrentChart.
#include <QCheckBox>

#include "app/ColourChoice.h"
#include "app/DialogControls.h"
#include "app/StylePickers.h"
#include "app/frmSelect.h"
#include "app/frmSelectTables.h"
#include "core/uChart.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/TorvaApplication.h"

namespace torva {

// Colour refers into the chart, so a choice takes effect at once. A cancelled dialog leaves it
// unchanged, yet the display is refreshed either way.
void TSelectFrm::PickColour(uint32_t& Colour)
{
    if (const std::optional<uint32_t> chosen = AskColour(Colour, TColourOptions::Solid))
        Colour = *chosen;
    RefreshDisplayOptions();
}

// Redraws just this row's sample instead of refreshing them all. The sample's colour is read from
// the colour panel, so that panel must be in step with the chart.
void TSelectFrm::PickLineStyle(uint8_t& Style, TStylePanel* Panel, TColourPanel* ColourPanel)
{
    const std::optional<uint8_t> chosen = AskLineStyle(this, Style);
    if (!chosen)
        return;
    Style = *chosen;
    tLineObj sample;
    sample.Colour = ColourPanel->Colour();
    sample.Style = Style;
    DrawLineSample(Panel, sample);
}

void TSelectFrm::PickSymbol(uint8_t& Symbol, TStylePanel* Panel)
{
    const std::optional<uint8_t> chosen = AskSymbol(this, Symbol);
    if (!chosen)
        return;
    Symbol = *chosen;
    // Wipes the old symbol with the background colour; the refresh below follows once the canvas
    // has closed with its scope.
    TImage* image = Panel->Image();
    {
        TCanvas canvas(&image->Picture());
        canvas.SetBrushColor(pBKColour->Colour());
        canvas.FillRect(0, 0, image->Picture().width(), image->Picture().height());
    }
    RefreshDisplayOptions();
}

// For colours without a sample: sets the panel itself and does not refresh. The result is false on
// cancel and true after a choice, even if the same colour was picked again.
bool TSelectFrm::PickDirectColour(uint32_t& Colour, TColourPanel* Panel)
{
    const std::optional<uint32_t> chosen = AskColour(Colour, TColourOptions::None);
    if (!chosen)
        return false;
    Colour = *chosen;
    Panel->SetColour(Colour);
    return true;
}

void TSelectFrm::pBKColourClick(QObject*)
{
    // The panel has its new colour by the time this returns, which matters because PickSymbol
    // reads the background from pBKColour and not from the chart.
    if (!PickDirectColour(CurrentChart->Background, pBKColour))
        return;
    SetStylePanelColours();
    // The samples stand on the background: draw them on the new one.
    RefreshDisplayOptions();
}

void TSelectFrm::cbUseColoursClick(QObject*)
{
    SetStylePanelColours();
}

// Hooks the rows up from the tables. The panels must already exist under their table names, since
// what findChild returns is used at once. The handlers keep small accessor functions instead of
// references into the chart, so a click writes to whatever CurrentChart designates at that moment.
void TSelectFrm::ConnectPickers()
{
    // A colour shown with the samples: the panel follows the layer after the pick.
    const auto colourRow = [this](TColourPanel* panel, auto colour) {
        panel->OnClick = [this, panel, colour](QObject*) {
            // Holds a reference across the dialog, so the panel afterwards shows the new colour,
            // or the old one after a cancel.
            uint32_t& value = colour();
            PickColour(value);
            panel->SetColour(value);
        };
    };
    const auto lineRow = [this](TStylePanel* panel, TColourPanel* colourPanel, auto style) {
        panel->OnClick = [this, panel, colourPanel, style](QObject*) { PickLineStyle(style(), panel, colourPanel); };
    };
    const auto symbolRow = [this](TStylePanel* panel, auto style) {
        panel->OnClick = [this, panel, style](QObject*) { PickSymbol(style(), panel); };
    };

    // Storing addresses is fine here: the rows live in function statics that last until the
    // program ends.
    std::vector<const TLayerRowDef*> layerRows{&GraticuleRow()};
    for (const TLayerRowDef& def : SupplementaryRows())
        layerRows.push_back(&def);
    for (const TLayerRowDef* def : layerRows) {
        const auto layer = def->Layer;
        auto* colourPanel = findChild<TColourPanel*>(def->ColourName);
        // The spelled-out return type matters: without it the lambda would return a copy, not the
        // chart's own field.
        colourRow(colourPanel, [layer]() -> uint32_t& { return ((*CurrentChart).*layer).Colour; });
        // Undersea Feature Names ends here: it has a colour but no style panel to look up.
        if (def->Sample == TSampleKind::None)
            continue;
        auto* stylePanel = findChild<TStylePanel*>(def->StyleName);
        const auto style = [layer]() -> uint8_t& { return ((*CurrentChart).*layer).Style; };
        if (def->Sample == TSampleKind::Line)
            lineRow(stylePanel, colourPanel, style);
        else
            symbolRow(stylePanel, style);
    }

    for (const TLayerRowDef& def : ChartViewRows()) {
        if (!def.ColourName)
            continue;
        auto* panel = findChild<TColourPanel*>(def.ColourName);
        // Tested before ColourField because the Background row has that field as well; the general
        // handler would not recolour the style panels.
        if (panel == pBKColour) {
            panel->OnClick = [this](QObject* sender) { pBKColourClick(sender); };
        } else if (def.ColourField) {
            const auto field = def.ColourField;
            colourRow(panel, [field]() -> uint32_t& { return (*CurrentChart).*field; });
        } else {
            // What remains are layers without a sample, such as Unselected Contours and Land, so
            // the direct pick is enough.
            const auto layer = def.Layer;
            panel->OnClick = [this, panel, layer](QObject*) {
                PickDirectColour(((*CurrentChart).*layer).Colour, panel);
            };
        }
    }

    // Ice layers count from 1 in both IceRows and the chart. IceRows must be filled before this
    // runs, as its panel pointers are used directly. The handlers copy k because they outlive the
    // loop.
    for (int k = 1; k <= IceLayerCount; ++k) {
        const TLayerRow& row = IceRows[size_t(k)];
        colourRow(row.Colour, [k]() -> uint32_t& { return CurrentChart->Ice[size_t(k)].Colour; });
        lineRow(row.Style, row.Colour, [k]() -> uint8_t& { return CurrentChart->Ice[size_t(k)].Style; });
    }

    for (int n = 1; n <= UserDataLayerCount; ++n) {
        // Layer 3, for example, has the panels pUser3 and psUser3.
        const QString key = QString::number(n);
        colourRow(findChild<TColourPanel*>("pUser" + key),
                  [n]() -> uint32_t& { return CurrentChart->UserData[size_t(n)].Colour; });
        symbolRow(findChild<TStylePanel*>("psUser" + key),
                  [n]() -> uint8_t& { return CurrentChart->UserData[size_t(n)].Style; });
    }

    // Qt emits clicked for the user's action but not for setChecked, so loading a state by code
    // does not run the handler.
    connect(cbUseColours, &QCheckBox::clicked, this, Reported([this] { cbUseColoursClick(cbUseColours); }));
}

} // namespace torva
