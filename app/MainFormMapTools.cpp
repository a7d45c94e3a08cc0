// Map > Query and the Map menu's tools: switching a tool on or off, the map cursor,
// the tools' objects; the cursor-position display and the profile options.
#include "app/MainFormMapTools.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "app/MainForm.h"
#include "app/MainFormFeatures.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "data/uContour.h"
#include "data/uPointLists.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapTools.h"
#include "mapview/frmMapZoom.h"
#include "mapview/uDistance.h"
#include "mapview/uProfile.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// Handlers of pending events run inside this call, so globals such as MapFrm should be tested
// again afterwards.
void ProcessMessages()
{
    QCoreApplication::processEvents();
}

void StopBlink()
{
    if (MapFrm != nullptr)
        MapFrm->Timer1->stop();
}

// The map caption back to the sheet caption, with a map window open.
void SheetCaption()
{
    if (MapFrm != nullptr)
        RestoreSheetCaption(*MapFrm);
}

// Hides the map's position label and disables its colour and overlay items.
void CursorOnMapOff(IMenuItems& Items)
{
    // The CurPosSpdBtn button is left alone: the caller has already set it for the caption display
    // that replaces this one.
    Items.SetChecked("CurPosMap", false);
    CurrentChart->CursorOnMap = 0;
    if (MapFrm != nullptr)
        MapFrm->LatLonPos->hide();
    for (const char* item : {"CurPosBkgrdColour", "CurPosTextColour", "CurPosOverlay"})
        Items.SetEnabled(item, false);
}

// A profile option: the item and the chart flag are inverted independently.
void ToggleProfileOption(const char* Item, uint8_t& Flag)
{
    IMenuItems& items = MenuItems();
    items.SetChecked(Item, !items.Checked(Item));
    // Any nonzero flag becomes 0 and 0 becomes 1, whatever the menu mark says.
    Flag = Flag ? 0 : 1;
    if (MapTools().RepaintProfileWindow)
        MapTools().RepaintProfileWindow();
}

// A query tool's item: checked, `EndTool` ends it and the arrow returns; unchecked,
// the other tools end first and the query cursor is set. The check is inverted last.
void SwitchQueryTool(TMainFrm& Main, const char* Item, const std::function<void()>& EndTool)
{
    IMenuItems& items = MenuItems();
    // The new state is taken before any tool ends, since CancelTools can change the marks.
    const bool on = !items.Checked(Item);
    if (on) {
        Main.CancelTools();
        SetMapCursor(crQuery);
    } else {
        EndTool();
        SetMapCursor(0);
    }
    // Set after CancelTools, which would otherwise find the new tool checked and end it as well.
    items.SetChecked(Item, on);
}

} // namespace

// The callbacks hold a reference to Main, so UnlinkMapTools has to run before that window is
// destroyed. SelectFrm is looked up at each call instead, because the dialog may come and go.
void LinkMapTools(TMainFrm& Main)
{
    InstallMapMouse();
    tMapToolActions& tools = MapTools();
    tools.CancelTools = [&Main] { Main.CancelTools(); };
    tools.SearchFeaturesClick = [&Main] { Main.SearchFeaturesClick(nullptr); };
    tools.OverviewAreaPicked = [&Main] { Main.EndOverviewPick(TMainFrm::tOverviewEnd::AreaPicked); };
    tools.SetChartDialogArea = [](double North, double South, double West, double East) {
        if (SelectFrm != nullptr)
            SelectFrm->SetArea(North, South, West, East);
    };
}

void UnlinkMapTools()
{
    // Only the four entries set in LinkMapTools are cleared; other entries of the shared table
    // stay as they are.
    tMapToolActions& tools = MapTools();
    tools.CancelTools = nullptr;
    tools.SearchFeaturesClick = nullptr;
    tools.OverviewAreaPicked = nullptr;
    tools.SetChartDialogArea = nullptr;
}

void EndMapZoomAndContour()
{
    if (MapFrm == nullptr)
        return;
    EraseZoomBox(*MapFrm);
    // Events are processed only when a contour was really freed, so ending tools with nothing
    // queried does not re-enter the event loop. Without a map window the contour is not touched
    // here.
    if (QueryContour != nullptr) {
        FreeQueryContour();
        ProcessMessages();
    }
}

void EndMapLineTools(bool Distance, bool Profile)
{
    if (MapFrm == nullptr)
        return;
    // The two flags are independent; both tools can be ended in one call.
    if (Distance)
        EndDistanceLine(*MapFrm);
    if (Profile)
        FinishProfileLine(*MapFrm);
}

void TMainFrm::SearchContoursClick(QObject*)
{
    // Unlike EndMapZoomAndContour, this frees the contour even with no map window open.
    SwitchQueryTool(*this, "SearchContours", [] {
        if (QueryContour != nullptr) {
            FreeQueryContour();
            ProcessMessages();
        }
    });
}

void TMainFrm::SearchFeaturesClick(QObject*)
{
    // The timer is stopped before the blink is ended. The handler is also called through MapTools
    // with a null sender, so it must not come to depend on one.
    SwitchQueryTool(*this, "SearchFeatures", [] {
        StopBlink();
        EndFeatureBlink();
    });
}

void TMainFrm::SearchIslandsClick(QObject*)
{
    SwitchQueryTool(*this, "SearchIslands", [] { HidePointLayerPanel(IslandsData); });
}

void TMainFrm::SearchPlacesClick(QObject*)
{
    SwitchQueryTool(*this, "SearchPlaces", [] { HidePointLayerPanel(PlaceNamesData); });
}

void TMainFrm::QueryUserClick(QObject* Sender)
{
    // The sender's object name is the menu key, so a call without a sender cannot tell which slot
    // is meant.
    if (Sender == nullptr)
        return;
    const std::string name = Sender->objectName().toStdString();
    IMenuItems& items = MenuItems();
    // Read before CancelTools, which unchecks the item. Read afterwards, a click on a checked
    // QueryUser3 would look like a fresh start and switch the tool on again instead of off.
    const bool wasChecked = items.Checked(name);
    CancelTools();
    if (wasChecked) {
        // CancelTools unchecked the item and hid its panel; a hidden slot's item is
        // unchecked here.
        items.SetChecked(name, false);
        SetMapCursor(0);
        return;
    }
    SetMapCursor(crQuery);
    items.SetChecked(name, true);
}

void TMainFrm::Distance1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    // Switching off ends just this tool; switching on goes through CancelTools so that only one
    // tool holds the mouse.
    if (items.Checked("Distance1")) {
        EndMapLineTools(true, false);
        SetMapCursor(0);
        items.SetChecked("Distance1", false);
        return;
    }
    CancelTools();
    SetMapCursor(crDistance);
    items.SetChecked("Distance1", true);
}

void TMainFrm::Profile1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    const auto closeProfileWindow = [] {
        if (TMapFrm::Links.CloseProfileWindow)
            TMapFrm::Links.CloseProfileWindow();
    };
    if (items.Checked("Profile1")) {
        // Closing the profile window frees the line and unchecks the item; without
        // one this is done here.
        closeProfileWindow();
        delete ProfileLine;
        ProfileLine = nullptr;
        items.SetChecked("Profile1", false);
        SetMapCursor(0);
        return;
    }
    CancelTools();
    SetMapCursor(crProfile);
    // Any earlier window is closed before a new one opens. Closing unchecks Profile1, so the check
    // at the end has to follow both steps.
    closeProfileWindow();
    if (MapTools().OpenProfileWindow)
        MapTools().OpenProfileWindow();
    items.SetChecked("Profile1", true);
}

void TMainFrm::LeaveTrailClick(QObject*)
{
    IMenuItems& items = MenuItems();
    // The menu mark is the only state changed here; no tool is ended and nothing is redrawn.
    items.SetChecked("LeaveTrail", !items.Checked("LeaveTrail"));
}

void TMainFrm::Search1Click(QObject*)
{
    // Each query is enabled only while the layer it asks about is shown. Feature queries need
    // either the features or their names visible, and the survey query is also off for an IBCM
    // chart.
    IMenuItems& items = MenuItems();
    const tChartObj& chart = *CurrentChart;
    items.SetEnabled("SearchContours", chart.BathymetryDisplay != 0);
    items.SetEnabled("SearchFeatures", chart.Feature1.Visible || chart.FeatureName.Visible);
    items.SetEnabled("SearchIslands", chart.Feature2.Visible != 0);
    items.SetEnabled("SearchPlaces", chart.Feature3.Visible != 0);
    items.SetEnabled("SearchSurvey", chart.Trackline3.Visible && !chart.IsIBCM());
    // The item number is used directly as the index: QueryUser1 follows UserData[1] and
    // QueryUser10 follows UserData[10]; element 0 is not consulted.
    for (int n = 1; n <= 10; ++n)
        items.SetEnabled("QueryUser" + std::to_string(n), chart.UserData[static_cast<size_t>(n)].Visible != 0);
}

void TMainFrm::CurPosMapClick(QObject*)
{
    // The map label and the caption are alternative places for the position, so turning to one
    // switches the other off. With the caption display on, a click here checks CurPosMap, keeps
    // the button down, then clears CurPosCaption and restores the sheet caption.
    CancelTools();
    IMenuItems& items = MenuItems();
    const bool on = !items.Checked("CurPosMap");
    items.SetChecked("CurPosMap", on);
    items.SetDown("CurPosSpdBtn", on);
    CurrentChart->CursorOnMap = on ? 1 : 0;
    for (const char* item : {"CurPosBkgrdColour", "CurPosTextColour", "CurPosOverlay"})
        items.SetEnabled(item, on);
    if (MapFrm != nullptr) {
        MapFrm->LatLonPos->setVisible(on);
        // Overlay means the label has no filled background, so the map shows through behind the
        // text.
        MapFrm->LatLonPos->setAutoFillBackground(!items.Checked("CurPosOverlay"));
    }
    if (items.Checked("CurPosCaption")) {
        items.SetChecked("CurPosCaption", false);
        CurrentChart->CursorInCaption = 0;
        SheetCaption();
    }
}

void TMainFrm::CurPosCaptionClick(QObject*)
{
    CancelTools();
    IMenuItems& items = MenuItems();
    const bool on = !items.Checked("CurPosCaption");
    items.SetChecked("CurPosCaption", on);
    items.SetDown("CurPosSpdBtn", on);
    CurrentChart->CursorInCaption = on ? 1 : 0;
    if (on) {
        // Carter1 is unchecked only when the caption display goes on; switching it off does not
        // bring that mark back.
        items.SetChecked("Carter1", false);
    } else {
        // The sheet caption is put back only on switching off. While the display is on, the title
        // is left for the position text.
        SheetCaption();
        ProcessMessages();
    }
    // Runs after the button was set. If the map label was on, `on` is true here, so the button
    // stays down while the label, its flag and its three option items go off.
    if (items.Checked("CurPosMap"))
        CursorOnMapOff(items);
}

void TMainFrm::SeaLevel1Click(QObject*)
{
    // The chart's own field is passed by reference, so the toggle writes it before the profile
    // window is repainted from it.
    ToggleProfileOption("SeaLevel1", CurrentChart->ProfileSeaLevel);
}

void TMainFrm::Waypoints1Click(QObject*)
{
    ToggleProfileOption("Waypoints1", CurrentChart->ProfileWaypoint);
}

void TMainFrm::ProfileDistanceClick(QObject*)
{
    ToggleProfileOption("ProfileDistance", CurrentChart->ProfileDistance);
}

} // namespace torva
