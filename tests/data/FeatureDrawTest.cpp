// Drawing the undersea features onto the fake map window's image.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>

#include "FeatureWorld.h"
#include "data/uFeatureLabel.h"
#include "support/FixedScreen.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

using test::FeatureWorld;
using test::MessageRecorder;

const QRgb Red = qRgb(255, 0, 0);   // Feature1.Colour 0x0000FF
const QRgb Blue = qRgb(0, 0, 255);  // FeatureName.Colour 0xFF0000

// Builds one gazetteer record: a line of coordinates, then the name and the term separated by
// tildes. Latitude comes first here, while FeatureWorld::Pixel takes the longitude first. Two
// coordinates make a point feature, four a segment.
std::string Point(double lat, double lon, const char* name, const char* term)
{
    return std::to_string(lat) + "," + std::to_string(lon) + "\n" + name + "~" + term + "~~~~~~\n";
}

// Pixels of a colour inside a rectangle of the image; for Blue (the names, whose
// edges may be smoothed) every clearly blue pixel.
int Count(const QImage& image, QRgb colour, QRect area = {})
{
    // A null rectangle stands for the whole image. This is tested before clipping, because an area
    // wholly outside the image also becomes null when clipped and must count as 0.
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    const auto matches = [colour](QRgb p) {
        if (colour != Blue)
            return p == colour;
        // Accepts smoothed edges: blue half blended with white is about (127, 127, 255), a surplus
        // of 128. White gives 0 and red a negative number.
        return qBlue(p) - std::max(qRed(p), qGreen(p)) > 100;
    };
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches(image.pixel(x, y)))
                ++n;
    return n;
}

// Anything but white (text is drawn without antialiasing only for its outline).
int Inked(const QImage& image, QRect area)
{
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

QImage Drawn(FeatureWorld& world)
{
    // Painting has to be finished before the image is read. The returned QImage keeps its contents
    // if the world draws again later.
    world.Window.Canvas.Release();
    return world.Window.Image;
}

TEST(FeatureDraw, PointFeatureSymbolAtItsPixelNameAboveTermBelow)
{
    FeatureWorld world(0, 0, 100, 50);
    CurrentChart->Feature1.Style = 12; // filled square, half-size 4
    auto obj = world.Load(Point(25, 50, "Alpha", "SEAMOUNT"));
    obj->DrawAllFeatures();
    const QImage image = Drawn(world);
    const QPoint at = world.Pixel(50, 25);
    EXPECT_EQ(image.pixel(at), Red);
    // The strip ends five pixels above the centre and the next one starts five below it, so both
    // keep clear of the symbol, which reaches four pixels either way.
    EXPECT_GT(Count(image, Blue, QRect(at.x() - 40, at.y() - 30, 80, 26)), 0); // name above
    EXPECT_GT(Count(image, Blue, QRect(at.x() - 40, at.y() + 5, 80, 25)), 0);  // term below
    EXPECT_EQ(Count(image, Blue, QRect(0, 0, at.x() - 60, 200)), 0);            // centred
}

TEST(FeatureDraw, SwitchesDecideWhatIsDrawn)
{
    // The two bits run through all four combinations: bit 0 shows the symbols, bit 1 the names.
    for (int layers = 0; layers < 4; ++layers) {
        SCOPED_TRACE(layers);
        FeatureWorld world(0, 0, 100, 50);
        CurrentChart->Feature1.Style = 12;
        CurrentChart->Feature1.Visible = layers & 1;
        CurrentChart->FeatureName.Visible = (layers & 2) ? 1 : 0;
        auto obj = world.Load(Point(25, 50, "Alpha", "SEAMOUNT") + Point(25, 20, "Beta", "TRENCH") +
                              Point(25, 80, "Gamma", "SEAMOUNT RIDGE"));
        // Set after loading and still effective, so the switch is read when the features are
        // drawn.
        CurrentChart->FeatureType[44] = 0; // Trench off
        obj->DrawAllFeatures();
        const QImage image = Drawn(world);
        EXPECT_EQ(image.pixel(world.Pixel(50, 25)) == Red, (layers & 1) != 0);
        EXPECT_EQ(Count(image, Blue) > 0, (layers & 2) != 0);
        // Trench switched off and a term outside the table: nothing, not even a name.
        for (double lon : {20.0, 80.0}) {
            const QPoint at = world.Pixel(lon, 25);
            EXPECT_EQ(Inked(image, QRect(at.x() - 30, at.y() - 30, 60, 60)), 0);
        }
    }
}

TEST(FeatureDraw, LineFeatureLabelOnlyOnLongSegments)
{
    // 4 pixels a degree: 24.75 degrees are 99 pixels, 25 degrees 100.
    for (double span : {24.75, 25.0}) {
        SCOPED_TRACE(span);
        FeatureWorld world(0, 0, 100, 50);
        CurrentChart->Feature1.Visible = 0;
        auto obj = world.Load("20,10," + std::to_string(20) + "," + std::to_string(10 + span) +
                              "\nLong~TRENCH~~~~~~\n");
        EXPECT_EQ(LabelSegmentLength(world.Pixel(10, 20), world.Pixel(10 + span, 20)), span == 25.0 ? 100 : 99);
        obj->DrawAllFeatures();
        const QImage image = Drawn(world);
        const int blue = Count(image, Blue);
        EXPECT_EQ(blue > 0, span == 25.0);
        // The label stays along the segment.
        const QPoint a = world.Pixel(10, 20);
        // The strip extends two pixels beyond either end of a 100-pixel segment. Equal counts mean
        // that no blue lies outside it.
        EXPECT_EQ(blue, Count(image, Blue, QRect(a.x() - 2, a.y() - 30, 104, 60)));
    }
}

TEST(FeatureDraw, SegmentAcrossThe180thMeridianLeavesAtTheEdges)
{
    // At one pixel a degree, 179 and -179 lie next to opposite edges. The short way between them
    // leaves the map on one side and comes back on the other.
    FeatureWorld world(-180, -90, 180, 90, 360, 180);
    CurrentChart->FeatureName.Visible = 0;
    CurrentChart->Feature1.Style = 0; // lines only
    auto obj = world.Load("0,179,0,-179\nDateline~RIDGE~~~~~~\n");
    obj->DrawAllFeatures();
    const QImage image = Drawn(world);
    const int y = world.Pixel(0, 0).y();
    EXPECT_GT(Count(image, Red, QRect(355, y - 1, 5, 3)), 0);
    EXPECT_GT(Count(image, Red, QRect(0, y - 1, 5, 3)), 0);
    EXPECT_EQ(Count(image, Red, QRect(10, 0, 340, 180)), 0); // not across the map
}

TEST(FeatureDraw, WestOfAnAreaAcrossTheMeridianIsShifted)
{
    FeatureWorld world(170, -10, -170, 10, 400, 400); // east bound reads 190
    CurrentChart->Feature1.Style = 12;
    CurrentChart->FeatureName.Visible = 0;
    auto obj = world.Load(Point(0, -175, "East", "SEAMOUNT"));
    obj->DrawAllFeatures();
    const QImage image = Drawn(world);
    // -175 is drawn as -175 + 360 = 185, which is 15 degrees from the west edge at 170, and Pixel
    // needs the shifted value.
    EXPECT_EQ(image.pixel(world.Pixel(185, 0)), Red);
}

TEST(FeatureDraw, PolarSegmentIsCutAtTheLimitingParallel)
{
    // Declared before the world, so the fixed screen is there while the world is built and until
    // it is gone.
    test::FixedScreen screen(tScreenMetrics{{0, 0, 1600, 900}, 3, 3, 19});
    FeatureWorld world(-180, 60, 180, 90, 600, 600);
    world.MakePolar(true);
    CurrentChart->FeatureName.Visible = 0;
    CurrentChart->Feature1.Style = 12;
    auto obj = world.Load("70,10,50,30\nCut~RIDGE~~~~~~\n");
    obj->DrawAllFeatures();
    const QImage image = Drawn(world);
    const QPoint p = world.Pixel(10, 70);
    // The segment falls from 70 N to 50 N while going from 10 E to 30 E, so it meets the limit of
    // 60 N half way, at 20 E.
    const QPoint cut = world.Pixel(20, 60);
    const QPoint q = world.Pixel(30, 50);
    EXPECT_EQ(image.pixel(p), Red); // the symbol of the inside point
    const QPoint inside = (p + cut) / 2;
    // Three pixels each way allow for rounding of the midpoint. The empty areas checked below are
    // larger, so that a line or symbol slightly off its place is still noticed.
    EXPECT_GT(Count(image, Red, QRect(inside.x() - 1, inside.y() - 1, 3, 3)), 0);
    const QPoint outside = (cut + q) / 2;
    EXPECT_EQ(Count(image, Red, QRect(outside.x() - 3, outside.y() - 3, 7, 7)), 0);
    EXPECT_EQ(Count(image, Red, QRect(q.x() - 5, q.y() - 5, 11, 11)), 0);
}

TEST(FeatureDraw, DrawFeatureOfNoFeatureDrawsNothing)
{
    FeatureWorld world(0, 0, 100, 50);
    auto obj = world.Load(Point(25, 50, "Alpha", "SEAMOUNT"));
    // Only one feature is loaded. Numbers start at 1, so 0 and 7 both name no feature.
    obj->DrawFeature(0, 0x00FF00);
    obj->DrawFeature(7, 0x00FF00);
    EXPECT_EQ(Inked(Drawn(world), world.Window.Image.rect()), 0);
}

TEST(FeatureDraw, ALabelOfTheSmallestSizeBringsNoMessageAndSymbolsStay)
{
    MessageRecorder rec;
    FeatureWorld world(0, 0, 100, 50);
    CurrentChart->Feature1.Style = 12;
    CurrentChart->UFNFontSize = 2; // a view 100 degrees wide takes 4 sizes off: size 1
    auto obj = world.Load(Point(25, 50, "Alpha", "SEAMOUNT"));
    obj->DrawAllFeatures();
    EXPECT_TRUE(rec.Texts.empty()) << rec.Texts.front();
    // The symbol shows that drawing was carried out and not given up because of the tiny label.
    EXPECT_GT(Count(Drawn(world), Red), 0);
}

TEST(FeatureDraw, LayerDrawnOnlyWhileShownAndLoaded)
{
    FeatureWorld world(0, 0, 100, 50);
    CurrentChart->Feature1.Style = 12;
    DrawFeatureLayer(); // no gazetteer: nothing
    // release hands the object to the global that DrawFeatureLayer uses; the unique_ptr no longer
    // owns it.
    FeatureObj = world.Load(Point(25, 50, "Alpha", "SEAMOUNT")).release();
    CurrentChart->Feature1.Visible = 0;
    CurrentChart->FeatureName.Visible = 0;
    DrawFeatureLayer();
    EXPECT_EQ(Inked(Drawn(world), world.Window.Image.rect()), 0);
    CurrentChart->Feature1.Visible = 1;
    DrawFeatureLayer();
    EXPECT_EQ(Drawn(world).pixel(world.Pixel(50, 25)), Red);
}

TEST(FeatureDraw, PrintingDrawsOnThePageAtItsOffsets)
{
    FeatureWorld world(0, 0, 100, 50);
    CurrentChart->Feature1.Style = 12;
    auto obj = world.Load(Point(25, 50, "Alpha", "SEAMOUNT"));
    // The page is larger than the 400 x 200 map, leaving room for the offsets of 30 and 20.
    QImage pageImage(500, 300, QImage::Format_RGB32);
    pageImage.fill(Qt::white);
    TCanvas page(&pageImage);
    world.Window.PrintTo(page, 400, 200, 30, 20);
    obj->DrawAllFeatures();
    page.Release();
    // The map is printed at its screen size, so a screen pixel plus the offsets gives the place on
    // the page.
    const QPoint at = world.Pixel(50, 25) + QPoint(30, 20);
    EXPECT_EQ(pageImage.pixel(at), Red);
    EXPECT_GT(Count(pageImage, Blue), 0);
    EXPECT_EQ(Inked(Drawn(world), world.Window.Image.rect()), 0); // not on the screen image
}

TEST(FeatureLabel, Measures)
{
    // A view wider than 20 takes 4 off the size at 50, but one of exactly 20 takes only 3.
    EXPECT_EQ(PointLabelSize(11, 20), 8);
    EXPECT_EQ(PointLabelSize(11, 50), 7);
    EXPECT_EQ(PointLabelSize(11, 5), 11); // thresholds are exceeded strictly
    EXPECT_EQ(PointLabelSize(2, 50), 1); // never below 1

    EXPECT_EQ(LabelSegmentLength({0, 0}, {30, 40}), 50);
    EXPECT_EQ(LabelSegmentLength({5, 9}, {5, -90}), 99);
    // Rows grow downwards, so a positive angle falls to the right. Swapping the end points gives
    // the same angle, and the text does not depend on the direction in which the segment was
    // stored.
    EXPECT_EQ(LabelAngle({0, 0}, {10, 10}), 45);   // falling to the right on screen
    EXPECT_EQ(LabelAngle({10, 10}, {0, 0}), 45);
    EXPECT_EQ(LabelAngle({0, 10}, {10, 0}), -45);
    EXPECT_EQ(LabelAngle({5, 0}, {5, 120}), 270); // vertical

    struct Limit {
        int miles, size;
    };
    // The upper end of a range belongs to it: 200 still gives 13, and 201 gives 15.
    for (Limit l : {Limit{100, 10}, Limit{101, 13}, Limit{150, 13}, Limit{200, 13}, Limit{201, 15},
                    Limit{300, 15}, Limit{301, 18}})
        EXPECT_EQ(LineLabelSizeLimit(l.miles), l.size) << l.miles;

    // A label keeps its screen size on a page of the printer's resolution.
    EXPECT_EQ(LabelFontHeight(11, 96, 96), 11);
    // 10 * 600 / 96 is 62.5 and 11 * 1200 / 96 is 137.5; the fraction is dropped in both.
    EXPECT_EQ(LabelFontHeight(10, 600, 96), 62);
    EXPECT_EQ(LabelFontHeight(11, 1200, 96), 137);
}

} // namespace
} // namespace torva
