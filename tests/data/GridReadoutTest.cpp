// The depth under a pixel (getPoint) is the value of the grid node nearest the
// pixel's position, read from the file whatever the view cache's step, and it agrees
// with the colour drawn there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "GridView.h"
#include "core/uDepth.h"
#include "data/uGridColours.h"

using namespace torva;

namespace {

constexpr double Spacing = 0.25; // four nodes per degree
constexpr int32_t PerDegree = 4;

// Neighbouring nodes differ (by 100 m along a row, 1 m down a column).
int16_t NodeValue(int32_t r, int32_t k)
{
    if ((r + 2 * k) % 11 == 0)
        return static_cast<int16_t>(1 + k % 7 * 300);
    return static_cast<int16_t>(-(1 + (k % 97) * 100 + r % 89));
}

std::string NodeGrid(bool gridline)
{
    test::GridSpec spec;
    spec.SpacingDegrees = Spacing;
    spec.Gridline = gridline;
    spec.Value = NodeValue;
    return test::WriteGrid(test::FixtureDir() + (gridline ? "nodes-gl.nc" : "nodes-px.nc"), spec);
}

// The node nearest (Lon, Lat): the nearest grid line, or the cell the position is in;
// on a border the east or south one (a row past the last is the last, a column past
// the row's end 360 degrees back).
int16_t NearestNode(double Lon, double Lat, bool gridline)
{
    const double shift = (gridline ? 0.5 : 0) + 1e-9;
    const int32_t rows = 180 * PerDegree + (gridline ? 1 : 0);
    const int32_t cols = 360 * PerDegree + (gridline ? 1 : 0);
    const auto r = static_cast<int32_t>(std::floor((90 - Lat) * PerDegree + shift));
    auto k = static_cast<int32_t>(std::floor((180 + Lon) * PerDegree + shift));
    if (k >= cols)
        k -= 360 * PerDegree;
    return NodeValue(std::min(r, rows - 1), k);
}

} // namespace

TEST(GridReadout, RandomPixelsReadTheNearestNodeOnEveryProjection)
{
    struct Map {
        uint8_t Projection;
        double W, S, E, N;
        bool Zoomed;
    };
    const Map maps[] = {{1, -180, -90, 180, 90, false}, {2, -180, -80, 180, 80, false}, {4, -180, -90, 180, 90, false},
                        {5, 170, -20, -170, 20, false}, {6, -30, -40, 40, 40, false},   {3, -180, 60, 180, 90, false},
                        {3, -180, 60, 180, 90, true}};
    for (bool gridline : {true, false}) {
        test::GridView view(900, 500);
        view.Open(NodeGrid(gridline));
        std::mt19937 random(7);
        for (const Map& m : maps) {
            SCOPED_TRACE(testing::Message() << "projection " << int(m.Projection) << (gridline ? " gridline" : " pixel")
                                            << (m.Zoomed ? " zoomed" : ""));
            view.DrawMap(m.Projection, m.W, m.S, m.E, m.N, m.Zoomed, 500);
            const int width = view.Map().Image.width(), height = view.Map().Image.height();
            int checked = 0, wrong = 0;
            for (int i = 0; i < 2000; ++i) {
                const int x = std::uniform_int_distribution<int>(0, width - 1)(random);
                const int y = std::uniform_int_distribution<int>(0, height - 1)(random);
                double lon, lat;
                CurrentProjection->ScreenToLatLon(x, y, lon, lat);
                const double east = m.E < m.W ? m.E + 360 : m.E;
                const double intoArea = lon < m.W ? lon + 360 - m.W : lon - m.W;
                if (lat < m.S || lat > m.N || intoArea > east - m.W)
                    continue; // a polar map's corners, the half pixel past the east edge
                ++checked;
                if (GlobalGrid->getPoint(x, y) != NearestNode(lon, lat, gridline) && wrong++ == 0)
                    ADD_FAILURE() << "pixel " << x << "," << y << " at " << lon << "," << lat << " reads "
                                  << GlobalGrid->getPoint(x, y) << ", nearest node " << NearestNode(lon, lat, gridline);
            }
            EXPECT_GT(checked, 1000);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(GridReadout, TheValueReadIsTheColourDrawnAtFullResolution)
{
    // Blocks of several pixels per node, and about one pixel per node on a polar map.
    // A pixel that straddles cells may show any of them: it must then show the value
    // read at a neighbouring pixel.
    for (bool gridline : {true, false}) {
        test::GridView view(1200, 1200);
        view.Open(NodeGrid(gridline));
        view.Chart().ColourScheme = 5;
        const tGridColours colours(view.Chart(), view.Grid().GetMaxDepth(false));
        for (uint8_t projection : {uint8_t{1}, uint8_t{4}, uint8_t{3}}) {
            SCOPED_TRACE(testing::Message() << "projection " << int(projection) << (gridline ? " gridline" : " pixel"));
            const bool polar = projection == 3;
            const QImage& image = polar ? view.DrawMap(3, -180, 80, 180, 90, true, 1200)
                                        : view.DrawMap(projection, 10, 10, 30, 20);
            ASSERT_EQ(view.Grid().Step, 1);
            const auto shown = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
            const auto read = [&](int x, int y) { return colours(GlobalGrid->getPoint(x, y)); };
            int wrong = 0, checked = 0;
            for (int y = 2; y < image.height() - 2; y += 3)
                for (int x = 2; x < image.width() - 2; x += 5) {
                    double lon, lat;
                    CurrentProjection->ScreenToLatLon(x, y, lon, lat);
                    if (polar && lat < 80.5)
                        continue;
                    ++checked;
                    if (shown(x, y) == read(x, y))
                        continue;
                    bool onEdge = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            onEdge = onEdge || shown(x, y) == read(x + dx, y + dy);
                    if (!onEdge && wrong++ == 0)
                        ADD_FAILURE() << "pixel " << x << "," << y << " at " << lon << "," << lat << " reads "
                                      << GlobalGrid->getPoint(x, y) << " but shows another cell's colour";
                }
            EXPECT_GT(checked, 10000);
            EXPECT_EQ(wrong, 0) << "of " << checked;
        }
    }
}
