// Pixel to position is the exact inverse of position to pixel on every projection:
// the position of every pixel of a map goes back to that pixel.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <memory>

#include "core/uBehrmann.h"
#include "core/uLambert.h"
#include "core/uMercator.h"
#include "core/uMiller.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "support/FakeMapWindow.h"
#include "support/FixedScreen.h"
#include "ProjectionTestSupport.h"

using namespace torva;
using test::ChartArea;
using test::FakeMapWindow;
using test::FixedScreen;

namespace {

// Fixed measurements keep the polar cases independent of the display the tests run on.
const tScreenMetrics Screen{{0, 0, 1600, 900}, 3, 3, 19};

// Make builds the projection on demand, because the chart area and the map window of the case must
// exist before it does.
struct Case {
    const char* Name;
    double West, South, East, North;
    std::function<std::unique_ptr<tProjectionObj>()> Make;
};

// Counts the pixels of a Width x Height map whose position does not map back.
int Strays(tProjectionObj& p, int32_t Width, int32_t Height, std::string& First)
{
    int strays = 0;
    for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x) {
            double lon, lat;
            int32_t x1, y1;
            p.ScreenToLatLon(x, y, lon, lat);
            p.LatLonToScreen(lon, lat, x1, y1);
            if (x1 != x || y1 != y) {
                // The post-increment makes this true for the first stray only. A broken projection
                // then reports one example pixel and a count, not a line for each of several
                // hundred thousand pixels.
                if (strays++ == 0)
                    First = std::to_string(x) + "," + std::to_string(y) + " -> " + std::to_string(x1) + "," +
                            std::to_string(y1);
            }
        }
    return strays;
}

} // namespace

TEST(PixelRoundTrip, EveryPixelOfEveryProjectionMapsBackToItself)
{
    const auto rect = [] { return std::make_unique<tRectProjObj>(); };
    const auto mercator = [] { return std::make_unique<tMercatorObj>(); };
    const auto lambert = [] { return std::make_unique<tLambertObj>(); };
    const auto miller = [] { return std::make_unique<tMillerObj>(); };
    const auto behrmann = [] { return std::make_unique<tBehrmannObj>(); };
    // The areas across 180 have a west edge, 170, that is numerically greater than the east edge,
    // -170. Mercator stops at 80 degrees because its y grows without limit towards the poles.
    const Case cases[] = {
        {"equidistant world", -180, -90, 180, 90, rect},
        {"equidistant region", -30, -60, 60, 70, rect},
        {"equidistant across 180", 170, -5, -170, 5, rect},
        {"Mercator world", -180, -80, 180, 80, mercator},
        {"Mercator region", -30, -60, 60, 70, mercator},
        {"Lambert world", -180, -90, 180, 90, lambert},
        {"Lambert region", -30, -60, 60, 70, lambert},
        {"Miller world", -180, -90, 180, 90, miller},
        {"Miller across 180", 170, -5, -170, 5, miller},
        {"Behrmann world", -180, -90, 180, 90, behrmann},
        {"Behrmann region", -30, -60, 60, 70, behrmann},
    };
    for (const Case& c : cases) {
        ChartArea area(c.West, c.South, c.East, c.North);
        FakeMapWindow map(601, 600);
        auto p = c.Make();
        p->FitToArea(false);
        int32_t east, bottom;
        // The east edge is asked of the chart's area and not taken from c.East, which is -170 in
        // the cases across 180 and so lies below the west edge of 170. The fit has to come first,
        // since it sets the scale used here.
        p->LatLonToScreen(area.Chart().Area->GetEast(), c.South, east, bottom);
        std::string first;
        // The edge pixels belong to the map, and pixels count from 0, so the width and height are
        // one more than the last column and row.
        EXPECT_EQ(Strays(*p, east + 1, bottom + 1, first), 0) << c.Name << ", first " << first;
    }
    // Both poles are tried, each with a central meridian of 0 and one turned by 30 degrees. The
    // whole square is scanned, corners included, though they lie farther from the pole than the
    // 60-degree circle. The odd size gives the image a true middle pixel.
    for (bool north : {true, false})
        for (double centre : {0.0, 30.0}) {
            FixedScreen fixed(Screen);
            ChartArea area(-180, north ? 60 : -90, 180, north ? 90 : -60);
            FakeMapWindow map(501, 501);
            tPolarObj p(north, centre);
            std::string first;
            EXPECT_EQ(Strays(p, 501, 501, first), 0) << (north ? "north " : "south ") << centre << ", first " << first;
        }
}

TEST(PixelRoundTrip, WorldMapEdgesAndCentreReadRight)
{
    ChartArea area(-180, -90, 180, 90);
    // Two pixels per degree; the map image holds the east edge's column too.
    FakeMapWindow map(721, 361);
    tRectProjObj p;
    // The scale is in pixels per radian: 720 pixels over a full turn of 2 pi, which is two pixels
    // per degree.
    p.SetScale(720 / (2 * std::numbers::pi));
    const double halfRow = 0.25; // degrees in half a pixel at two pixels per degree
    // A column reads as the longitude at its exact place, -180 + x / 2, while a row reads as the
    // latitude of its middle, 90 - (y + 0.5) / 2. Row 180 therefore gives -0.25 and row 359 gives
    // -89.75.
    const struct { int32_t X, Y; double Lon, Lat; } cases[] = {
        {0, 0, -180, 90 - halfRow}, {360, 180, 0, -halfRow}, {720, 179, 180, halfRow}, {720, 359, 180, -90 + halfRow}};
    for (const auto& c : cases) {
        double lon, lat;
        p.ScreenToLatLon(c.X, c.Y, lon, lat);
        EXPECT_NEAR(lon, c.Lon, 1e-9) << c.X << "," << c.Y;
        EXPECT_NEAR(lat, c.Lat, 1e-9) << c.X << "," << c.Y;
    }
}
