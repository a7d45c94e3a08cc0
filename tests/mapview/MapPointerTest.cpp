// The map window under real mouse input on a generated grid: the read-out follows a
// hover with the nearest node's depth, and a line or zoom box dragged past a Mercator
// map's edge stays on the map.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/uGreatCircle.h"
#include "core/uMercator.h"
#include "core/uRectProj.h"
#include "data/GridFixture.h"
#include "data/uNetCDFObj.h"
#include "mapview/frmMapTools.h"
#include "mapview/uDistance.h"
#include "mapview/uProfile.h"
#include "platform/StringConv.h"
#include "support/MessageRecorder.h"
#include "MapOnScreen.h"

using namespace torva;

namespace {

constexpr int32_t PerDegree = 2; // a half-degree grid

// Neighbouring nodes differ: by 10 m along a row, by 1000 m down a column.
int16_t NodeValue(int32_t r, int32_t k)
{
    return static_cast<int16_t>(-(1 + k % 90 * 10 + r % 10 * 1000));
}

const QRgb Sea = qRgb(40, 120, 200);

struct MapPointer : test::MapOnScreen {
    QTemporaryDir dir;
    test::MessageRecorder messages;

    void SetUp() override
    {
        MapOnScreen::SetUp();
        InstallMapMouse();
        test::GridSpec spec;
        spec.SpacingDegrees = 1.0 / PerDegree;
        spec.Value = NodeValue;
        GlobalGrid = new tNetCDFObj(test::WriteGrid(dir.filePath("nodes.nc").toStdString(), spec));
    }
    void TearDown() override
    {
        delete DistanceLine;
        DistanceLine = nullptr;
        delete ProfileLine;
        ProfileLine = nullptr;
        MapOnScreen::TearDown();
        delete GlobalGrid;
    }
    // A new map as the map window makes one (the grid's view first, then the size),
    // its image filled with one colour, on screen.
    void ShowMap(uint8_t Code, std::unique_ptr<tProjectionObj> Projection, double West, double South, double East,
                 double North)
    {
        chart->Projection = Code;
        chart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        projection = std::move(Projection);
        CurrentProjection = projection.get();
        map = std::make_unique<TMapFrm>();
        MapFrm = map.get();
        GlobalGrid->Update();
        map->SetMapSize();
        map->MapImageCanvas()->Release();
        map->MapImage->Picture().fill(Sea);
        map->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(map.get()));
    }
    QPoint Pixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
    std::string Readout() { return FromQString(map->LatLonPos->text()); }
};

TEST_F(MapPointer, HoverReadsTheDepthOfTheNearestNode)
{
    chart->CursorOnMap = 1;
    ShowMap(1, std::make_unique<tRectProjObj>(), -20, -10, 20, 10);
    // Points a third of a node from a node, each side: the read-out names that node.
    const struct { int32_t R, K; double DLon, DLat; } points[] = {
        {170, 360, 0.15, -0.15}, {171, 361, -0.15, 0.15}, {182, 330, 0.15, 0.15}, {161, 395, -0.15, -0.15}};
    std::string previous;
    for (const auto& p : points) {
        const double lon = double(p.K) / PerDegree - 180 + p.DLon;
        const double lat = 90 - double(p.R) / PerDegree + p.DLat;
        QTest::mouseMove(map->MapImage, Pixel(lon, lat));
        const std::string depth = "   " + std::to_string(NodeValue(p.R, p.K)) + "m ";
        EXPECT_TRUE(QTest::qWaitFor([&] { return Readout().ends_with(depth); }))
            << "\"" << Readout() << "\" does not end with \"" << depth << "\"";
        EXPECT_NE(Readout(), previous);
        previous = Readout();
    }
}

TEST_F(MapPointer, ALineOrZoomBoxDraggedPastAMercatorMapsEdgesStaysOnTheMap)
{
    ShowMap(2, std::make_unique<tMercatorObj>(), -20, 40, 20, 80);
    const QPoint start = Pixel(0, 60);
    double startLon = 0, startLat = 0;
    CurrentProjection->ScreenToLatLon(start.x(), start.y(), startLon, startLat);
    const int width = map->MapImageWidth(), height = map->MapImageHeight();
    for (const char* tool : {"Distance1", "Profile1", "Zoom"}) {
        const bool zoom = std::string(tool) == "Zoom";
        if (!zoom)
            menu.SetChecked(tool, true);
        for (int beyond : {-40, -3000, -8000, -400000, height + 40, height + 8000, height + 400000}) {
            SCOPED_TRACE(testing::Message() << tool << " " << beyond);
            delete DistanceLine;
            DistanceLine = nullptr;
            delete ProfileLine;
            ProfileLine = nullptr;
            // A click starts the line (or the zoom box, once the zoom is armed); a
            // drag from there leaves the map.
            if (zoom)
                map->ZoomState = 1;
            QTest::mouseMove(map->MapImage, start);
            QTest::mouseClick(map->MapImage, Qt::LeftButton, {}, start);
            const QPoint outside(start.x() + 30, beyond);
            QTest::mousePress(map->MapImage, Qt::LeftButton, {}, start);
            QTest::mouseMove(map->MapImage, outside);
            EXPECT_TRUE(messages.Texts.empty()) << messages.Texts.front();
            // The rubber segment or the box ends on the map's top or bottom row (a
            // line leaves out its last pixel).
            const int edge = beyond < 0 ? 0 : height - 1;
            const QImage shown = map->MapImage->grab().toImage();
            bool reached = false;
            for (int y = std::max(0, edge - 1); y <= std::min(height - 1, edge + 1); ++y)
                for (int x = outside.x() - 3; x < std::min(width, outside.x() + 3); ++x)
                    reached = reached || (shown.pixel(x, y) & 0xFFFFFF) != (Sea & 0xFFFFFF);
            EXPECT_TRUE(reached);
            if (std::string(tool) == "Distance1") {
                double lon = 0, lat = 0;
                CurrentProjection->ScreenToLatLon(outside.x(), edge, lon, lat);
                EXPECT_EQ(FromQString(map->windowTitle()),
                          DistanceCaption(GreatCircleDistance(startLat, startLon, lat, lon)));
            }
            if (zoom) {
                // Released off the map, then the box is dropped with the right button.
                QTest::mouseRelease(map->MapImage, Qt::LeftButton, {}, outside);
                QTest::mouseMove(map->MapImage, start);
                QTest::mouseClick(map->MapImage, Qt::RightButton, {}, start);
                map->ZoomState = 0;
            } else {
                // Back onto the map and released there.
                QTest::mouseMove(map->MapImage, start);
                QTest::mouseRelease(map->MapImage, Qt::LeftButton, {}, start);
            }
            EXPECT_TRUE(messages.Texts.empty()) << messages.Texts.front();
            messages.Texts.clear();
        }
        if (!zoom)
            menu.SetChecked(tool, false);
    }
}

} // namespace
