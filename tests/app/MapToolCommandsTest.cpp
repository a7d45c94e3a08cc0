// The map tool commands: switching a tool on ends the others, switching it off ends
// its own objects; the Query menu's states, the cursor-position displays, the profile
// options and the zoom commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <memory>

#include "MainWithMap.h"
#include "app/MainForm.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uRectProj.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/uDistance.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// Calls the main window's click handlers directly with their menu actions and checks what they
// leave behind: item states through MenuItems(), fields of CurrentChart and MapFrm, and the map's
// pixels. The drawing tests call SizedMap first, keep a snapshot, send mouse events through the
// MapImage functions, and expect the same pixels once the tool has ended. CurrentProjection and
// DistanceLine are globals shared with the program, so TearDown resets them before the base
// fixture takes the window down.
class MapToolCommands : public test::MainWithMap {
protected:
    void TearDown() override
    {
        // Deleting null is harmless, so this also suits tests that drew no line or already ended
        // it.
        delete DistanceLine;
        DistanceLine = nullptr;
        // The projection is the fixture's own, not the window's to free.
        CurrentProjection = nullptr;
        // Runs last, with CurrentProjection already null. The object itself lives in projection_
        // until the fixture is destroyed.
        MainWithMap::TearDown();
    }
    // A sized map of 40 x 20 degrees, its image filled with one colour.
    void SizedMap()
    {
        CurrentChart->Projection = 1;
        // The order is west, south, east, north: -20 to 20 gives the 40 degrees of width, -10 to
        // 10 the 20 of height.
        CurrentChart->Area = std::make_unique<tAreaDefObj>(-20, -10, 20, 10);
        projection_ = std::make_unique<tRectProjObj>();
        CurrentProjection = projection_.get();
        MenuItems().SetChecked("Polar1", false);
        MapFrm->SetMapSize();
        MapFrm->MapImageCanvas()->Release();
        MapFrm->MapImage->Picture().fill(qRgb(40, 120, 200));
    }
    // The copy has its own pixels, so drawing after the call cannot change a snapshot kept for
    // comparison.
    QImage Snapshot()
    {
        MapFrm->MapImageCanvas()->Release();
        return MapFrm->MapImage->Picture().copy();
    }
    // Cursors are compared by their pixels. The attribute is needed as well, because a Qt widget
    // without its own cursor reports an inherited one, and two cursors without pixmaps would
    // compare equal.
    bool MapCursorIs(int slot) const
    {
        return MapFrm->MapImage->cursor().pixmap().toImage() == ScreenCursor(slot).pixmap().toImage() &&
               MapFrm->MapImage->testAttribute(Qt::WA_SetCursor);
    }
    std::unique_ptr<tProjectionObj> projection_;
};

TEST_F(MapToolCommands, SwitchingAToolOnEndsTheOthers)
{
    IMenuItems& items = MenuItems();
    window_->SearchContoursClick(window_->Item("SearchContours"));
    EXPECT_TRUE(items.Checked("SearchContours"));
    EXPECT_TRUE(MapCursorIs(crQuery));
    window_->SearchPlacesClick(window_->Item("SearchPlaces"));
    EXPECT_FALSE(items.Checked("SearchContours"));
    EXPECT_TRUE(items.Checked("SearchPlaces"));
    window_->Distance1Click(window_->Item("Distance1"));
    EXPECT_FALSE(items.Checked("SearchPlaces"));
    EXPECT_TRUE(items.Checked("Distance1"));
    EXPECT_TRUE(MapCursorIs(crDistance));
    window_->SearchIslandsClick(window_->Item("SearchIslands"));
    // The first click ends the distance tool and starts the island search, the second ends that
    // search, so no tool is left and the map has no cursor of its own.
    window_->SearchIslandsClick(window_->Item("SearchIslands"));
    EXPECT_FALSE(items.Checked("SearchIslands"));
    EXPECT_FALSE(items.Checked("Distance1"));
    EXPECT_FALSE(MapFrm->MapImage->testAttribute(Qt::WA_SetCursor));
}

TEST_F(MapToolCommands, TheDistanceToolSwitchedOffMidwayLeavesNoTrace)
{
    SizedMap();
    const QImage clean = Snapshot();
    window_->Distance1Click(window_->Item("Distance1"));
    TMapFrm& map = *MapFrm;
    int32_t x = 0, y = 0;
    // Longitude comes first despite the name: this is 10 W on the equator, and the later point is
    // 10 E, 5 N. Both lie inside the sized map.
    CurrentProjection->LatLonToScreen(-10, 0, x, y);
    MapImageMouseMove(map, {}, x, y);
    MapImageMouseDown(map, Qt::LeftButton, {}, x, y);
    // The click carries no position, so the move and the press have to come before it.
    MapImageClick(map);
    CurrentProjection->LatLonToScreen(10, 5, x, y);
    MapImageMouseMove(map, {}, x, y);
    ASSERT_NE(DistanceLine, nullptr);
    // Proves that something was drawn; without it, the equality after switching off could pass on
    // an untouched map.
    EXPECT_NE(Snapshot(), clean);
    window_->Distance1Click(window_->Item("Distance1"));
    EXPECT_EQ(DistanceLine, nullptr);
    EXPECT_EQ(Snapshot(), clean);
    EXPECT_EQ(MapFrm->windowTitle(), QCoreApplication::applicationName());
    EXPECT_FALSE(MenuItems().Checked("Distance1"));
}

TEST_F(MapToolCommands, AUserQueryItemTogglesItsQuery)
{
    IMenuItems& items = MenuItems();
    items.SetVisible("DisplayUser3", true);
    QAction* item = window_->Item("QueryUser3");
    window_->QueryUserClick(item);
    EXPECT_TRUE(items.Checked("QueryUser3"));
    window_->QueryUserClick(item);
    EXPECT_FALSE(items.Checked("QueryUser3"));
    window_->QueryUserClick(item);
    EXPECT_TRUE(items.Checked("QueryUser3"));
}

TEST_F(MapToolCommands, TheQueryMenuEnablesWhatIsShown)
{
    IMenuItems& items = MenuItems();
    CurrentChart->BathymetryDisplay = 0;
    // The symbols are hidden but the names shown, so SearchFeatures must be enabled by the names
    // alone. The other layers mix shown and hidden so that an item following the wrong flag stands
    // out.
    CurrentChart->Feature1.Visible = 0;
    CurrentChart->FeatureName.Visible = 1;
    CurrentChart->Feature2.Visible = 0;
    CurrentChart->Feature3.Visible = 1;
    CurrentChart->Trackline3.Visible = 1;
    CurrentChart->UserData[4].Visible = 1;
    CurrentChart->UserData[5].Visible = 0;
    window_->Search1Click(window_->Item("Search1"));
    EXPECT_FALSE(items.Enabled("SearchContours"));
    EXPECT_TRUE(items.Enabled("SearchFeatures"));
    EXPECT_FALSE(items.Enabled("SearchIslands"));
    EXPECT_TRUE(items.Enabled("SearchPlaces"));
    // Trackline3 is visible here, so the result depends only on the kind of chart.
    EXPECT_EQ(items.Enabled("SearchSurvey"), !CurrentChart->IsIBCM());
    EXPECT_TRUE(items.Enabled("QueryUser4"));
    EXPECT_FALSE(items.Enabled("QueryUser5"));
}

TEST_F(MapToolCommands, TheTwoPositionDisplaysExcludeEachOther)
{
    IMenuItems& items = MenuItems();
    // Both displays start off, whatever the stored settings, so each first click is known to
    // switch one on.
    items.SetChecked("CurPosMap", false);
    items.SetChecked("CurPosCaption", false);
    window_->CurPosMapClick(window_->Item("CurPosMap"));
    EXPECT_TRUE(items.Checked("CurPosMap"));
    EXPECT_EQ(CurrentChart->CursorOnMap, 1);
    EXPECT_FALSE(MapFrm->LatLonPos->isHidden());
    EXPECT_TRUE(items.Enabled("CurPosOverlay"));
    window_->CurPosCaptionClick(window_->Item("CurPosCaption"));
    EXPECT_TRUE(items.Checked("CurPosCaption"));
    EXPECT_EQ(CurrentChart->CursorInCaption, 1);
    EXPECT_FALSE(items.Checked("CurPosMap"));
    EXPECT_EQ(CurrentChart->CursorOnMap, 0);
    EXPECT_TRUE(MapFrm->LatLonPos->isHidden());
    EXPECT_FALSE(items.Enabled("CurPosOverlay"));
    // Stands in for a read-out left by an earlier mouse move; leaving the caption display must put
    // the application name back.
    MapFrm->setWindowTitle("Longitude : ...");
    window_->CurPosMapClick(window_->Item("CurPosMap"));
    EXPECT_FALSE(items.Checked("CurPosCaption"));
    EXPECT_EQ(CurrentChart->CursorInCaption, 0);
    EXPECT_EQ(MapFrm->windowTitle(), QCoreApplication::applicationName());
}

TEST_F(MapToolCommands, AProfileOptionChangesTheFlagWithoutAWindow)
{
    IMenuItems& items = MenuItems();
    // The starting values are read, not assumed, so the test holds for either default.
    const bool checked = items.Checked("SeaLevel1");
    const uint8_t flag = CurrentChart->ProfileSeaLevel;
    window_->SeaLevel1Click(window_->Item("SeaLevel1"));
    EXPECT_NE(items.Checked("SeaLevel1"), checked);
    EXPECT_NE(CurrentChart->ProfileSeaLevel, flag);
    // Item and flag are inverted independently: a flag out of step stays out of step.
    items.SetChecked("ProfileDistance", true);
    CurrentChart->ProfileDistance = 1;
    window_->ProfileDistanceClick(window_->Item("ProfileDistance"));
    EXPECT_FALSE(items.Checked("ProfileDistance"));
    EXPECT_EQ(CurrentChart->ProfileDistance, 0);
    items.SetChecked("Waypoints1", false);
    CurrentChart->ProfileWaypoint = 1;
    window_->Waypoints1Click(window_->Item("Waypoints1"));
    EXPECT_TRUE(items.Checked("Waypoints1"));
    // The item went from false to true while the flag went from 1 to 0; copying the item's state
    // into the flag would have given 1.
    EXPECT_EQ(CurrentChart->ProfileWaypoint, 0);
}

TEST_F(MapToolCommands, ZoomInArmsTheBoxAndCancelToolsErasesIt)
{
    SizedMap();
    const QImage clean = Snapshot();
    window_->FromTheMapClick(window_->Item("FromTheMap"));
    EXPECT_EQ(MapFrm->ZoomState, 1);
    EXPECT_TRUE(MapCursorIs(crZoom));
    // A second click leaves the state at 1: the command arms the box and does not toggle it.
    window_->FromTheMapClick(window_->Item("FromTheMap"));
    EXPECT_EQ(MapFrm->ZoomState, 1);
    TMapFrm& map = *MapFrm;
    MapImageMouseMove(map, {}, 20, 20);
    // Fixes the first corner at 20, 20 and takes the state from 1 to 2; the next move stretches
    // the box to 80, 60.
    MapImageClick(map);
    MapImageMouseMove(map, {}, 80, 60);
    EXPECT_EQ(map.ZoomState, 2);
    EXPECT_NE(Snapshot(), clean);
    window_->CancelTools();
    EXPECT_EQ(map.ZoomState, 0);
    EXPECT_EQ(Snapshot(), clean);
}

TEST_F(MapToolCommands, TheBoxShapeItemsAreExclusive)
{
    IMenuItems& items = MenuItems();
    window_->ZoomOnCursorClick(window_->Item("ZoomOnCursor"));
    EXPECT_TRUE(items.Checked("ZoomOnCursor"));
    window_->BoxShapeFixedClick(window_->Item("BoxShapeFixed"));
    EXPECT_TRUE(items.Checked("BoxShapeFixed"));
    EXPECT_FALSE(items.Checked("ZoomOnCursor"));
    window_->BoxShapeChangeClick(window_->Item("BoxShapeChange"));
    EXPECT_TRUE(items.Checked("BoxShapeChange"));
    EXPECT_FALSE(items.Checked("BoxShapeFixed"));
    const bool pan = items.Checked("Pan1");
    // The handler gets no action here, so it must find the Pan1 item without its argument.
    window_->sbPanClick(nullptr);
    EXPECT_NE(items.Checked("Pan1"), pan);
}

} // namespace
} // namespace torva
