/*
 * Checks the polar projection in both directions, longitude and latitude to pixel and back, for
 * north and south maps. Most tests build a PolarMap, which sets up screen, chart area and map
 * window and then the projection that takes its centre and scale from them. Those values sit in a
 * chain of tPoleDef entries that zooming pushes and pops. After a change of the graticule setting
 * or of the drawing target, UpdateView is called before anything is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/uPolar.h"
#include "support/FakeMapWindow.h"
#include "support/FixedScreen.h"
#include "ProjectionTestSupport.h"

using namespace torva;
using test::ChartArea;
using test::FakeMapWindow;
using test::FixedScreen;

namespace {

const tScreenMetrics Screen{{0, 0, 1600, 900}, 3, 3, 19};

// A polar chart down to latitude 60 (north) or up to -60 (south) on a square map
// image; "X" measures 8 pixels, so the margin is 16.
struct PolarMap {
    // Members are constructed in the order they are declared. The screen, area and map window must
    // stay above Projection, so that they exist when it works out its centre and scale.
    FixedScreen Fixed{Screen};
    ChartArea Area;
    FakeMapWindow Map;
    tPolarObj Projection;
    PolarMap(bool north, double centreLon, int size = 600)
        : Area(-180, north ? 60 : -90, 180, north ? 90 : -60), Map(size, size),
          Projection(north, centreLon)
    {
    }
};

// Measures the shorter way round the circle. For 359 and 1 the plain difference is 358, and 360 -
// 358 gives 2; -170 and 190 count as the same longitude.
double LonDifference(double a, double b)
{
    double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

TEST(Polar, NorthScaleAndCentralMeridianBelowThePole)
{
    PolarMap m(true, 0);
    double x, y1, y2;
    m.Projection.LatLonToXY(0, 60, x, y1);
    m.Projection.LatLonToXY(180, 60, x, y2);
    // The two points lie on opposite sides of the pole at latitude 60, so y1 - y2 is the map's
    // diameter before scaling. It has to fill the 600 pixels less the margin of 16, which is 584.
    EXPECT_DOUBLE_EQ(m.Projection.GetScale(), (600 - 16) / (y1 - y2));
    // The sign turns the map: y1 is less than y2, and a negative scale puts meridian 0 below the
    // pole, at row 300 + 292 = 592.
    EXPECT_LT(m.Projection.GetScale(), 0);
    EXPECT_EQ(m.Projection.GetCentreX(), 300);
    EXPECT_EQ(m.Projection.GetCentreY(), 300);
    int32_t px, py;
    m.Projection.LatLonToScreen(0, 60, px, py);
    EXPECT_EQ(px, 300);
    EXPECT_NEAR(py, 300 + (600 - 16) / 2, 1);
}

// The south map needs the opposite sign to put its central meridian below the pole. Longitude 30
// falls in the pole's own column, 300, because it is the central meridian here.
TEST(Polar, SouthScaleIsPositiveWithTheMeridianBelowThePole)
{
    PolarMap m(false, 30);
    EXPECT_GT(m.Projection.GetScale(), 0);
    int32_t px, py;
    m.Projection.LatLonToScreen(30, -60, px, py);
    EXPECT_EQ(px, 300);
    EXPECT_GT(py, 300);
}

// All meridians meet at the pole, so the pixel has no longitude of its own; the central meridian
// is given back. The comparison is exact, with no allowance for rounding.
TEST(Polar, ThePolePixelIsThePole)
{
    for (bool north : {true, false}) {
        PolarMap m(north, 30);
        double lon, lat;
        m.Projection.ScreenToLatLon(300, 300, lon, lat);
        EXPECT_EQ(lat, north ? 90 : -90);
        EXPECT_EQ(lon, 30);
    }
}

TEST(Polar, ClicksOnThePoleRow)
{
    // Left and right of the pole; a south map with meridian 30 also in 0..360.
    const struct { bool North; double Centre; bool East; int32_t X; double Lon; } cases[] = {
        {false, 30, false, 200, 120}, {false, 30, false, 400, -60}, {false, 30, true, 400, 300},
        {true, 0, false, 400, 90},    {true, 0, false, 200, -90},   {true, 30, true, 200, 300}};
    // On row 300 there is no vertical distance from the pole, so each click lies 90 degrees from
    // the central meridian. East is to the right on a north map and to the left on a south one:
    // south with 30 gives 30 + 90 = 120 at the left and 30 - 90 = -60 at the right, or 300 when
    // counted from 0 to 360.
    for (const auto& c : cases) {
        PolarMap m(c.North, c.Centre);
        m.Area.Chart().GraticuleEast = c.East ? 1 : 0;
        // The setting changed after the projection was built, so the view is updated before the
        // click is read.
        m.Projection.UpdateView();
        double lon, lat;
        m.Projection.ScreenToLatLon(c.X, 300, lon, lat);
        EXPECT_DOUBLE_EQ(lon, c.Lon) << c.North << " " << c.Centre << " " << c.X;
    }
}

TEST(Polar, EveryQuadrantComesBack)
{
    for (bool north : {true, false})
        for (double centre : {0.0, 30.0}) {
            PolarMap m(north, centre);
            // The steps run from -175 to 175 and pass through 0, so points fall in all four
            // quadrants and on the vertical axis as well.
            for (double lon = -175; lon < 180; lon += 12.5)
                for (double lat : {62.0, 70.0, 80.0, 88.0}) {
                    const double phi = north ? lat : -lat;
                    int32_t x, y, x2, y2;
                    double lon1, lat1;
                    m.Projection.LatLonToScreen(lon, phi, x, y);
                    m.Projection.ScreenToLatLon(x, y, lon1, lat1);
                    // The first conversion rounds to whole pixels, so the position cannot come
                    // back exactly. Going to the screen a second time shows that the loss stays
                    // within one pixel.
                    m.Projection.LatLonToScreen(lon1, lat1, x2, y2);
                    const std::string where = (north ? "N " : "S ") + std::to_string(centre) +
                                              " " + std::to_string(lon) + "," + std::to_string(phi);
                    EXPECT_LE(std::abs(x2 - x), 1) << where;
                    EXPECT_LE(std::abs(y2 - y), 1) << where;
                    // The 30 degrees between circle and pole cover 292 pixels, about a tenth of a
                    // degree each, so half a degree leaves room for rounding.
                    EXPECT_NEAR(lat1, phi, 0.5) << where;
                    if (lat <= 80) { // nearer the pole a pixel spans degrees of longitude
                        EXPECT_LT(LonDifference(lon1, lon), 1.0) << where;
                    }
                    EXPECT_GE(lon1, -180) << where;
                    EXPECT_LE(lon1, 180) << where;
                }
        }
}

TEST(Polar, GraticuleEastGivesLongitudesFrom0To360)
{
    PolarMap m(true, 0);
    m.Area.Chart().GraticuleEast = 1;
    m.Projection.UpdateView();
    // Western longitudes must come back with 360 added, so -170 is expected near 190.
    // LonDifference treats the two as equal.
    for (double lon = -170; lon < 180; lon += 20) {
        int32_t x, y;
        double lon1, lat1;
        m.Projection.LatLonToScreen(lon, 70, x, y);
        m.Projection.ScreenToLatLon(x, y, lon1, lat1);
        EXPECT_GE(lon1, 0) << lon;
        EXPECT_LT(lon1, 360) << lon;
        EXPECT_LT(LonDifference(lon1, lon), 2.0) << lon;
    }
}

TEST(Polar, PixelsOffTheSphereGiveNumbers)
{
    PolarMap m(false, 0);
    // These values still fit in 32 bits but lie far beyond the 600-pixel map, where no latitude
    // corresponds to the distance from the pole. Only NaN is ruled out; the numbers themselves are
    // left open.
    for (int32_t x : {-2000000000, 0, 2000000000}) {
        double lon, lat;
        m.Projection.ScreenToLatLon(x, 2000000000, lon, lat);
        EXPECT_FALSE(std::isnan(lat)) << x;
        EXPECT_FALSE(std::isnan(lon)) << x;
    }
}

// A scale of zero cannot be divided by, so the inverse gives the pole with the central meridian,
// 10, for whatever pixel it is asked.
TEST(Polar, WithoutAMapWindowTheScaleIsZeroAndEveryPixelIsThePole)
{
    FixedScreen fixed(Screen);
    ChartArea area(-180, 60, 180, 90);
    tPolarObj p(true, 10);
    EXPECT_EQ(p.GetScale(), 0);
    double lon, lat;
    p.ScreenToLatLon(123, 456, lon, lat);
    EXPECT_EQ(lat, 90);
    EXPECT_EQ(lon, 10);
}

TEST(Polar, ZoomChainPushAndPop)
{
    PolarMap m(true, 0);
    tPoleDef& head = *m.Projection.PoleDefs;
    const double headScale = m.Projection.GetScale();
    // Popping with nothing pushed must leave the head's values as they are.
    head.Pop();
    EXPECT_EQ(m.Projection.GetCentreX(), 300);
    EXPECT_EQ(m.Projection.GetScale(), headScale);
    // After a push the projection reads the new centre and scale, and the pop brings back the
    // earlier ones. The head stays the same object throughout, so the reference taken above
    // remains good, and its Next is null again at the end.
    head.Push(100, 120, -5000);
    EXPECT_EQ(m.Projection.GetCentreX(), 100);
    EXPECT_EQ(m.Projection.GetCentreY(), 120);
    EXPECT_EQ(m.Projection.GetScale(), -5000);
    head.Pop();
    EXPECT_EQ(m.Projection.GetCentreX(), 300);
    EXPECT_EQ(m.Projection.GetCentreY(), 300);
    EXPECT_EQ(m.Projection.GetScale(), headScale);
    EXPECT_EQ(head.Next, nullptr);
}

TEST(Polar, PrintingRescalesCentreAndScale)
{
    PolarMap m(true, 0, 300);
    m.Projection.SetCentreX(150);
    m.Projection.SetCentreY(140);
    m.Projection.PoleDefs->SetScale(-100);
    QImage page(600, 600, QImage::Format_RGB32);
    TCanvas pageCanvas(&page);
    // The page is twice the size of the 300-pixel map image, so the centre 150, 140 becomes 300,
    // 280 and the scale -100 becomes -200.
    m.Map.PrintTo(pageCanvas, 600, 600);
    m.Projection.UpdateView();
    EXPECT_EQ(m.Projection.GetCentreX(), 300);
    EXPECT_EQ(m.Projection.GetCentreY(), 280);
    EXPECT_EQ(m.Projection.GetScale(), -200);
    // Back on the screen the first values return, so printing must scale what it reads and leave
    // the stored numbers alone.
    m.Map.ShowOnScreen();
    m.Projection.UpdateView();
    EXPECT_EQ(m.Projection.GetCentreX(), 150);
    EXPECT_EQ(m.Projection.GetScale(), -100);
}

TEST(Polar, AnUnsetCentreIsFoundWhilePrinting)
{
    PolarMap m(true, 0, 300);
    m.Projection.SetCentreX(tPoleDef::Unset);
    m.Projection.SetCentreY(tPoleDef::Unset);
    QImage page(600, 600, QImage::Format_RGB32);
    TCanvas pageCanvas(&page);
    m.Map.PrintTo(pageCanvas, 600, 600);
    // The centre found on the page, 300, is stored divided by the page's ratio of 2. Stored as 300
    // it would lie at the edge of the 300-pixel map once that is shown on the screen again.
    m.Projection.UpdateView();
    EXPECT_EQ(m.Projection.GetCentreX(), 300); // half the page
    EXPECT_EQ(m.Projection.PoleDefs->CentreX, 150); // stored in map-image pixels
}
