#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <memory>

#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLambert.h"
#include "core/uRegistry.h"
#include "mapview/frmMap.h"
#include "mapview/uDistance.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "core/ChartTestSupport.h"
#include "MapOnScreen.h"

using namespace torva;

namespace {

// A map window of a 20 x 10 degree area under the Lambert projection (truncating pixels).
struct LineOnMap : test::MapOnScreen {
    void SetUp() override
    {
        MapOnScreen::SetUp();
        OpenMap(4, std::make_unique<tLambertObj>(), -10, -5, 10, 5);
    }
    // The position under a map pixel, as the mouse tools take it.
    void Position(QPoint pixel, double& lon, double& lat)
    {
        CurrentProjection->ScreenToLatLon(pixel.x(), pixel.y(), lon, lat);
    }
};

TEST_F(LineOnMap, TheRubberSegmentOfARedrawIsErasedByTheNextMouseMove)
{
    const QImage before = Snapshot();
    tDistanceObj line;
    line.AddPoint(-8, -4);
    line.AddPoint(0, 3);
    // The cursor rests on a pixel whose position does not map back to it exactly,
    // where one exists (pixel positions are exact inverses now).
    map->MousePoint = QPoint(-1, -1);
    for (int y = 0; y < map->MapImageHeight() && map->MousePoint.x() < 0; ++y)
        for (int x = map->MapImageWidth() / 2; x < map->MapImageWidth(); ++x) {
            double lon = 0, lat = 0;
            int32_t bx = 0, by = 0;
            Position(QPoint(x, y), lon, lat);
            CurrentProjection->LatLonToScreen(lon, lat, bx, by);
            if (QPoint(bx, by) != QPoint(x, y)) {
                map->MousePoint = QPoint(x, y);
                break;
            }
        }
    if (map->MousePoint.x() < 0)
        map->MousePoint = QPoint(map->MapImageWidth() / 2 + 3, 7);
    line.Redraw();
    EXPECT_NE(Snapshot(), before);
    // The mouse-move handler erases the old rubber segment at MousePoint's position.
    double lon = 0, lat = 0;
    Position(map->MousePoint, lon, lat);
    line.DrawSegment(lon, lat);
    line.Finished = 1;
    line.Redraw(); // the fixed segment goes too
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(LineOnMap, TheDistanceGoesIntoTheMapCaption)
{
    tDistanceObj line;
    line.AddPoint(0, 0);
    line.DrawSegment(0, 1);
    EXPECT_EQ(map->windowTitle().toStdString(),
              "Distance =     60.000 Nautical Miles      69.047 Statute Miles     111.120 Kilometres");
    line.DrawSegment(0, 1);
}

} // namespace
