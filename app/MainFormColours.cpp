// The Colour and Style menus and the supplementary toolbar: the colour, line style
// and symbol of each map layer, the coastline and background colours, the colours
// of the cursor-position label and the size of the undersea-feature names.
#include <QLabel>
#include <QPalette>

#include "app/ColourChoice.h"
#include "app/MainForm.h"
#include "app/MainFormProfile.h"
#include "app/MapRedrawRequests.h"
#include "app/StylePickers.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uDepth.h"
#include "core/uUserData.h"
#include "data/uPointLists.h"
#include "mapview/frmMap.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

constexpr uint8_t PolarProjection = 3;
constexpr TColourOptions Solid = TColourOptions::Solid;

bool Checked(const char* Item)
{
    return MenuItems().Checked(Item);
}

// The result depends on both the coastline and the background colour, so it has to be worked out
// again after either one is stored. It goes into the first depth entry.
void SetCoastlineCodeColour()
{
    tChartObj& chart = *CurrentChart;
    chart.Depths->Items[0].Colour = CoastlineCodeColour(chart.Coastline, chart.Background);
}

// A colour edit of a layer drawn over the base map or in it.
void ChangeLayerColour(uint32_t& Colour, TColourOptions Options, bool Shown, uint8_t NeedsFullRedraw)
{
    // The dialog must come first in this condition: with Shown tested first, the colour of a
    // hidden layer could not be edited at all.
    if (ChangeColour(Colour, Options) && Shown)
        RedrawMapWith(NeedsFullRedraw);
}

// A colour stored on OK even when unchanged: whether it changed, nothing on Cancel.
// The dialog starts from `Shown`.
std::optional<bool> StoreColour(uint32_t& Colour, TColourOptions Options, uint32_t Shown)
{
    // Three outcomes reach the caller: nothing for Cancel, false for OK with the same colour, true
    // for OK with a new one. Callers must test the optional before its value.
    const std::optional<uint32_t> chosen = AskColour(Shown, Options);
    if (!chosen)
        return std::nullopt;
    // Compared before the store; afterwards the two would always be equal. The comparison is with
    // the field, not with the colour the dialog started from.
    const bool changed = *chosen != Colour;
    Colour = *chosen;
    return changed;
}

// The position label's text or background colour (`Role`): the dialog starts from
// the label's colour and keeps the previous run's options; OK stores the colour in
// `Field` and gives it to the label.
void PickPositionLabelColour(QPalette::ColorRole Role, uint32_t& Field)
{
    // The label exists only with the map window, so without it the dialog starts from the stored
    // field.
    const uint32_t shown = MapFrm ? FromQColor(MapFrm->LatLonPos->palette().color(Role)) : Field;
    const std::optional<uint32_t> chosen = AskColour(shown, TColourOptions::Kept);
    if (!chosen)
        return;
    Field = *chosen;
    if (MapFrm) {
        // The palette is copied, changed in one role and given back, so picking a text colour
        // leaves the label's background alone, and the reverse.
        QPalette pal = MapFrm->LatLonPos->palette();
        pal.setColor(Role, ToQColor(*chosen));
        MapFrm->LatLonPos->setPalette(pal);
    }
}

} // namespace

// ---- the two pickers ----

void TMainFrm::LineStyleDialog(uint8_t& Style)
{
    // Style refers to a field of the chart, so the old value has to be saved before the dialog's
    // answer overwrites it. Cancel returns with nothing changed.
    const uint8_t old = Style;
    const std::optional<uint8_t> chosen = AskLineStyle(this, Style);
    if (!chosen)
        return;
    Style = *chosen;
    if (Style == old || !MapFrm)
        return;
    const tChartObj& chart = *CurrentChart;
    // The method is not told which layer it edits, so it looks for shown layers whose style equals
    // the new one. If Trackline2.Style goes from 1 to 3 through the reference, the trackline test
    // compares 3 with 3 and succeeds when tracklines are displayed.
    const bool graticule = Checked("DisplayGraticule") && chart.Graticule.Style == Style;
    const bool shown = graticule || (Checked("DisplayTrackline") && chart.Trackline2.Style == Style) ||
                       (Checked("DisplayAreaOutline") && chart.Trackline3.Style == Style) ||
                       (Checked("BathyOverlay1") && chart.BathymetryOverlay.Style == Style);
    // These are the same redraw arguments the colour handlers pass: 0 for the graticule, 1 for
    // tracklines, area outlines and the bathymetry overlay.
    if (shown)
        RedrawMapWith(graticule ? 0 : 1);
}

// Symbol is the value to edit, either in the chart or in a layer object. ChartSymbol is an
// optional second place that must hold the same value; callers whose symbol lives only in the
// chart leave it out.
void TMainFrm::SymbolStyleDialog(uint8_t& Symbol, uint8_t* ChartSymbol)
{
    const uint8_t old = Symbol;
    if (const std::optional<uint8_t> chosen = AskSymbol(this, Symbol))
        Symbol = *chosen;
    // Copied even after Cancel, which brings the chart into line with the layer object. When both
    // refer to the same byte this changes nothing.
    if (ChartSymbol)
        *ChartSymbol = Symbol;
    // An unchanged symbol or a closed map window needs no redraw, but the copy above has already
    // been made.
    if (Symbol == old || !MapFrm)
        return;
    const tChartObj& chart = *CurrentChart;
    bool userShown = false;
    // Slots count from 1 up to and including UserDataSlotCount, and the slot number is also the
    // array index: item DisplayUser3 goes with UserDataFiles[3]. An empty slot is skipped before
    // its symbol is read.
    for (int i = 1; i <= UserDataSlotCount; ++i)
        if (MenuItems().Checked("DisplayUser" + std::to_string(i)) && UserDataFiles[size_t(i)] &&
            UserDataFiles[size_t(i)]->Symbol == Symbol)
            userShown = true;
    // As in the line style picker, a layer is recognised by its symbol being equal to the new one.
    // Isolated soundings are kept apart because their redraw takes argument 1, while the other
    // symbol layers take 0.
    const bool soundings = Checked("DisplayIsolatedSounding") && chart.Trackline4.Style == Symbol;
    const bool shown = soundings || userShown || (Checked("DisplayUFNSymbol") && chart.Feature1.Style == Symbol) ||
                       (Checked("DisplayIsland") && IslandsData && IslandsData->Symbol == Symbol) ||
                       (Checked("DisplayPlaceName") && PlaceNamesData && PlaceNamesData->Symbol == Symbol);
    if (shown)
        RedrawMapWith(soundings ? 1 : 0);
}

// ---- base layers ----

void TMainFrm::TrackLineColClick(QObject*)
{
    ChangeLayerColour(CurrentChart->Trackline2.Colour, Solid, Checked("DisplayTrackline"), 1);
}

void TMainFrm::AreaOutlineColClick(QObject*)
{
    ChangeLayerColour(CurrentChart->Trackline3.Colour, Solid, Checked("DisplayAreaOutline"), 1);
}

void TMainFrm::IsolatedSoundingColClick(QObject*)
{
    ChangeLayerColour(CurrentChart->Trackline4.Colour, Solid, Checked("DisplayIsolatedSounding"), 1);
}

// The tools are cancelled before the dialog opens, so they stay cancelled even if the user then
// presses Cancel.
void TMainFrm::GraticuleColourClick(QObject*)
{
    CancelTools();
    ChangeLayerColour(CurrentChart->Graticule.Colour, Solid, Checked("DisplayGraticule"), 0);
}

void TMainFrm::CoastColour1Click(QObject*)
{
    CancelTools();
    tChartObj& chart = *CurrentChart;
    const std::optional<bool> changed = StoreColour(chart.Coastline, Solid, chart.Coastline);
    if (!changed)
        return;
    // Runs on every OK, even with the same colour; only the rebuild below depends on a real change
    // and on the coastline being displayed.
    SetCoastlineCodeColour();
    if (*changed && Checked("DisplayCoastline"))
        RebuildMap();
}

void TMainFrm::SelectBackgroundClick(QObject*)
{
    CancelTools();
    tChartObj& chart = *CurrentChart;
    const std::optional<bool> changed = StoreColour(chart.Background, TColourOptions::None, chart.Background);
    if (!changed)
        return;
    // The coastline keeps apart from the new background as a new coastline colour would.
    SetCoastlineCodeColour();
    // The new background and the coastline code colour are already stored here, so a map opened
    // later starts from them.
    if (!*changed || !MapFrm)
        return;
    // The profile window is hidden before the map or key is redrawn and repainted only after that,
    // so these two calls must stay on either side of the redraw.
    HideProfileWindow();
    // The map is rebuilt when no grid data is displayed, or for the polar projection when the area
    // has no previous one. In the remaining cases redrawing the key is enough.
    const bool polarDisc = chart.Projection == PolarProjection && !chart.Area->HasPrevious();
    if (chart.GridDataDisplay == 0 || polarDisc)
        RebuildMap();
    else
        RedrawKey();
    RepaintProfileWindow();
}

void TMainFrm::CurPosTextColourClick(QObject*)
{
    PickPositionLabelColour(QPalette::WindowText, CurrentChart->Cursor);
}

void TMainFrm::CurPosBkgrdColourClick(QObject*)
{
    PickPositionLabelColour(QPalette::Window, CurrentChart->CursorBackground);
}

// The style handlers pass a reference into the chart, so the picker writes the choice straight
// into the chart and no copying back is needed.
void TMainFrm::GraticuleStyleClick(QObject*)
{
    LineStyleDialog(CurrentChart->Graticule.Style);
}

void TMainFrm::TracklineStyleClick(QObject*)
{
    LineStyleDialog(CurrentChart->Trackline2.Style);
}

void TMainFrm::AreaOutlineStyleClick(QObject*)
{
    LineStyleDialog(CurrentChart->Trackline3.Style);
}

void TMainFrm::IsolatedSoundingStyleClick(QObject*)
{
    SymbolStyleDialog(CurrentChart->Trackline4.Style);
}

// ---- feature, island, place-name, land and contour layers ----

void TMainFrm::IslandColClick(QObject*)
{
    tChartObj& chart = *CurrentChart;
    if (!ChangeColour(chart.Feature2.Colour, Solid))
        return;
    // The layer object holds a colour of its own, so it must receive the new one before the
    // redraw. Without the object the chart alone keeps the colour.
    if (IslandsData)
        IslandsData->Colour = chart.Feature2.Colour;
    if (Checked("DisplayIsland"))
        RedrawMapWith(0);
}

// Works like the island colour: chart first, then the layer object if there is one, then a redraw
// if the names are displayed.
void TMainFrm::PlaceNameColClick(QObject*)
{
    tChartObj& chart = *CurrentChart;
    if (!ChangeColour(chart.Feature3.Colour, Solid))
        return;
    if (PlaceNamesData)
        PlaceNamesData->Colour = chart.Feature3.Colour;
    if (Checked("DisplayPlaceName"))
        RedrawMapWith(0);
}

void TMainFrm::UFNSymbolColour1Click(QObject*)
{
    ChangeLayerColour(CurrentChart->Feature1.Colour, Solid, Checked("DisplayUFNSymbol"), 0);
}

void TMainFrm::UFNNameColour1Click(QObject*)
{
    ChangeLayerColour(CurrentChart->FeatureName.Colour, Solid, Checked("DisplayUFNName"), 0);
}

void TMainFrm::LandColour1Click(QObject*)
{
    CancelTools();
    tChartObj& chart = *CurrentChart;
    const std::optional<bool> changed = StoreColour(chart.Land.Colour, TColourOptions::None, chart.Land.Colour);
    // The optional is tested before it is read, since Cancel leaves it empty. Land colour matters
    // to the map only while grid data is displayed and land is visible, so otherwise it is just
    // stored.
    if (changed && *changed && chart.GridDataDisplay != 0 && chart.Land.Visible != 0)
        RedrawMapWith(1);
}

void TMainFrm::OverlayColour1Click(QObject*)
{
    tChartObj& chart = *CurrentChart;
    // The dialog runs before the visibility test, so the colour of an invisible overlay can be
    // changed too; it is then stored without any redraw.
    if (!ChangeColour(chart.BathymetryOverlay.Colour, Solid) || !chart.BathymetryOverlay.Visible)
        return;
    // A visible overlay whose bathymetry is not displayed needs only the key redrawn.
    if (chart.BathymetryDisplay)
        RedrawMapWith(1);
    else
        RedrawKey();
}

void TMainFrm::UnselectedContours1Click(QObject*)
{
    ChangeLayerColour(CurrentChart->Unselected.Colour, Solid, Checked("Unselected1"), 1);
}

// The returned change flag is ignored, as this colour is stored without asking for a redraw.
void TMainFrm::ContourLine1Click(QObject*)
{
    CancelTools();
    uint32_t& colour = CurrentChart->QueryContourLine.Colour;
    StoreColour(colour, Solid, colour);
}

void TMainFrm::ContourText1Click(QObject*)
{
    CancelTools();
    uint32_t& colour = CurrentChart->QueryContourText;
    StoreColour(colour, Solid, colour);
}

void TMainFrm::FeatureStyleClick(QObject*)
{
    SymbolStyleDialog(CurrentChart->Feature1.Style);
}

// The island and place-name symbols live in their layer objects while the layers
// are shown, and in the chart, which the key reads; a hidden layer's symbol is edited
// in the chart alone, which a new layer object takes.
void TMainFrm::IslandStyleClick(QObject*)
{
    uint8_t& chartSymbol = CurrentChart->Feature2.Style;
    // The conditional yields a reference, not a copy, so the picker edits the layer object's own
    // symbol when there is one. The second argument then carries the result to the chart; for a
    // hidden layer both arguments are the same byte.
    SymbolStyleDialog(IslandsData ? IslandsData->Symbol : chartSymbol, &chartSymbol);
}

void TMainFrm::PlaceNameStyleClick(QObject*)
{
    uint8_t& chartSymbol = CurrentChart->Feature3.Style;
    SymbolStyleDialog(PlaceNamesData ? PlaceNamesData->Symbol : chartSymbol, &chartSymbol);
}

void TMainFrm::OverlayStyle1Click(QObject*)
{
    LineStyleDialog(CurrentChart->BathymetryOverlay.Style);
}

// The size is stored even while the feature names are hidden; only the overlays are redrawn, not
// the base map.
void TMainFrm::UFNFontIncSpdBtnClick(QObject*)
{
    CancelTools();
    uint8_t& size = CurrentChart->UFNFontSize;
    // One byte: the largest size stays.
    if (size == 255)
        return;
    ++size;
    if (Checked("DisplayUFNName"))
        RedrawOverlays();
}

void TMainFrm::UFNFontDecSpdBtnClick(QObject*)
{
    CancelTools();
    uint8_t& size = CurrentChart->UFNFontSize;
    // The smallest size reached by stepping down is 1. Without this test a further step would give
    // 0, and the one after that would wrap the byte to 255.
    if (size <= 1)
        return;
    --size;
    if (Checked("DisplayUFNName"))
        RedrawOverlays();
}

// ---- supplementary toolbar ----

void TMainFrm::TracklineColSpdBtnClick(QObject* Sender) { TrackLineColClick(Sender); }
// The toolbar buttons forward to the menu handlers, so a button and its menu item share the same
// dialog, storage and redraw rules. A change to a menu handler therefore changes its button too.
void TMainFrm::SurveyBoxesColSpdBtnClick(QObject* Sender) { AreaOutlineColClick(Sender); }
void TMainFrm::SoundingsColSpdBtnClick(QObject* Sender) { IsolatedSoundingColClick(Sender); }
void TMainFrm::UFNSymbolColSpdBtnClick(QObject* Sender) { UFNSymbolColour1Click(Sender); }
void TMainFrm::UFNNameColSpdBtnClick(QObject* Sender) { UFNNameColour1Click(Sender); }
void TMainFrm::IslandsColSpdBtnClick(QObject* Sender) { IslandColClick(Sender); }
void TMainFrm::PlacesColSpdBtnClick(QObject* Sender) { PlaceNameColClick(Sender); }
void TMainFrm::TracklineStyleSpdBtnClick(QObject* Sender) { TracklineStyleClick(Sender); }
void TMainFrm::SurveyStyleSpdBtnClick(QObject* Sender) { AreaOutlineStyleClick(Sender); }
void TMainFrm::SoundingsStyleSpdBtnClick(QObject* Sender) { IsolatedSoundingStyleClick(Sender); }
void TMainFrm::IslandsStyleSpdBtnClick(QObject* Sender) { IslandStyleClick(Sender); }
void TMainFrm::PlacesStyleSpdBtnClick(QObject* Sender) { PlaceNameStyleClick(Sender); }
// This button picks the symbol's shape; its colour has a separate button above.
void TMainFrm::UFNSymbolSpdBtnClick(QObject* Sender) { FeatureStyleClick(Sender); }

} // namespace torva
