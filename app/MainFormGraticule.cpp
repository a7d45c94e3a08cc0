// Select > Graticule, Display > Graticule and the map toolbar: the graticule's
// display, spacing, label format and font size; Map > Query > Cursor Position: the
// read-out's format and transparency; Select > Projection > Central Meridian.
#include <QLabel>
#include <array>

#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "app/MainFormProfile.h"
#include "app/MapRedrawRequests.h"
#include "app/SpinEdit.h"
#include "app/frmCentreLon.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

constexpr uint8_t PolarProjection = 3;

// Names one choice twice, as a menu item and as a toolbar button, so that CheckChoice can keep the
// two in step.
struct TChoice {
    const char* Item;
    const char* Button;
};

// The graticule spacing choices in the order of GraticuleScale.
constexpr std::array<TChoice, 7> SpacingChoices{{
    {"GraticuleAuto", "GraticuleAutoSpdBtn"},
    {"GraticuleFractional", "GraticuleFracSpdBtn"},
    {"Graticule1Degree", "Graticule1SpdBtn"},
    {"Graticule2Degrees", "Graticule2SpdBtn"},
    {"Graticule5Degrees", "Graticule5SpdBtn"},
    {"Graticule10Degrees", "Graticule10SpdBtn"},
    {"Graticule20Degrees", "Graticule20SpdBtn"},
}};

// The graticule label formats in the order of GraticuleFormat (DMS, DDM, DD).
constexpr std::array<TChoice, 3> FormatChoices{{
    {"GraticuleFormatDMS", "GraticuleDMSSpdBtn"},
    {"GraticuleFormatDDM", "GraticuleDDMSpdBtn"},
    {"GraticuleFormatDD", "GraticuleDDSpdBtn"},
}};

// The cursor read-out formats and the chart's texts for them.
struct TCursorFormat {
    TChoice Choice;
    const char* Text;
};
// The order differs from FormatChoices: index 1 is DD here but DDM there, so an index for one
// table must not be used with the other.
constexpr std::array<TCursorFormat, 3> CursorFormats{{
    {{"CurPosFormatDMS", "CurPosDMSSpdBtn"}, "DMS"},
    {{"CurPosFormatDD", "CurPosDDSpdBtn"}, "DD"},
    {{"CurPosFormatDDM", "CurPosDDMSpdBtn"}, "DDM"},
}};

// Checks choice `Index` of a group and unchecks the others; its button goes down.
template <size_t N>
void CheckChoice(const std::array<TChoice, N>& Choices, size_t Index)
{
    // Exactly one item ends up checked as long as Index is below N; a larger Index would uncheck
    // the whole group.
    IMenuItems& items = MenuItems();
    for (size_t i = 0; i < N; ++i)
        items.SetChecked(Choices[i].Item, i == Index);
    for (size_t i = 0; i < N; ++i)
        items.SetDown(Choices[i].Button, i == Index);
}

// The graticule lies over the base map: a shown graticule is redrawn with the
// overlays.
void RedrawGraticule()
{
    // While the graticule is hidden nothing is redrawn; the changed setting just stays in
    // CurrentChart.
    if (MenuItems().Checked("DisplayGraticule"))
        RedrawOverlays();
}

// Scale is both the index into SpacingChoices and the value stored in the chart, so reordering the
// table would change what a click stores. Graticule5DegreesClick, for example, passes 4: the fifth
// pair is marked and GraticuleScale becomes 4.
void SetGraticuleSpacing(TMainFrm& Main, uint8_t Scale)
{
    Main.CancelTools();
    CheckChoice(SpacingChoices, Scale);
    CurrentChart->GraticuleScale = Scale;
    RedrawGraticule();
}

void SetGraticuleFormat(TMainFrm& Main, uint8_t Format)
{
    Main.CancelTools();
    // Choosing the current format again cancels the tools but redraws nothing. The test reads the
    // menu mark, not GraticuleFormat, so the two must agree or a click could be ignored.
    if (MenuItems().Checked(FormatChoices[Format].Item))
        return;
    CheckChoice(FormatChoices, Format);
    CurrentChart->GraticuleFormat = Format;
    RedrawGraticule();
}

void SetCursorFormat(TMainFrm& Main, size_t Format)
{
    Main.CancelTools();
    const TCursorFormat& format = CursorFormats[Format];
    if (MenuItems().Checked(format.Choice.Item))
        return;
    // The chart keeps the format's text rather than its index, unlike GraticuleFormat: index 2
    // stores "DDM".
    CurrentChart->CursorFormat = format.Text;
    // CheckChoice takes an array of TChoice, so the item and button pairs are first copied out of
    // the larger table.
    std::array<TChoice, 3> choices{};
    for (size_t i = 0; i < choices.size(); ++i)
        choices[i] = CursorFormats[i].Choice;
    CheckChoice(choices, Format);
    RelabelProfileWindow();
}

} // namespace

void TMainFrm::DisplayGraticuleClick(QObject*)
{
    CancelTools();
    IMenuItems& items = MenuItems();
    // The mark is flipped first; the button and the chart's Visible are then derived from the new
    // mark, so the three cannot disagree.
    items.SetChecked("DisplayGraticule", !items.Checked("DisplayGraticule"));
    items.SetDown("GraticuleSpdBtn", items.Checked("DisplayGraticule"));
    CurrentChart->Graticule.Visible = items.Checked("DisplayGraticule") ? 1 : 0;
    // Called directly because RedrawGraticule does nothing once the mark is off, which would leave
    // a graticule just hidden on the map.
    RedrawOverlays();
}

void TMainFrm::GraticuleAutoClick(QObject*) { SetGraticuleSpacing(*this, 0); }
void TMainFrm::GraticuleFractionalClick(QObject*) { SetGraticuleSpacing(*this, 1); }
void TMainFrm::Graticule1DegreeClick(QObject*) { SetGraticuleSpacing(*this, 2); }
void TMainFrm::Graticule2DegreesClick(QObject*) { SetGraticuleSpacing(*this, 3); }
void TMainFrm::Graticule5DegreesClick(QObject*) { SetGraticuleSpacing(*this, 4); }
void TMainFrm::Graticule10DegreesClick(QObject*) { SetGraticuleSpacing(*this, 5); }
void TMainFrm::Graticule20DegreesClick(QObject*) { SetGraticuleSpacing(*this, 6); }

void TMainFrm::GraticuleFormatDMSClick(QObject*) { SetGraticuleFormat(*this, 0); }
void TMainFrm::GraticuleFormatDDMClick(QObject*) { SetGraticuleFormat(*this, 1); }
void TMainFrm::GraticuleFormatDDClick(QObject*) { SetGraticuleFormat(*this, 2); }

void TMainFrm::GraticuleFontIncSpdBtnClick(QObject*)
{
    CancelTools();
    uint8_t& size = CurrentChart->GraticuleFontSize;
    // One byte: the largest size stays.
    if (size == 255)
        return;
    ++size;
    RedrawGraticule();
}

void TMainFrm::GraticuleFontDecSpdBtnClick(QObject*)
{
    CancelTools();
    uint8_t& size = CurrentChart->GraticuleFontSize;
    // The size stops at 1. The test also catches 0, which the decrement would wrap round to 255.
    if (size <= 1)
        return;
    --size;
    RedrawGraticule();
}

void TMainFrm::CurPosOverlayClick(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("CurPosOverlay", !items.Checked("CurPosOverlay"));
    const bool transparent = items.Checked("CurPosOverlay");
    // The chart keeps the setting even with no map window open; an open one changes at once, its
    // label filling its background only when not transparent.
    CurrentChart->CursorOverlay = transparent ? 1 : 0;
    if (MapFrm)
        MapFrm->LatLonPos->setAutoFillBackground(!transparent);
}

void TMainFrm::CurPosFormatDMSClick(QObject*) { SetCursorFormat(*this, 0); }
void TMainFrm::CurPosFormatDDClick(QObject*) { SetCursorFormat(*this, 1); }
void TMainFrm::CurPosFormatDDMClick(QObject*) { SetCursorFormat(*this, 2); }

void TMainFrm::CentralMeridian1Click(QObject*)
{
    TCentreLonFrm dialog(this);
    // The dialog starts from the meridian in the menu caption, not from the projection object.
    dialog.LoadMeridian(CaptionCentralMeridian());
    if (!dialog.Execute())
        return;
    const int meridian = dialog.seCentreLon->value();
    // The caption is updated before the projection is tested, so a meridian chosen under another
    // projection is still kept there, without rebuilding the map.
    MenuItems().SetCaption("CentralMeridian1", CentralMeridianCaption(meridian));
    if (CurrentChart->Projection != PolarProjection)
        return;
    // The new meridian goes into the projection object before the rebuild, so that the map is
    // drawn with it.
    if (auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection))
        polar->SetCentreLon(meridian);
    RebuildMap();
}

} // namespace torva
