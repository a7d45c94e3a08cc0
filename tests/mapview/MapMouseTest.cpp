// The map window's mouse tools: which tool answers a click, the right button's undo,
// the zoom states, the line tools and the polar admission test, with the tools' answers
// replaced by fakes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ChartTestSupport.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapTools.h"
#include "mapview/frmMapZoom.h"
#include "mapview/uDistance.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"
#include "MapOnScreen.h"

using namespace torva;

namespace {

const char* const ToolItems[] = {"SearchContours", "SearchFeatures", "SearchPlaces", "SearchIslands",
                                 "SearchSurvey",   "Carter1",        "Distance1",    "Profile1"};

// A map window of a 40 x 20 degree equidistant area with every tool answer faked.
struct MapMouse : test::MapOnScreen {
    test::MessageRecorder messages;
    std::vector<std::string> calls;

    void SetUp() override
    {
        MapOnScreen::SetUp();
        InstallMapMouse();
        OpenMap(1, std::make_unique<tRectProjObj>(), -20, -10, 20, 10);
        FakeTools();
    }
    void TearDown() override
    {
        delete DistanceLine;
        DistanceLine = nullptr;
        ResetMapTools();
        MapTools().CancelTools = nullptr;
        MapTools().SearchFeaturesClick = nullptr;
        MapOnScreen::TearDown();
    }
    void FakeTools()
    {
        tMapToolActions& t = MapTools();
        t.QueryContours = [this](TMapFrm&, double, double) { calls.push_back("contours"); };
        t.QueryFeatures = [this](TMapFrm&) { calls.push_back("features"); };
        t.QueryPlaces = [this](TMapFrm&) { calls.push_back("places"); };
        t.QueryIslands = [this](TMapFrm&) { calls.push_back("islands"); };
        t.QuerySurvey = [this](TMapFrm&) { calls.push_back("survey"); };
        t.CarterClick = [this](TMapFrm&) { calls.push_back("carter"); };
        t.DistanceClick = [this](TMapFrm&, double, double) { calls.push_back("distance"); };
        t.ProfileClick = [this](TMapFrm&, double, double) { calls.push_back("profile"); };
        t.QueryUserData = [this](TMapFrm&, int slot) { calls.push_back("user" + std::to_string(slot)); };
        t.CancelTools = [this] {
            calls.push_back("cancel");
            map->ZoomState = 0;
        };
        t.SearchFeaturesClick = [this] { calls.push_back("features off"); };
    }
    QPoint Pixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
    void LeftClickAt(QPoint p)
    {
        MapImageMouseMove(*map, {}, p.x(), p.y());
        MapImageMouseDown(*map, Qt::LeftButton, {}, p.x(), p.y());
        MapImageClick(*map);
        MapImageMouseUp(*map, Qt::LeftButton, {}, p.x(), p.y());
    }
};

TEST_F(MapMouse, TheFirstCheckedToolAnswersTheClick)
{
    const char* answers[] = {"contours", "features", "places", "islands", "survey", "carter", "distance", "profile"};
    for (size_t first = 0; first < std::size(ToolItems); ++first) {
        for (size_t i = 0; i < std::size(ToolItems); ++i)
            menu.SetChecked(ToolItems[i], i >= first);
        menu.SetChecked("QueryUser1", true);
        calls.clear();
        LeftClickAt(Pixel(5, 5));
        EXPECT_EQ(calls, std::vector<std::string>{answers[first]}) << ToolItems[first];
    }
}

TEST_F(MapMouse, WithoutAToolEveryCheckedUserFileIsQueriedInTurn)
{
    for (const char* n : {"QueryUser2", "QueryUser5", "QueryUser10"})
        menu.SetChecked(n, true);
    LeftClickAt(Pixel(5, 5));
    EXPECT_EQ(calls, (std::vector<std::string>{"user2", "user5", "user10"}));
}

TEST_F(MapMouse, AClickOutsideTheAreaDoesNothing)
{
    menu.SetChecked("SearchFeatures", true);
    // Beyond the image's east edge the position lies outside the area.
    LeftClickAt(QPoint(map->MapImageWidth() + 40, 10));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapMouse, ASheetLabelActsAtItsCentre)
{
    map->Labels[0]->setGeometry(100, 50, 40, 20);
    lblMouseDown(*map, *map->Labels[0], Qt::LeftButton, {}, 3, 3);
    EXPECT_EQ(map->MousePoint, QPoint(120, 60));
}

TEST_F(MapMouse, APressOnThePositionLabelActsAtItsMapPoint)
{
    map->LatLonPos->move(30, 40);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), QPointF(35, 46), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(map->LatLonPos, &press);
    EXPECT_EQ(map->MousePoint, QPoint(35, 46));
}

TEST_F(MapMouse, RightPressesWalkBackTheZoomStates)
{
    map->ZoomState = 1;
    const QImage before = Snapshot();
    MapImageMouseMove(*map, {}, 50, 40);
    EXPECT_EQ(map->MousePoint, QPoint(50, 40));
    MapImageClick(*map); // starts the box
    EXPECT_EQ(map->ZoomState, 2);
    MapImageMouseMove(*map, {}, 120, 90);
    EXPECT_EQ(map->BoxCorner, QPoint(120, 90));
    EXPECT_NE(Snapshot(), before);
    // The first right press erases the box and keeps the zoom armed.
    MapImageMouseDown(*map, Qt::RightButton, {}, 120, 90);
    EXPECT_EQ(map->ZoomState, 1);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(calls.empty());
    // The second ends the zoom tools.
    MapImageMouseDown(*map, Qt::RightButton, {}, 120, 90);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(map->ZoomState, 0);
}

TEST_F(MapMouse, AFixedBoxShapeFollowsTheHeight)
{
    menu.SetChecked("BoxShapeFixed", true);
    map->ZoomState = 1;
    MapImageMouseMove(*map, {}, 50, 40);
    MapImageClick(*map);
    MapImageMouseMove(*map, {}, 200, 40); // straight to the right: no height, no width
    EXPECT_EQ(map->BoxCorner, QPoint(50, 40));
    MapImageMouseMove(*map, {}, 10, 60);
    const double r = double(map->MapImageWidth()) / map->MapImageHeight();
    EXPECT_EQ(map->BoxCorner, QPoint(int(50 - r * 20), 60));
}

TEST_F(MapMouse, ARightPressWithAFeatureQuerySwitchesItOff)
{
    menu.SetChecked("SearchFeatures", true);
    menu.SetChecked("Distance1", true);
    MapImageMouseDown(*map, Qt::RightButton, {}, 10, 10);
    EXPECT_EQ(calls, std::vector<std::string>{"features off"});
}

TEST_F(MapMouse, TheDistanceLineGrowsFollowsAndLosesItsLastPoint)
{
    ResetMapTools();
    menu.SetChecked("Distance1", true);
    const QImage clean = Snapshot();
    LeftClickAt(Pixel(-10, 0));
    ASSERT_NE(DistanceLine, nullptr);
    EXPECT_EQ(DistanceLine->Count, 1);
    MapImageMouseMove(*map, {}, Pixel(0, 5).x(), Pixel(0, 5).y());
    EXPECT_NE(Snapshot(), clean);
    EXPECT_NE(map->windowTitle().toStdString(), "");
    // The right press removes the only point, erases the rubber segment and puts the
    // caption back.
    const QPoint at = Pixel(0, 5);
    MapImageMouseDown(*map, Qt::RightButton, {}, at.x(), at.y());
    EXPECT_EQ(DistanceLine->Count, 0);
    EXPECT_EQ(Snapshot(), clean);
    EXPECT_EQ(map->windowTitle(), QCoreApplication::applicationName());
    // The next click starts the same line object again; a double click finishes it.
    tDistanceObj* line = DistanceLine;
    LeftClickAt(Pixel(-10, 0));
    LeftClickAt(Pixel(10, 0));
    MapImageDblClick(*map);
    EXPECT_EQ(DistanceLine, line);
    EXPECT_EQ(DistanceLine->Count, 2);
    EXPECT_EQ(DistanceLine->Finished, 1);
    // A click after the finish starts a new line.
    LeftClickAt(Pixel(0, 0));
    EXPECT_EQ(DistanceLine->Count, 1);
    EXPECT_EQ(DistanceLine->Finished, 0);
    EndDistanceLine(*map);
    EXPECT_EQ(DistanceLine, nullptr);
    EXPECT_EQ(Snapshot(), clean);
}

TEST_F(MapMouse, ThePolarAdmissionTestFollowsTheHemisphere)
{
    chart->Projection = 3;
    chart->Area = std::make_unique<tAreaDefObj>(-180, 60, 180, 90);
    auto north = std::make_unique<tPolarObj>(true, 0);
    CurrentProjection = north.get();
    EXPECT_TRUE(PolarAdmits(60));
    EXPECT_FALSE(PolarAdmits(59.9));
    chart->Area = std::make_unique<tAreaDefObj>(-180, -90, 180, -60);
    auto south = std::make_unique<tPolarObj>(false, 0);
    CurrentProjection = south.get();
    EXPECT_TRUE(PolarAdmits(-60));
    EXPECT_FALSE(PolarAdmits(-59.9));
    chart->Projection = 1;
    EXPECT_TRUE(PolarAdmits(-89));
    CurrentProjection = projection.get();
}

TEST_F(MapMouse, TheBlinkAlternatesItsPhase)
{
    // Without a queried feature or contour the timer changes only its phase.
    menu.SetChecked("SearchFeatures", true);
    Timer1Timer(*map);
    EXPECT_EQ(map->Timer1->property("Tag").toInt(), 1);
    Timer1Timer(*map);
    EXPECT_EQ(map->Timer1->property("Tag").toInt(), 0);
}

TEST_F(MapMouse, TinyBoxesAreRejectedWithOneMessage)
{
    map->ZoomState = 1;
    map->MousePoint = QPoint(50, 50);
    map->BoxCorner = QPoint(50, 50);
    map->AttachResize(false);
    ApplyZoom(*map);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{
                                  "The zoom scale has been exceeded : Minimum size is 0.01 degrees"});
    EXPECT_EQ(map->ZoomState, 1);
    EXPECT_TRUE(map->ResizeHandlerAttached());
    EXPECT_FALSE(chart->Area->HasPrevious());
}

} // namespace

namespace {

// A north-polar map down to 60 N.
struct PolarZoom : MapMouse {
    std::unique_ptr<tPolarObj> polar;
    void SetUp() override
    {
        MapMouse::SetUp();
        chart->Projection = 3;
        chart->Area = std::make_unique<tAreaDefObj>(-180, 60, 180, 90);
        menu.SetChecked("Polar1", true);
        polar = std::make_unique<tPolarObj>(true, 0);
        CurrentProjection = polar.get();
        map->SetMapSize();
    }
    void TearDown() override
    {
        CurrentProjection = projection.get();
        polar.reset();
        MapMouse::TearDown();
    }
};

TEST_F(PolarZoom, ABoxAroundThePoleTakesEveryMeridian)
{
    const int cx = polar->GetCentreX(), cy = polar->GetCentreY();
    tZoomBox box;
    ASSERT_TRUE(CheckZoomBox(cx - 40, cy - 30, cx + 60, cy + 20, cx, cy, true, box));
    EXPECT_EQ(box.West, -180);
    EXPECT_EQ(box.East, 180);
    EXPECT_EQ(box.North, 90);
    EXPECT_GT(box.South, 60);
    EXPECT_GT(box.FarLat, box.South);
    EXPECT_TRUE(messages.Texts.empty());

    // Accepted: the area and the projection's view chain both grow by one.
    map->ZoomState = 2;
    map->MousePoint = QPoint(cx + 60, cy + 20); // dragged up and left
    map->BoxCorner = QPoint(cx - 40, cy - 30);
    double rightLon = 0, rightLat = 0, lowLon = 0, lowLat = 0, topLon = 0, topLat = 0, leftLon = 0, leftLat = 0;
    PixelToLatLon(cx + 10, cy - 30, topLon, topLat);
    PixelToLatLon(cx - 40, cy, leftLon, leftLat);
    PixelToLatLon(cx + 20, cy, rightLon, rightLat);
    PixelToLatLon(cx, cy + 10, lowLon, lowLat);
    ApplyZoom(*map);
    ASSERT_TRUE(chart->Area->HasPrevious());
    EXPECT_EQ(chart->Area->GetNorth(), 90);
    EXPECT_NEAR(chart->Area->GetSouth(), box.South, 1e-9);
    ASSERT_NE(polar->PoleDefs->Next, nullptr);
    EXPECT_GT(std::abs(polar->PoleDefs->Last().Scale), 5 * std::abs(polar->PoleDefs->Scale));
    // Not mirrored: what lay right of and below the pole still does.
    int32_t x = 0, y = 0;
    CurrentProjection->LatLonToScreen(rightLon, rightLat, x, y);
    EXPECT_GT(x, polar->GetCentreX());
    CurrentProjection->LatLonToScreen(lowLon, lowLat, x, y);
    EXPECT_GT(y, polar->GetCentreY());
    // The box, twice as wide as high, is shown whole and centred at one scale: its
    // left edge is the map's left edge, its top edge a quarter down the map (within a
    // pixel of the map before, which reads the position of its middle).
    const double pixel = map->MapImageWidth() / 100.0;
    CurrentProjection->LatLonToScreen(leftLon, leftLat, x, y);
    EXPECT_NEAR(x, 0, pixel);
    CurrentProjection->LatLonToScreen(topLon, topLat, x, y);
    EXPECT_NEAR(y, map->MapImageHeight() / 4, pixel);
    EXPECT_EQ(map->ZoomState, 0); // automatic redraw off
}

TEST_F(PolarZoom, ABoxBesideThePoleEndsAtItsNearestPoint)
{
    const int cx = polar->GetCentreX(), cy = polar->GetCentreY();
    tZoomBox box;
    // The pole above the box: the box's top edge below the pole is its north limit.
    ASSERT_TRUE(CheckZoomBox(cx - 60, cy + 20, cx + 60, cy + 120, cx, cy, true, box));
    double lon = 0, lat = 0;
    PixelToLatLon(cx, cy + 20, lon, lat);
    EXPECT_NEAR(box.North, lat, 1e-9);
    EXPECT_LT(box.South, box.North);
    EXPECT_EQ(box.FarLat, 0);
}

TEST_F(PolarZoom, ATinyBoxBesideThePoleIsRefused)
{
    const int cx = polar->GetCentreX(), cy = polar->GetCentreY();
    map->ZoomState = 2;
    map->MousePoint = QPoint(cx + 100, cy + 100);
    map->BoxCorner = QPoint(cx + 101, cy + 101);
    ApplyZoom(*map);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"The selected Zoom area is too small"});
    EXPECT_EQ(map->ZoomState, 2); // unchanged, the box stays drawn
    EXPECT_FALSE(chart->Area->HasPrevious());
}

} // namespace
