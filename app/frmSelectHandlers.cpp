// The chart-definition dialog's page handlers: each writes its control straight into
// CurrentChart. Also the lists filled from data (coastline choices, depth list, ice
// rows) and the style samples.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "app/AreaRowDecimals.h"
#include "app/DialogControls.h"
#include "app/MainForm.h"
#include "app/TracklineWarning.h"
#include "app/frmCentreLon.h"
#include "app/frmSelect.h"
#include "app/frmSelectLayers.h"
#include "app/frmSelectTables.h"
#include "core/Linestyle1a.h"
#include "core/Symbols.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "data/uVirtualGrid.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

namespace {

// Right-aligns the depth in five places with a blank on both sides, so 500 becomes "   500 ". A
// 16-bit code has at most five digits, so the text takes seven characters and the closing zero,
// well within the 16 of the buffer. The 500s button turns this text back into a number, so it has
// to stay a plain integer.
QString DepthItemText(uint16_t code)
{
    char text[16];
    std::snprintf(text, sizeof text, " %5d ", int(code));
    return QString::fromLatin1(text);
}

// The entry of the depth-code table holding `code`, or nullptr.
tDepthObj* DepthEntry(uint16_t code)
{
    // The table counts from 1 and slot 0 is passed over. The second test keeps the index inside
    // the array whatever Count() says. With duplicate codes the first entry wins.
    tVectorDepthObj& depths = *CurrentChart->Depths;
    for (int i = 1; i <= depths.Count() && i < MaxDepthEntries; ++i)
        if (depths.Items[size_t(i)].Code == code)
            return &depths.Items[size_t(i)];
    return nullptr;
}

} // namespace

void TSelectFrm::ConnectHandlers()
{
    // Takes both pointers by value, so the stored OnClick stays valid after this local helper is
    // gone. The sender is passed on unchanged.
    auto bind = [this](TRadioGroup* group, void (TSelectFrm::*handler)(QObject*)) {
        group->OnClick = [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    bind(rgSeries, &TSelectFrm::rgSeriesClick);
    bind(rgCoast, &TSelectFrm::rgCoastClick);
    bind(rgSource, &TSelectFrm::rgSourceClick);
    bind(rgColour, &TSelectFrm::rgColourClick);
    bind(rgDepthRange, &TSelectFrm::rgDepthRangeClick);
    bind(rgStyle, &TSelectFrm::rgStyleClick);
    bind(rgIce, &TSelectFrm::rgIceClick);
    bind(rgGraticuleFormat, &TSelectFrm::rgGraticuleFormatClick);
    bind(rgGridSpacing, &TSelectFrm::rgGridSpacingClick);
    bind(rgDisplayRange, &TSelectFrm::rgDisplayRangeClick);

    // A refused edit has its message on the way: OK waits for the corrected number.
    connect(OKBtn, &QPushButton::clicked, this, Reported([this] {
        if (!refusing_)
            OKBtnClick(OKBtn);
    }));
    connect(CancelBtn, &QPushButton::clicked, this, Reported([this] { CancelBtnClick(CancelBtn); }));

    // Display boxes of the layer rows: the box's state into the chart.
    for (const auto* rows : {&ChartViewRows(), &SupplementaryRows()}) {
        for (const TLayerRowDef& def : *rows) {
            if (def.DisplayName == nullptr)
                continue;
            // The box is looked up by the name the page builder gave it, and the table entry is
            // copied into the lambda. A row with a Layer stores into that layer's Visible; a row
            // without one needs a DisplayField, because that member is then written instead.
            auto* box = findChild<QCheckBox*>(def.DisplayName);
            connect(box, &QCheckBox::toggled, this, [def](bool on) {
                if (def.Layer != nullptr)
                    (CurrentChart->*def.Layer).Visible = on ? 1 : 0;
                else
                    CurrentChart->*def.DisplayField = on ? 1 : 0;
            });
        }
    }
    const std::pair<const char*, uint8_t tChartObj::*> profile[] = {
        {"cbSeaLevel", &tChartObj::ProfileSeaLevel},
        {"cbWayPoints", &tChartObj::ProfileWaypoint},
        {"cbDistance", &tChartObj::ProfileDistance}};
    for (const auto& [name, field] : profile)
        connect(findChild<QCheckBox*>(name), &QCheckBox::toggled, this,
                [field](bool on) { CurrentChart->*field = on ? 1 : 0; });
    connect(findChild<QCheckBox*>("cbGridDisplay"), &QCheckBox::toggled, this,
            [](bool on) { CurrentChart->Graticule.Visible = on ? 1 : 0; });
    for (int k = 1; k <= 15; ++k) {
        connect(IceRows[size_t(k)].Display, &QCheckBox::toggled, this, [k](bool on) {
            // Rows 14 and 15 are the grouped ice rows and keep their state in the chart's Ice
            // array. Rows 1 to 13 stand for single ice codes, whose state lives in the depth
            // table; if the table lacks the code, the click stores nothing.
            if (k > 13) {
                CurrentChart->Ice[size_t(k)].Visible = on ? 1 : 0;
            } else if (tDepthObj* entry = DepthEntry(IceRowCodes[size_t(k)])) {
                entry->Enabled = on ? 1 : 0;
            }
        });
    }
    // The slot number is both part of the widget name and the index into UserData, so box
    // "cbUser3" writes UserData[3].
    for (int n = 1; n <= UserDataLayerCount; ++n)
        connect(findChild<QCheckBox*>("cbUser" + QString::number(n)), &QCheckBox::toggled, this,
                [n](bool on) { CurrentChart->UserData[size_t(n)].Visible = on ? 1 : 0; });

    // Palette page.
    connect(rbDiscrete, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunReported([this] { rbDiscreteClick(rbDiscrete); });
    });
    connect(rbContinuous, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunReported([this] { rbContinuousClick(rbContinuous); });
    });
    // Not left while its context menu is up (the spin box says it is, unlike a line
    // edit): the palettes drawn then would run the event loop under the opening menu.
    connect(seDiscrete, &QSpinBox::editingFinished, this, Reported([this] {
        if (QApplication::activePopupWidget() == nullptr)
            seDiscreteExit(seDiscrete);
    }));
    connect(btnReverse, &QPushButton::clicked, this, Reported([this] {
        // Any nonzero state becomes 0 and 0 becomes 1. The flag is set before the redraw so that
        // the palettes are drawn from the new state.
        CurrentChart->Reverse = CurrentChart->Reverse != 0 ? 0 : 1;
        DrawPalettes();
    }));

    // Contours page.
    // Mouse and keyboard alike: every change of the selection is stored.
    connect(lbDepth, &QListWidget::itemSelectionChanged, this, Reported([this] { lbDepthClick(lbDepth); }));
    connect(btnSelectAll, &QPushButton::clicked, this, Reported([this] {
        // Changing the selection already fires the signal connected above; the direct call
        // afterwards stores the final state even when the selection did not change.
        lbDepth->selectAll();
        lbDepthClick(btnSelectAll);
    }));
    connect(btnInvert, &QPushButton::clicked, this, Reported([this] {
        // Each item is flipped on its own, so the selection signal rewrites the table after every
        // flip. The call below the loop leaves the table equal to the finished selection.
        for (int i = 0; i < lbDepth->count(); ++i)
            lbDepth->item(i)->setSelected(!lbDepth->item(i)->isSelected());
        lbDepthClick(btnInvert);
    }));
    connect(btn500s, &QPushButton::clicked, this, Reported([this] {
        // Replaces the selection instead of adding to it: 1000 and 1500 become selected, while 200
        // is deselected even if it was chosen before. A depth of 0 would count as a multiple too.
        for (int i = 0; i < lbDepth->count(); ++i)
            lbDepth->item(i)->setSelected(lbDepth->item(i)->text().trimmed().toInt() % 500 == 0);
        lbDepthClick(btn500s);
    }));

    // Feature types: copied into the chart by OK.
    connect(findChild<QPushButton*>("btnAllFeatures"), &QPushButton::clicked, this, Reported([this] {
        for (QCheckBox* box : FeatureTypeBoxes)
            box->setChecked(true);
    }));
    connect(findChild<QPushButton*>("btnInvertFeatures"), &QPushButton::clicked, this, Reported([this] {
        for (QCheckBox* box : FeatureTypeBoxes)
            box->setChecked(!box->isChecked());
    }));

    // Area page.
    for (int r = 0; r < 4; ++r) {
        // The lambdas below capture widget pointers or the row number by value, not this
        // reference, because they run long after the loop has ended. The spin boxes and the
        // hemisphere edit report changes made by code as well as by the user, so SpinEditChange
        // also runs when a value is set from elsewhere.
        TAreaRow& row = AreaRows[size_t(r)];
        for (QSpinBox* spin : {row.Deg, row.Min, row.Sec})
            connect(spin, &QSpinBox::valueChanged, this, Reported([this, spin] { SpinEditChange(spin); }));
        connect(row.Hemi, &QLineEdit::textChanged, this, Reported([this, hemi = row.Hemi] { SpinEditChange(hemi); }));
        connect(row.SpinButton, &QToolButton::clicked, this,
                [this, button = row.SpinButton] { SpinButtonClick(button); });
        connect(row.Edit, &QLineEdit::editingFinished, this, Reported([this, r] { EditExit(r); }));
    }
    for (TAreaRow& row : AreaRows) {
        row.Hemi->installEventFilter(this);
        for (QSpinBox* spin : {row.Deg, row.Min, row.Sec})
            spin->installEventFilter(this);
    }
    CheckPastesIntoAreaRows(AreaRows);
    // The permitted range depends on GraticuleEast, which is read when the field is left and not
    // when the handler is connected, so a later change of the display range is respected.
    seCentre->OnExit = [this] {
        seCentre->setValue(WrapCentralMeridian(seCentre->value(), CurrentChart->GraticuleEast != 0));
    };
    connect(ClearBtn, &QPushButton::clicked, this, Reported([this] { ClearBtnClick(ClearBtn); }));
    connect(btnSelect, &QPushButton::clicked, this, Reported([this] { btnSelectClick(btnSelect); }));
    DPanel1->OnClick = [this](QObject* sender) { DPanel1Click(sender); };
    MPanel1->OnClick = [this](QObject* sender) { MPanel1Click(sender); };
    SPanel1->OnClick = [this](QObject* sender) { SPanel1Click(sender); };
    // Connected to clicked, not toggled: checking a projection button from code does not run
    // rbProjClick.
    for (QRadioButton* button : ProjectionButtons)
        connect(button, &QRadioButton::clicked, this, Reported([this, button] { rbProjClick(button); }));
    connect(PageControl1, &QTabWidget::currentChanged, this, Reported([this] { PageControl1Change(PageControl1); }));
    connect(cbChartNumber, &QComboBox::currentTextChanged, this, Reported([this] { cbChartNumberChange(cbChartNumber); }));
    // Leaving the exact-area group stores the typed area.
    // Qt emits this outside any event handler (window activation): what it raises is
    // reported here. A refused edit is not stored.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Acts when focus goes from inside the group to a widget outside it, or to no widget at
        // all, as when another application is activated. Moves between two fields of the group
        // store nothing, and neither does a change with no previous widget.
        if (ending_ || refusing_ || old == nullptr || !gbArea->isAncestorOf(old) ||
            (now != nullptr && gbArea->isAncestorOf(now)))
            return;
        RunReported([this] {
            // In decimal mode the four text edits are checked in row order, and the first refusal
            // returns before gbAreaExit. One bad number therefore keeps the whole area from being
            // stored, not just its own row.
            if (DecimalMode())
                for (int r = 0; r < 4; ++r)
                    if (RefuseEdit(r))
                        return;
            gbAreaExit(gbArea);
        });
    });
}

bool TSelectFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key before the field sees it. The whole-number check comes
    // first, then the hemisphere edit; other events and keys go on to the base class.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key a whole-number field of the area rows can't take.
        if (RefuseAreaRowKey(AreaRows, watched, key->text()))
            return true;
        // A hemisphere edit takes no shortcut (a paste or a cut): such a key types
        // no letter.
        const int r = RowOf(watched);
        if (r >= 0 && watched == AreaRows[size_t(r)].Hemi) {
            // With Ctrl or Alt held the handler still gets the key code but an empty text, so
            // Ctrl+S is not read as the letter S.
            const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
            return Hemi1KeyPress(watched, key->key(), shortcut ? QString() : key->text());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- lists filled from data ----

void TSelectFrm::FillCoastlineOptions()
{
    const tChartObj& chart = *CurrentChart;
    // Without the blocker, clearing and refilling the box would fire currentTextChanged and run
    // cbChartNumberChange on a half-filled list.
    const QSignalBlocker blocker(cbChartNumber);
    rgCoast->ClearItems();
    cbChartNumber->clear();
    // The blank first entry makes the box's index equal to the 1-based sheet number: index 0 is no
    // sheet, index 1 the first sheet.
    cbChartNumber->addItem(QString());
    // For a chart of neither series the radio group stays empty. Otherwise the title and the items
    // come from the same series test, so they can't disagree.
    if (chart.IsTORVA() || chart.IsIBCM()) {
        rgCoast->setTitle(CoastlineCaption(chart.IsTORVA()));
        for (const char* item : CoastlineItems(chart.IsTORVA()))
            rgCoast->AddItem(item);
    }
    for (const TSelectSheet& sheet : SelectSheets())
        cbChartNumber->addItem(ToQString(sheet.Name));
    rgCoast->SetItemIndex(chart.CoastlineResolution);
}

void TSelectFrm::FillDepthList()
{
    const tChartObj& chart = *CurrentChart;
    const tVectorDepthObj& depths = *chart.Depths;
    // The switch decides which ice rows take part below: 1 to 13 for separate codes, or 14 and 15
    // for groups.
    const bool separate = chart.SeparateIceCodes != 0;
    // Filling the list is no choice of the user's: the table keeps its states.
    const QSignalBlocker blocker(lbDepth);
    lbDepth->clear();
    // Entries below FirstIceCode go into the list in table order. lbDepthClick later maps list row
    // i back to table entry i + 1, so the contour depths must come before the ice codes in the
    // table, and skipping or sorting them here would store states on the wrong depths.
    for (int i = 1; i <= depths.Count() && i < MaxDepthEntries; ++i) {
        const tDepthObj& entry = depths.Items[size_t(i)];
        if (entry.Code < FirstIceCode) {
            auto* item = new QListWidgetItem(DepthItemText(entry.Code), lbDepth);
            // The item is created inside the list first, because its selection is held by the
            // list's selection model; selecting it before it belongs to the list would have no
            // effect.
            item->setSelected(entry.Enabled != 0);
        } else if (separate) {
            // Finds the row by its code, not by its place in the table. The blocker covers the
            // list alone, so setChecked may fire the box's own handler, which writes back the
            // state just read.
            for (int k = 1; k <= 13; ++k) {
                if (IceRowCodes[size_t(k)] == entry.Code) {
                    IceRows[size_t(k)].Label->setText(ToQString(IceCodeNames[size_t(k)]));
                    IceRows[size_t(k)].Display->setChecked(entry.Enabled != 0);
                }
            }
        } else if (entry.Code == 22010 || entry.Code == 22100) {
            // In grouped mode these two codes supply the captions of rows 14 and 15, but the tick
            // comes from the chart's Ice array and not from the entry's Enabled. The other ice
            // codes are passed over.
            const int k = entry.Code == 22010 ? 14 : 15;
            IceRows[size_t(k)].Label->setText(ToQString(IceCodeNames[size_t(k)]));
            IceRows[size_t(k)].Display->setChecked(chart.Ice[size_t(k)].Visible != 0);
        }
    }
    // With an empty table the loop above did nothing, so the thirteen captions are set here. The
    // boxes keep their present state.
    if (depths.Count() == 0 && separate)
        for (int k = 1; k <= 13; ++k)
            IceRows[size_t(k)].Label->setText(ToQString(IceCodeNames[size_t(k)]));

    // Nine columns of whole items; the panel fits the rows.
    const int n = lbDepth->count();
    const int itemHeight = 15;
    const int bevels = 1;
    // Enough rows for every item to be seen in nine columns.
    const int rows = (n + 8) / 9;
    pDepth->setFixedHeight(rows * itemHeight + 2 * bevels + 4);
    // A panel 521 wide gives cells of (521 - 8) / 9 = 57. The lower limit of 1 keeps the grid size
    // positive if the panel is very narrow.
    lbDepth->setGridSize(QSize(std::max(1, (pDepth->width() - 8) / 9), itemHeight));
    lbDepth->setGeometry(pDepth->contentsRect());
}

// ---- radio groups and switches ----

void TSelectFrm::rgIceClick(QObject*)
{
    // The first item is the separate display, so a group with no choice (index -1) counts as
    // grouped.
    const bool separate = rgIce->ItemIndex() == 0;
    CurrentChart->SeparateIceCodes = separate ? 1 : 0;
    // The list type is spelled out because the four members point to different widget classes and
    // would not deduce to one type.
    auto show = [](TLayerRow& row, bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{row.Label, row.Colour, row.Style, row.Display})
            w->setVisible(on);
    };
    // Rows 14 and 15 lie on top of rows 1 and 2, so one set must be hidden. Row 3 would stick out
    // at the bottom of the shortened box. Rows 4 to 13 are simply cut off by the box's new height.
    for (int k = 1; k <= 3; ++k)
        show(IceRows[size_t(k)], separate);
    for (int k = 14; k <= 15; ++k)
        show(IceRows[size_t(k)], !separate);
    const QWidget* first = IceRows[1].Colour;
    const int t = first->y(), h = first->height();
    // Suppose t = 30 and h = 20: grouped gives 30 + 4 + 42 + 10 = 86. Row 3 would start at 72,
    // inside the box, and row 4 at 93, outside it. The row pitch h + 1 must match the one used in
    // BuildIcePage.
    gbIce->setFixedHeight(t + 4 + (h + 1) * (separate ? 13 : 2) + h / 2);
    // Run after the switch is stored, since the refill reads SeparateIceCodes to choose the rows
    // it labels and ticks.
    FillDepthList();
}

void TSelectFrm::rgGraticuleFormatClick(QObject*)
{
    // The stored numbers run opposite to the order on screen: the first item stores 2 and the last
    // stores 0. Reordering the radio items means reordering this table.
    static constexpr uint8_t formats[] = {2, 1, 0}; // DD, DDM, DMS
    const int i = rgGraticuleFormat->ItemIndex();
    // No selection (-1) leaves the chart's format as it was, unlike the groups that fall back to
    // 0.
    if (i >= 0 && i < 3)
        CurrentChart->GraticuleFormat = formats[i];
}

void TSelectFrm::rgGridSpacingClick(QObject*)
{
    // With nothing selected the index is -1, which would become 255 in a uint8_t; the limit turns
    // it into 0. The coast, colour and line style handlers do the same.
    CurrentChart->GraticuleScale = uint8_t(std::max(0, rgGridSpacing->ItemIndex()));
}

void TSelectFrm::rgSeriesClick(QObject*)
{
    // With a main window the change goes through its menu handlers; without one the chart is
    // switched directly.
    if (MainFrm != nullptr) {
        if (rgSeries->ItemIndex() == 0)
            MainFrm->TORVAMapClick(MainFrm->Item("TORVAMap"));
        else
            MainFrm->IBCMMapClick(MainFrm->Item("IBCMMap"));
    } else if (rgSeries->ItemIndex() == 0) {
        CurrentChart->SetTORVA();
    } else {
        CurrentChart->SetIBCM();
    }
    // Comes after the switch, because the coastline items and caption depend on the chart's
    // series. The sheet list is refilled with them.
    FillCoastlineOptions();
    cbChartNumber->setCurrentIndex(0);
    // The refill may already have left the blank entry current, and then setCurrentIndex emits
    // nothing. The direct call makes sure the handler runs for the new series.
    cbChartNumberChange(rgSeries);
}

void TSelectFrm::rgCoastClick(QObject*)
{
    CurrentChart->CoastlineResolution = uint8_t(std::max(0, rgCoast->ItemIndex()));
}

void TSelectFrm::rgSourceClick(QObject*)
{
    const bool dcdb = rgSource->ItemIndex() == 1;
    // The warning is skipped while the dialog is not yet on screen, so setting the group during
    // loading brings up no message, and skipped again once the chart records it as shown.
    if (dcdb && isVisible() && CurrentChart->TracklineWarningShown == 0)
        ShowTracklineWarning(this); // the main window is disabled while the dialog runs
    CurrentChart->UseTORVATracklines = dcdb ? 0 : 1;
}

void TSelectFrm::rgColourClick(QObject*)
{
    CurrentChart->ColourScheme = uint8_t(std::max(0, rgColour->ItemIndex()));
    DrawPalettes();
}

void TSelectFrm::rgDepthRangeClick(QObject*)
{
    // The first item gives 1; the second item, or no selection, gives 0.
    CurrentChart->UseGlobalDepths = rgDepthRange->ItemIndex() == 0 ? 1 : 0;
}

void TSelectFrm::rgStyleClick(QObject*)
{
    CurrentChart->DepthStyle = uint8_t(std::max(0, rgStyle->ItemIndex()));
}

void TSelectFrm::rbDiscreteClick(QObject*)
{
    // The band width matters in discrete mode alone, so the spin box is enabled here and disabled
    // by rbContinuousClick. The mode is stored before the drawing call, so that the palettes show
    // the new choice.
    seDiscrete->setEnabled(true);
    CurrentChart->DiscreteGradation = 1;
    DrawPalettes();
}

void TSelectFrm::rbContinuousClick(QObject*)
{
    seDiscrete->setEnabled(false);
    CurrentChart->DiscreteGradation = 0;
    DrawPalettes();
}

void TSelectFrm::seDiscreteExit(QObject*)
{
    // The spin box runs from 1 to 5000, so the cast to 16 bits loses nothing. The band is stored
    // first, because the call below redraws the palettes.
    CurrentChart->DiscreteBand = uint16_t(seDiscrete->value());
    rbDiscreteClick(seDiscrete);
}

void TSelectFrm::lbDepthClick(QObject*)
{
    // List row i belongs to table entry i + 1, which holds because FillDepthList adds the contour
    // depths in table order. The whole list is written on each call, so it doesn't matter which
    // item changed. Ice entries behind the contour depths are not touched.
    tVectorDepthObj& depths = *CurrentChart->Depths;
    for (int i = 0; i < lbDepth->count() && i + 1 < MaxDepthEntries; ++i)
        depths.Items[size_t(i + 1)].Enabled = lbDepth->item(i)->isSelected() ? 1 : 0;
}

// ---- style samples ----

void TSelectFrm::SetStylePanelColours()
{
    // Reaches the style panels on all pages through the dialog's child tree, so a new panel needs
    // no entry here.
    const TColor colour = cbUseColours->isChecked() ? CurrentChart->Background : ButtonFaceColour();
    for (TStylePanel* panel : findChildren<TStylePanel*>())
        panel->SetColour(colour);
}

void TSelectFrm::DrawLineSample(TStylePanel* Panel, const tLineObj& Layer)
{
    // When colours are off, the sample keeps the panel's own colour as its ground and uses colour
    // 0 for the line; the line style is shown either way.
    const bool useColours = cbUseColours->isChecked();
    TImage* image = Panel->Image();
    {
        // The canvas lives in its own block so that painting on the picture has ended before the
        // widget is asked to repaint.
        TCanvas canvas(&image->Picture());
        canvas.SetBrushColor(useColours ? pBKColour->Colour() : Panel->Colour());
        canvas.FillRect(0, 0, image->Picture().width(), image->Picture().height());
        canvas.Painter().setPen(QPen(ToQColor(useColours ? Layer.Colour : 0), 1, PenStyleOf(Layer.Style)));
        const int w = Panel->width(), h = Panel->height();
        // For a panel 60 wide and 24 high the line runs from x = 12 to x = 43 at y = 10, leaving a
        // margin of about half the height at both ends.
        canvas.Painter().drawLine(h / 2, h / 2 - 2, w - 4 - h / 2 - 1, h / 2 - 2);
    }
    image->update();
}

void TSelectFrm::DrawSymbolSample(TStylePanel* Panel, const tLineObj& Layer)
{
    const bool useColours = cbUseColours->isChecked();
    TImage* image = Panel->Image();
    {
        TCanvas canvas(&image->Picture());
        canvas.SetBrushColor(useColours ? pBKColour->Colour() : Panel->Colour());
        // The pen takes the background colour even when the sample is drawn without colours.
        canvas.SetPenColor(pBKColour->Colour());
        canvas.FillRect(0, 0, image->Picture().width(), image->Picture().height());
        // Style is a symbol number here, where DrawLineSample reads the same field as a pen style.
        // In a 60 by 24 panel the symbol's centre is (28, 10).
        DrawSymbol(canvas, (Panel->width() - 4) / 2, (Panel->height() - 4) / 2, Layer.Style,
                   useColours ? Layer.Colour : 0, false, 0, 0);
    }
    image->update();
}

void TSelectFrm::RefreshDisplayOptions()
{
    const tChartObj& chart = *CurrentChart;
    // The graticule row is not part of the supplementary table, so it is put in front to share the
    // same loop. The pointers refer to table entries, which must outlive the vector.
    std::vector<const TLayerRowDef*> rows{&GraticuleRow()};
    for (const TLayerRowDef& def : SupplementaryRows())
        rows.push_back(&def);
    // Line samples are drawn in the first pass and symbol samples in the second; rows of another
    // kind have no sample and are skipped. A row of these two kinds must name both a style panel
    // and a Layer, since both are dereferenced.
    for (TSampleKind kind : {TSampleKind::Line, TSampleKind::Symbol})
        for (const TLayerRowDef* def : rows)
            if (def->Sample == kind) {
                auto* panel = findChild<TStylePanel*>(def->StyleName);
                if (kind == TSampleKind::Line)
                    DrawLineSample(panel, chart.*def->Layer);
                else
                    DrawSymbolSample(panel, chart.*def->Layer);
            }
    // Visibility of the matching menu item decides whether a user-data slot is in use; unused
    // slots keep their old picture.
    for (int n = 1; n <= UserDataLayerCount; ++n)
        if (MenuItems().Visible("DisplayUser" + std::to_string(n)))
            DrawSymbolSample(findChild<TStylePanel*>("psUser" + QString::number(n)), chart.UserData[size_t(n)]);
    // The hidden ice rows are drawn too, so rgIceClick can show the other set without drawing
    // samples.
    for (int k = 1; k <= 15; ++k)
        DrawLineSample(IceRows[size_t(k)].Style, chart.Ice[size_t(k)]);
}

void TSelectFrm::PageControl1Change(QObject*)
{
    if (PageControl1->currentWidget() != tsPalette)
        return;
    // Without an area there is no local depth range to draw, so the picture is cleared and the
    // text put in its place. Returning here also avoids touching the grid.
    if (CurrentChart->Area->IsEmpty()) {
        imgLocal->Picture().fill(ToQColor(ButtonFaceColour()));
        DrawNoAreaText();
        return;
    }
    {
        // The hourglass lasts until the end of this block. Pending events are handled first, so
        // that the newly chosen page can appear before a grid load that may take time.
        const HourGlass busy;
        QCoreApplication::processEvents();
        // A changed area: the grid's view learns the basemap depth range of the new
        // area. A grid that fails to load is said (once in the action), and the
        // palettes are drawn all the same.
        const tAreaDefObj& area = *CurrentChart->Area;
        // The comparison is with the backup chart, which is not updated here, so each return to
        // this page refreshes the grid again while the two areas differ.
        const tAreaDefObj& before = *FBackupChart->Area;
        if (area.GetNorth() != before.GetNorth() || area.GetSouth() != before.GetSouth() ||
            area.GetWest() != before.GetWest() || area.GetEast() != before.GetEast()) {
            // The order matters: a grid already open drops its old view depth, a missing one is
            // opened, and then the grid is updated for the new area. The last null test covers an
            // open that yields no grid.
            RunReported([] {
                if (GlobalGrid != nullptr)
                    GlobalGrid->ClearViewMaxDepth();
                if (GlobalGrid == nullptr)
                    OpenGlobalGrid(GlobalGrid);
                if (GlobalGrid != nullptr)
                    GlobalGrid->Update();
            });
        }
    }
    // Indexes 3 and 4 are Rainbow and Light Rainbow in the group's item order and have their own
    // routine. The other schemes are passed on counted from 1, so Green, stored as 1, is passed as
    // 2.
    const int scheme = rgColour->ItemIndex();
    if (scheme == 3 || scheme == 4)
        DrawLocalRainbowPalette();
    else
        DrawLocalPalette(uint8_t(CurrentChart->ColourScheme + 1));
}

} // namespace torva
