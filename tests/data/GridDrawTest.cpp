/*
 * Draws grids of known values through the map and compares the pixels with colours taken straight
 * from the colour ramps, and the values with GlobalGrid->getPoint. CellValue feeds both the grid
 * files and the expected results, so a cell drawn in the wrong place shows up as a wrong colour. A
 * drawing test makes a GridView, opens the grid file, sets the chart's colours where it needs them
 * and then calls DrawMap. CheckCell turns a cell number into a position, asks the view for its
 * pixel and compares. The printing tests send the map to a page image and draw the grid again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GridView.h"
#include "core/uDepth.h"
#include "data/uGridColours.h"
#include "platform/Colour.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"

using namespace torva;

namespace {

// Neighbouring cells differ in colour: columns by 1000 m, rows by 300 m, some land.
int16_t CellValue(int32_t r, int32_t k)
{
    // Land is 0 to 2800 m and depths run from 1 to 9601 m, so a depth is never 0, which counts as
    // land. For r = 81 and k = 181 the sum 262 leaves 3 when divided by 7, so the value is -(1 +
    // 1000 + 0) = -1001.
    if ((r + k) % 7 == 0)
        return static_cast<int16_t>((k % 5) * 700);
    return static_cast<int16_t>(-(1 + (k % 10) * 1000 + (r % 3) * 300));
}

// Writes a grid file with a name of its own for each registration. The stated minimum of -11000 is
// deeper than the cells get and sets the colour scale to 11000, the figure some tests compare
// with.
std::string CellGrid(bool gridline)
{
    test::GridSpec spec;
    spec.Gridline = gridline;
    spec.Value = CellValue;
    spec.ZMin = -11000;
    return test::WriteGrid(test::FixtureDir() + (gridline ? "cells-gl.nc" : "cells-px.nc"), spec);
}

// The colour the chart's scheme 5 (grey) gives a value, from the ramps themselves.
QRgb Expected(int16_t v, uint16_t max)
{
    uint8_t r = 0, g = 0, b = 0;
    // The sign chooses the ramp: only depths use max, and 0 takes the land ramp. The negation is
    // done as int, so even the lowest int16_t does not overflow.
    if (v < 0)
        tVectorDepthObj::HueColour(static_cast<uint16_t>(-v), max, false, 6, r, g, b);
    else
        tVectorDepthObj::LandColour(static_cast<uint16_t>(v), r, g, b);
    return qRgb(r, g, b);
}

struct Area {
    double w, s, e, n;
};

// Checks the colour and getPoint at a position inside grid cell (r, k): a gridline
// value's cell reaches half a cell around its node, a pixel-registered one's a cell
// south-east of its corner; the position is a quarter cell south-east of the node
// (or 0.4 cell into the pixel-registered cell).
void CheckCell(test::GridView& view, const QImage& image, int32_t r, int32_t k, int32_t column, uint16_t max,
               bool withGetPoint = true)
{
    const bool gridline = view.Grid().GridlineRegistered != 0;
    // Columns count from 180W and rows south from 90N, one degree each. Pixel-registered cell r =
    // 81, k = 181 is thus looked up at 1.4E 8.6N, the gridline node at 1.25E 8.75N. k may run on
    // past the date line, while column is the one in the file.
    const double lon = k - 180 + (gridline ? 0.25 : 0.4);
    const double lat = 90 - r - (gridline ? 0.25 : 0.4);
    const QPoint at = view.Pixel(lon, lat);
    ASSERT_TRUE(image.rect().contains(at)) << at.x() << "," << at.y();
    const int16_t v = CellValue(r, column);
    EXPECT_EQ(image.pixel(at) & 0xFFFFFF, Expected(v, max) & 0xFFFFFF)
        << "cell " << r << "," << k << " at " << at.x() << "," << at.y();
    if (withGetPoint) {
        EXPECT_EQ(GlobalGrid->getPoint(at.x(), at.y()), v) << "cell " << r << "," << k;
    }
}

} // namespace

TEST(GridColours, SchemeAndLandRules)
{
    test::GridView view(800, 600);
    tChartObj& chart = view.Chart();
    chart.ColourScheme = 5;
    const tGridColours grey(chart, 3000);
    uint8_t r, g, b;
    tVectorDepthObj::HueColour(3000, 3000, false, 6, r, g, b);
    EXPECT_EQ(grey(-3000), qRgb(r, g, b) & 0xFFFFFF);
    EXPECT_EQ(grey(-5000), grey(-3000));  // deeper than the scale: its deepest colour
    tVectorDepthObj::LandColour(0, r, g, b);
    EXPECT_EQ(grey(0), qRgb(r, g, b) & 0xFFFFFF);

    // With Land visible, one colour replaces the land ramp from 0 up to the largest int16_t.
    chart.Land.Visible = 1;
    chart.Land.Colour = RGBColour(0, 255, 0);
    const tGridColours landColour(chart, 3000);
    for (int16_t v : {0, 1, 250, 9999, 32767})
        EXPECT_EQ(landColour(v), 0x00FF00u) << v;

    chart.ColourScheme = 9;
    const tGridColours none(chart, 3000);
    EXPECT_EQ(none(-10), tGridColours::LeaveAsIs);
}

TEST(GridDraw, ZoomedAreasInEachCylindricalProjection)
{
    const Area areas[] = {{0, 0, 10, 10}, {170, -5, -170, 5}};
    for (bool gridline : {true, false}) {
        test::GridView view(1274, 1400);
        view.Open(CellGrid(gridline));
        view.Chart().ColourScheme = 5;
        for (uint8_t projection : {1, 2, 4, 5, 6}) {
            for (const Area& a : areas) {
                SCOPED_TRACE(testing::Message() << "projection " << int(projection) << (gridline ? " gridline " : " pixel ")
                                                << a.w << ".." << a.e);
                const QImage& image = view.DrawMap(projection, a.w, a.s, a.e, a.n);
                ASSERT_TRUE(view.Drawn());
                EXPECT_GT(view.Grid().PixelsPerDataPt, 1);
                // For the second area first is 350 and span is 190 - 170 = 20, so k runs from 351
                // to 368 across the date line. Columns past the end of the file's row are brought
                // back by 360: k = 365 is column 5.
                const int32_t first = static_cast<int32_t>(a.w) + 180;
                const int32_t span = static_cast<int32_t>(a.e < a.w ? a.e + 360 - a.w : a.e - a.w);
                for (int32_t r = 90 - static_cast<int32_t>(a.n) + 1; r < 90 - static_cast<int32_t>(a.s) - 1; ++r)
                    for (int32_t k = first + 1; k < first + span - 1; ++k)
                        CheckCell(view, image, r, k, k < view.Grid().RowLength() ? k : k - 360, view.Grid().GetMaxDepth(false));
            }
        }
    }
}

TEST(GridDraw, WholeWorldOnePixelPerCellAndInBlocks)
{
    // 500 pixels: one pixel per cell, drawn unscaled; 1274 pixels: blocks of three.
    for (int width : {500, 1274}) {
        SCOPED_TRACE(width);
        test::GridView view(width, 800);
        view.Open(CellGrid(false));
        view.Chart().ColourScheme = 5;
        const QImage& image = view.DrawMap(1, -180, -90, 180, 90);
        // The 360 cells go once into 500 pixels and three whole times into 1274 (3.5, rounded
        // down).
        const int ppd = width == 500 ? 1 : 3;
        EXPECT_EQ(view.Grid().PixelsPerDataPt, ppd);
        EXPECT_EQ(view.Grid().Step, 1);
        for (int32_t r = 0; r < 180; r += 7)
            for (int32_t k = 0; k < 360; k += 3)
                CheckCell(view, image, r, k, k, view.Grid().GetMaxDepth(false));
        if (ppd == 1) {
            // Unscaled, the image has exactly one pixel for each cell, so its first and last
            // pixels are the north-west and south-east corners of the grid.
            EXPECT_EQ(image.width(), 360);
            EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, Expected(CellValue(0, 0), 11000) & 0xFFFFFF);
            EXPECT_EQ(image.pixel(359, 179) & 0xFFFFFF, Expected(CellValue(179, 359), 11000) & 0xFFFFFF);
        }
    }
}

TEST(GridDraw, ThinnedViewWhenTheScreenIsNarrow)
{
    test::GridView view(200, 200);
    view.Open(CellGrid(true));
    view.Chart().ColourScheme = 5;
    view.Chart().Reverse = 1;  // no colour of the fixture is white
    const QImage& image = view.DrawMap(1, -180, -90, 180, 90);
    // The 361 nodes of a gridline row do not fit into 200 pixels, so every second one is taken:
    // 360 / 2 + 1 = 181 columns in the bitmap.
    EXPECT_EQ(view.Grid().Step, 2);
    EXPECT_EQ(view.Grid().PixelsPerDataPt, 1);
    EXPECT_EQ(view.Grid().fDataBitMap.Width(), 181);
    // Every pixel row is painted, no white gap.
    for (int y = 0; y < image.height(); ++y)
        EXPECT_NE(image.pixel(image.width() / 2, y) & 0xFFFFFF, 0xFFFFFFu) << y;
}

TEST(GridDraw, PolarMapZoomed)
{
    test::GridView view(1600, 1600);
    view.Open(CellGrid(true));
    view.Chart().ColourScheme = 5;
    const QImage& image = view.DrawMap(3, -180, 60, 180, 90, true, 1600);
    ASSERT_TRUE(view.Drawn());
    EXPECT_EQ(view.Grid().Step, 1);
    // These rows are checked at 65.75N to 61.75N, inside the area's limit of 60N, and steps of 11
    // columns go round the circle.
    for (int32_t r = 24; r <= 28; ++r)
        for (int32_t k = 0; k < 360; k += 11)
            CheckCell(view, image, r, k, k, view.Grid().GetMaxDepth(false));
    // Outside the area (beyond 60N in the corners) nothing is painted.
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(GridDraw, PolarMapTakesItsStepFromTheScale)
{
    // A cached row spans at least a pixel at the pole, and one step less would not.
    const struct { int Size; bool Zoomed; int32_t Step; } cases[] = {
        {600, false, 1}, {600, true, 1}, {60, false, 2}, {40, false, 3}, {40, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Size << (c.Zoomed ? " zoomed" : ""));
        test::GridView view(600, 600);
        view.Open(CellGrid(true));
        view.DrawMap(3, -180, 60, 180, 90, c.Zoomed, c.Size);
        EXPECT_EQ(view.Grid().Step, c.Step);
        // The scale is in pixels per radian, so this is the height of a one-degree row at the
        // pole. The two checks after it pin Step to the smallest that gives a full pixel: for Step
        // 3 a row is at least 1/3 and less than 1/2 pixel high.
        const double perRow = std::abs(CurrentProjection->GetScale()) * std::numbers::pi / 180;
        EXPECT_GE(view.Grid().Step * perRow, 1);
        EXPECT_LT((view.Grid().Step - 1) * perRow, 1);
        // 30 degrees from the pole to 60N with both ends counted: 31, 16 and 11 rows.
        EXPECT_EQ(view.Grid().fDataBitMap.Height(), 30 / c.Step + 1);
    }
}

TEST(GridDraw, GetPointOutsideTheCacheIsZeroWithoutMessage)
{
    test::MessageRecorder rec;
    test::GridView view(1274, 1400);
    view.Open(CellGrid(false));
    view.DrawMap(1, 0, 0, 10, 10);
    // More than half a node (about 127 pixels here) off the window.
    EXPECT_EQ(GlobalGrid->getPoint(-100, -100), 0);
    EXPECT_EQ(GlobalGrid->getPoint(100000, 5), 0);
    EXPECT_EQ(GlobalGrid->getPoint(5, 100000), 0);
    EXPECT_TRUE(rec.Texts.empty());
}

TEST(GridDraw, PrintingDrawsOnThePageAtItsOffsets)
{
    test::GridView view(1274, 1400);
    view.Open(CellGrid(false));
    view.Chart().ColourScheme = 5;
    view.DrawMap(1, 0, 0, 10, 10);
    // The page: twice the map's size, the drawing area 40 and 30 pixels in.
    const int width = view.Map().Image.width() * 2, height = view.Map().Image.height() * 2;
    QImage page(width + 80, height + 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    TCanvas pageCanvas(&page);
    view.Map().PrintTo(pageCanvas, width, height, 40, 30);
    // The map is now twice as large, so the grid is brought up to date for the page before it is
    // drawn.
    GlobalGrid->Update();
    ASSERT_TRUE(GlobalGrid->Draw(false));
    pageCanvas.Release();
    for (int32_t r = 81; r < 89; r += 2)
        for (int32_t k = 181; k < 189; k += 2) {
            // Pixel gives places inside the drawing area, so the page's offsets are added.
            const QPoint at = view.Pixel(k - 180 + 0.5, 90 - r - 0.5) + QPoint(40, 30);
            EXPECT_EQ(page.pixel(at) & 0xFFFFFF, Expected(CellValue(r, k), 11000) & 0xFFFFFF) << r << "," << k;
        }
    EXPECT_EQ(page.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);  // the margin stays blank
    // page and its canvas end before view does, so the map goes back to the screen first.
    view.Map().ShowOnScreen();
}

TEST(GridDraw, PrintedPointsWithoutDataShowTheBackground)
{
    // Cells without data: three by three near 5E 5N, and a band near 67N.
    const auto noData = [](int32_t r, int32_t k) {
        return (r >= 84 && r <= 86 && k >= 184 && k <= 186) || (r >= 22 && r <= 24 && k >= 10 && k <= 40);
    };
    test::GridSpec spec;
    spec.Gridline = false;
    spec.Value = [&](int32_t r, int32_t k) { return noData(r, k) ? GridNoData : CellValue(r, k); };
    const std::string file = test::WriteGrid(test::FixtureDir() + "holes-px.nc", spec);
    // Magenta is neither a grey nor the white of the paper, so a hole left unpainted differs from
    // one filled with the background.
    const QRgb background = qRgb(255, 0, 255);
    // The ranges reach one row and one column beyond the holes on each side, so a hole drawn too
    // large is found as well: rows 83 to 87 around 84 to 86.
    const struct { uint8_t Projection; Area Drawn; int32_t R0, R1, K0, K1; } cases[] = {
        {1, {0, 0, 10, 10}, 83, 87, 183, 187}, {3, {-180, 60, 180, 90}, 21, 25, 9, 41}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Projection));
        test::GridView view(1274, 1400);
        view.Open(file);
        view.Chart().ColourScheme = 5;
        view.Chart().Background = RGBColour(255, 0, 255);
        view.DrawMap(c.Projection, c.Drawn.w, c.Drawn.s, c.Drawn.e, c.Drawn.n, false, 800);
        // A page whose drawing area is the map's size, 40 and 30 pixels in.
        const int width = view.Map().Image.width(), height = view.Map().Image.height();
        QImage page(width + 80, height + 60, QImage::Format_RGB32);
        page.fill(Qt::white);
        TCanvas pageCanvas(&page);
        view.Map().PrintTo(pageCanvas, width, height, 40, 30);
        ASSERT_TRUE(GlobalGrid->Draw(false));
        pageCanvas.Release();
        for (int32_t r = c.R0; r <= c.R1; ++r)
            for (int32_t k = c.K0; k <= c.K1; ++k) {
                const QPoint at = view.Pixel(k - 180 + 0.5, 90 - r - 0.5) + QPoint(40, 30);
                const QRgb expected =
                    noData(r, k) ? background : Expected(CellValue(r, k), GlobalGrid->GetMaxDepth(false));
                EXPECT_EQ(page.pixel(at) & 0xFFFFFF, expected & 0xFFFFFF) << r << "," << k;
            }
        view.Map().ShowOnScreen();
    }
}
