// The map tools on a drawn map: the zoom box and the zoom history, the pan, the
// manual-redraw marker and the cursor read-out over a synthetic grid.
#include <gtest/gtest.h>

#include <QLabel>

#include "ChartRoad.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapZoom.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// The chart road's window whose first chart dialog opens 40 W..40 E, 30 S..30 N.
class MapToolRoad : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        AnswerOk(30, -30, -40, 40);
        window_->FormActivate(window_.get());
        ASSERT_NE(MapFrm, nullptr);
        messages_.Texts.clear();
    }
    QPoint Pixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
    // A zoom box dragged from one position to another.
    void DragBox(double Lon1, double Lat1, double Lon2, double Lat2)
    {
        TMapFrm& map = *MapFrm;
        map.ZoomState = 1;
        const QPoint a = Pixel(Lon1, Lat1), b = Pixel(Lon2, Lat2);
        MapImageMouseMove(map, {}, a.x(), a.y());
        MapImageMouseDown(map, Qt::LeftButton, {}, a.x(), a.y());
        MapImageClick(map);
        EXPECT_EQ(map.ZoomState, 2);
        MapImageMouseMove(map, {}, b.x(), b.y());
        MapImageMouseDown(map, Qt::LeftButton, {}, b.x(), b.y());
        MapImageClick(map);
    }
    tAreaDefObj& Area() { return *CurrentChart->Area; }
};

TEST_F(MapToolRoad, ABoxPushesTheAreaAndZoomOutPopsIt)
{
    EXPECT_NEAR(Area().GetWest(), -40, 1e-9);
    // Dragged from bottom-right to top-left.
    DragBox(20, -10, -10, 10);
    ASSERT_TRUE(Area().HasPrevious());
    EXPECT_NEAR(Area().GetWest(), -10, 0.5);
    EXPECT_NEAR(Area().GetEast(), 20, 0.5);
    EXPECT_NEAR(Area().GetSouth(), -10, 0.5);
    EXPECT_NEAR(Area().GetNorth(), 10, 0.5);
    EXPECT_EQ(MapFrm->ZoomState, 1); // armed for the next box
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0); // drawn at once
    EXPECT_TRUE(MenuItems().Enabled("sbZoomOut"));
    EXPECT_TRUE(MapFrm->ResizeHandlerAttached());
    EXPECT_TRUE(messages_.Texts.empty());

    // With automatic redraw off zoom-out still redraws at once.
    MenuItems().SetChecked("AutoRedraw1", false);
    ZoomPrevious(*MapFrm);
    EXPECT_FALSE(Area().HasPrevious());
    EXPECT_NEAR(Area().GetWest(), -40, 1e-9);
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
    EXPECT_FALSE(MenuItems().Checked("AutoRedraw1"));
}

TEST_F(MapToolRoad, WithAutomaticRedrawOffAZoomOnlyMarksTheRedraw)
{
    MenuItems().SetChecked("AutoRedraw1", false);
    DragBox(-10, 10, 20, -10);
    ASSERT_TRUE(Area().HasPrevious());
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 1);
    EXPECT_TRUE(MenuItems().Bold("btnRedraw"));
    EXPECT_EQ(MapFrm->ZoomState, 0);
}

TEST_F(MapToolRoad, ZoomOnCursorHalvesTheMapAroundTheClick)
{
    MenuItems().SetChecked("ZoomOnCursor", true);
    MapFrm->ZoomState = 1;
    const QPoint p = Pixel(0, 0);
    MapImageMouseMove(*MapFrm, {}, p.x(), p.y());
    MapImageMouseDown(*MapFrm, Qt::LeftButton, {}, p.x(), p.y());
    MapImageClick(*MapFrm);
    EXPECT_NEAR(Area().GetWest(), -20, 0.5);
    EXPECT_NEAR(Area().GetEast(), 20, 0.5);
    EXPECT_NEAR(Area().GetSouth(), -15, 0.5);
    EXPECT_NEAR(Area().GetNorth(), 15, 0.5);
    EXPECT_EQ(MapFrm->ZoomState, 1);
}

TEST_F(MapToolRoad, APanShiftsTheAreaByTheDrag)
{
    MenuItems().SetChecked("Pan1", true);
    const QPoint from = Pixel(0, 0), to = Pixel(10, -5);
    MapImageMouseDown(*MapFrm, Qt::LeftButton, {}, from.x(), from.y());
    EXPECT_EQ(MapFrm->PanActive, 1);
    MapImageMouseUp(*MapFrm, Qt::LeftButton, {}, to.x(), to.y());
    EXPECT_EQ(MapFrm->PanActive, 0);
    // The map is pulled east and south: the area moves west and north.
    EXPECT_NEAR(Area().GetWest(), -50, 0.5);
    EXPECT_NEAR(Area().GetEast(), 30, 0.5);
    EXPECT_NEAR(Area().GetSouth(), -25, 0.5);
    EXPECT_NEAR(Area().GetNorth(), 35, 0.5);
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);
}

TEST_F(MapToolRoad, APanNeverLeavesTheGlobe)
{
    MenuItems().SetChecked("Pan1", true);
    const QPoint from = Pixel(0, -25), to = Pixel(0, 25);
    MapImageMouseDown(*MapFrm, Qt::LeftButton, {}, from.x(), from.y());
    MapImageMouseUp(*MapFrm, Qt::LeftButton, {}, to.x(), to.y());
    MapImageMouseDown(*MapFrm, Qt::LeftButton, {}, from.x(), from.y());
    MapImageMouseUp(*MapFrm, Qt::LeftButton, {}, to.x(), to.y());
    // Pulled north twice by 50 degrees: the area moves south, keeps its height and
    // ends at the south pole.
    EXPECT_NEAR(Area().GetSouth(), -90, 1e-9);
    EXPECT_NEAR(Area().GetNorth(), -30, 0.5);
}

TEST_F(MapToolRoad, TheReadoutShowsTheGridValueUnderTheCursor)
{
    CurrentChart->CursorOnMap = 1;
    MenuItems().SetChecked("CurPosFormatDD", true);
    const QPoint sea = Pixel(10.5, -10.5);
    MapImageMouseMove(*MapFrm, {}, sea.x(), sea.y());
    const std::string label = FromQString(MapFrm->LatLonPos->text());
    EXPECT_NE(label.find("-4000m"), std::string::npos) << label;
    EXPECT_NE(label.find("E"), std::string::npos) << label;
    EXPECT_NE(label.find("S"), std::string::npos) << label;

    CurrentChart->CursorOnMap = 0;
    CurrentChart->CursorInCaption = 1;
    MapImageMouseMove(*MapFrm, {}, sea.x(), sea.y());
    EXPECT_NE(FromQString(MapFrm->windowTitle()).find("Depth : 4000m"), std::string::npos);
    const QPoint land = Pixel(10.5, 10.5);
    MapImageMouseMove(*MapFrm, {}, land.x(), land.y());
    EXPECT_NE(FromQString(MapFrm->windowTitle()).find("Height : 500m"), std::string::npos);
}

} // namespace
} // namespace torva
