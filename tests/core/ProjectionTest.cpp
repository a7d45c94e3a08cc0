/*
 * Tests the cylindrical projections in both directions between position and pixel, along with
 * their limits. A test sets up the chart area, and where needed a screen or map window, before it
 * makes the projection; the scale then comes from FitToArea, from SetScale or from the
 * projection's own fit on first use. Checks that should hold for all five kinds run over the
 * Cylinders table. Input that has no usable pixel must raise ERangeError, while pixels off the map
 * must still give numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <functional>
#include <memory>

#include "core/uBehrmann.h"
#include "core/uLambert.h"
#include "core/uMercator.h"
#include "core/uMiller.h"
#include "core/uRectProj.h"
#include "core/uDebug.h"
#include "platform/RunError.h"
#include "support/MessageRecorder.h"
#include "support/FakeMapWindow.h"
#include "support/FixedScreen.h"
#include "ProjectionTestSupport.h"

using namespace torva;
using test::ChartArea;
using test::FakeMapWindow;
using test::FixedScreen;

namespace {

const tScreenMetrics WideScreen{{0, 0, 1600, 900}, 3, 3, 19}; // client 1594 x 815 below a 60-pixel main window

// Holds a way to make the projection, not the object itself, so that each test can first put its
// own area and screen in place.
struct Cylinder {
    const char* Name;
    std::function<std::unique_ptr<tProjectionObj>()> Make;
};

const Cylinder Cylinders[] = {
    {"equidistant", [] { return std::make_unique<tRectProjObj>(); }},
    {"Mercator", [] { return std::make_unique<tMercatorObj>(); }},
    {"Lambert", [] { return std::make_unique<tLambertObj>(); }},
    {"Miller", [] { return std::make_unique<tMillerObj>(); }},
    {"Behrmann", [] { return std::make_unique<tBehrmannObj>(); }},
};

// A longitude whose radians are exactly `radians`.
double LonOfRadians(double radians)
{
    double lon = Deg(radians);
    // Deg and Rad both round, so the plain conversion may miss by a last digit. Each step moves to
    // the neighbouring double on the side that is needed. The loop gives up after 64 steps, so the
    // caller still has to check the result.
    for (int i = 0; i < 64 && Rad(lon) != radians; ++i)
        lon = std::nextafter(lon, Rad(lon) < radians ? 1e9 : -1e9);
    return lon;
}

} // namespace

TEST(Projection, EquidistantWorldOn720Pixels)
{
    ChartArea area(-180, -90, 180, 90);
    FakeMapWindow map(720, 360);
    tRectProjObj p;
    p.FitToArea(false);
    // Pixels per radian, which comes to two pixels per degree: latitude 45 lies 90 rows above the
    // equator's row 180, and longitude 90 lies at 360 + 180 = 540.
    EXPECT_DOUBLE_EQ(p.GetScale(), 720 / (2 * std::numbers::pi));
    const struct { double Lon, Lat; int32_t X, Y; } cases[] = {
        {0, 0, 360, 180}, {-180, 90, 0, 0}, {180, -90, 720, 360}, {0, 45, 360, 90}, {90, -45, 540, 270}};
    for (const auto& c : cases) {
        int32_t x, y;
        p.LatLonToScreen(c.Lon, c.Lat, x, y);
        EXPECT_EQ(x, c.X) << c.Lon << "," << c.Lat;
        EXPECT_EQ(y, c.Y) << c.Lon << "," << c.Lat;
    }
    double lon, lat;
    p.ScreenToLatLon(360, 180, lon, lat);
    EXPECT_DOUBLE_EQ(lon, 0);
    EXPECT_NEAR(lat, -0.25, 1e-9); // the middle of row 180, which runs from the equator south
}

TEST(Projection, MercatorRoundsHalvesToEven)
{
    ChartArea area(0, -10, 10, 10);
    tMercatorObj p;
    p.SetScale(1.0);
    // At scale 1 from a west edge of 0 the pixel is simply the rounded radians. Rounding halves
    // upwards would give 1, 2, 3, 4 instead of 0, 2, 2, 4.
    const struct { double Radians; int32_t X; } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}};
    for (const auto& c : cases) {
        const double lon = LonOfRadians(c.Radians);
        // Only an exact half is a tie; a value one digit off would round the ordinary way and
        // prove nothing.
        ASSERT_EQ(Rad(lon), c.Radians);
        int32_t x, y;
        p.LatLonToScreen(lon, 0, x, y);
        EXPECT_EQ(x, c.X) << c.Radians;
    }
}

// Mercator's y has no limit at the pole, so latitudes very close to it are held at a common value.
// That is why 90 and 89.999999 give the same y, and the south mirrors the north.
TEST(Projection, MercatorPoleIsKeptFinite)
{
    ChartArea area(0, -10, 10, 10);
    tMercatorObj p;
    double x, y90, yNear, ySouth;
    p.LatLonToXY(0, 90, x, y90);
    p.LatLonToXY(0, 89.999999, x, yNear);
    p.LatLonToXY(0, -90, x, ySouth);
    EXPECT_TRUE(std::isfinite(y90));
    EXPECT_EQ(y90, yNear);
    EXPECT_EQ(ySouth, -yNear);
}

TEST(Projection, ScreenToPositionToScreenWithinAPixel)
{
    ChartArea area(-30, -60, 60, 70);
    for (const auto& c : Cylinders) {
        FakeMapWindow map(800, 800);
        auto p = c.Make();
        p->FitToArea(false);
        int32_t x, bottom;
        p->LatLonToScreen(60, -60, x, bottom);
        map.Target.SetHeight(bottom); // the map window's height follows the projection
        // The view is updated after the window's height changed, so that both conversions work
        // with the new height.
        p->UpdateView();
        // Steps of 6.5 and 7.5 divide the ranges of 130 and 90 degrees evenly and are exact in
        // binary, so the last points lie right on the north and east edges.
        for (double lat = -60; lat <= 70; lat += 6.5)
            for (double lon = -30; lon <= 60; lon += 7.5) {
                int32_t x0, y0, x1, y1;
                double lon1, lat1;
                p->LatLonToScreen(lon, lat, x0, y0);
                p->ScreenToLatLon(x0, y0, lon1, lat1);
                p->LatLonToScreen(lon1, lat1, x1, y1);
                EXPECT_LE(std::abs(x1 - x0), 1) << c.Name << " " << lon << "," << lat;
                EXPECT_LE(std::abs(y1 - y0), 1) << c.Name << " " << lon << "," << lat;
            }
    }
}

TEST(Projection, BehrmannLatitudeSixtyComesBack)
{
    ChartArea area(-180, -90, 180, 90);
    FakeMapWindow map(1000, 500);
    tBehrmannObj p;
    p.FitToArea(false);
    int32_t x, y;
    p.LatLonToScreen(20, 60, x, y);
    double lon, lat;
    p.ScreenToLatLon(x, y, lon, lat);
    // One pixel spans at most this many degrees of latitude near 60.
    int32_t x2, y2;
    p.LatLonToScreen(20, 59, x2, y2);
    // Latitude 59 lies lower on the map, so y2 - y is positive: the number of rows in one degree.
    // Its inverse is the number of degrees in one row.
    EXPECT_LE(std::abs(lat - 60), 1.0 / (y2 - y));
}

TEST(Projection, NewProjectionFitsItselfToTheScreen)
{
    FixedScreen screen(WideScreen, 0, 60);
    ChartArea area(-180, -90, 180, 90);
    tRectProjObj p;
    int32_t x, y;
    // There is no FitToArea call here, so this first use must find a scale by itself. The world is
    // twice as wide as high: a width of 1594 needs 797 rows, which fit in the 815 available, so
    // the width decides.
    p.LatLonToScreen(180, -90, x, y);
    EXPECT_EQ(x, MaxMapClientWidth());
    EXPECT_EQ(y, MaxMapClientWidth() / 2);
}

TEST(Projection, TallAreaFillsTheAvailableHeight)
{
    FixedScreen screen(WideScreen, 0, 60);
    ChartArea area(0, -30, 30, 30);
    tRectProjObj p;
    p.FitToArea(true);
    int32_t xw, yn, xe, ys;
    p.LatLonToScreen(0, 30, xw, yn);
    p.LatLonToScreen(30, -30, xe, ys);
    // This area is 30 degrees wide and 60 high, so the height decides and the width comes out at
    // half of it. The 1 counts both the top and the bottom row.
    EXPECT_NEAR(ys - yn + 1, MaxMapClientHeight(), 1);
    EXPECT_NEAR(xe - xw, MaxMapClientHeight() / 2.0, 1);
}

TEST(Projection, EmptyAreaOrNoRoomRaisesInsteadOfDividingByZero)
{
    for (const auto& c : Cylinders) {
        {
            FixedScreen screen(WideScreen);
            ChartArea empty(0, 0, 0, 0);
            // Making the projection over an empty area is outside the expectation and must
            // succeed; the error belongs to the first conversion.
            auto p = c.Make();
            int32_t x, y;
            EXPECT_THROW(p->LatLonToScreen(0, 0, x, y), ERangeError) << c.Name;
        }
        {
            // Measurements that are all zero leave no room for a map, so the fit itself has to
            // raise.
            FixedScreen none(tScreenMetrics{});
            ChartArea area(-10, -10, 10, 10);
            auto p = c.Make();
            EXPECT_THROW(p->FitToArea(true), ERangeError) << c.Name;
        }
    }
}

TEST(Projection, PixelsOutside32BitsRaise)
{
    ChartArea area(-180, -90, 180, 90);
    for (const auto& c : Cylinders) {
        auto p = c.Make();
        p->SetScale(1e12);
        int32_t x, y;
        // Longitude 170 is 350 degrees, about 6.1 radians, from the west edge. At this scale that
        // is trillions of pixels, while 32 bits end near 2.1 thousand million.
        EXPECT_THROW(p->LatLonToScreen(170, 10, x, y), ERangeError) << c.Name;
    }
}

TEST(Projection, PixelsOffTheMapGiveNumbers)
{
    ChartArea area(-180, -80, 180, 80);
    FakeMapWindow map(800, 400);
    for (const auto& c : Cylinders) {
        auto p = c.Make();
        p->FitToArea(false);
        // Rows this far out have no latitude. The inverse of an equal-area projection such as
        // Behrmann takes an arcsine, which is NaN for values beyond 1, so they must be held in
        // range first.
        for (int32_t y : {-100000, 100000}) {
            double lon, lat;
            p->ScreenToLatLon(-5000, y, lon, lat);
            EXPECT_FALSE(std::isnan(lat)) << c.Name << " " << y;
            EXPECT_FALSE(std::isnan(lon)) << c.Name;
        }
    }
}

TEST(Projection, TracesCreationAndDestruction)
{
    // The recorder has to exist before tracing starts. Tracing is a global switch, turned off
    // again before the comparison so that later tests are not traced; the inner block destroys the
    // object while it is still on.
    test::MessageRecorder rec;
    DebugMode = true;
    { tBehrmannObj p; }
    DebugMode = false;
    // The derived class comes first on creation too. C++ runs the base constructor's body before
    // the derived one's, so moving the derived message into that body could change this order.
    const std::vector<std::string> expected = {"tBehrmannObj.Create", "tProjectionObj.Create",
                                               "tBehrmannObj.Destroy", "tProjectionObj.Destroy"};
    EXPECT_EQ(rec.Texts, expected);
}
