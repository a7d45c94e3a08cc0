// The feature query: nearest shown feature inside the area, its listing.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "FeatureWorld.h"
#include "core/uTextWindow.h"

namespace torva {
namespace {

using test::FeatureWorld;

// Records what the text window is given.
struct TextWindowRecorder {
    TextWindowRecorder()
    {
        InstallTextWindow([this](const std::string& caption, const std::vector<std::string>& lines) {
            Caption = caption;
            Lines = lines;
            ++Shown;
        });
    }
    // The installed function captures this recorder, so it has to be taken out before the recorder
    // goes; a later query would otherwise write through a dangling pointer.
    ~TextWindowRecorder() { InstallTextWindow({}); }
    std::string Caption;
    std::vector<std::string> Lines;
    int Shown = 0;
};

std::string Point(double lat, double lon, const std::string& name, const char* term = "SEAMOUNT")
{
    return std::to_string(lat) + "," + std::to_string(lon) + "\n" + name + "~" + term + "~~~~~~\n";
}

TEST(FeatureQuery, NearestShownFeatureInsideTheArea)
{
    FeatureWorld world(0, 0, 100, 50);
    // Outside lies half a degree from the corner clicked below and A ten degrees, so the second
    // query gives 1 only if the area is checked as well as the distance.
    auto obj = world.Load(Point(10, 10, "A") + Point(10, 12, "B") + Point(40, 90, "Far") +
                          Point(10, 11, "Off", "TRENCH") + Point(10, -0.5, "Outside"));
    CurrentChart->FeatureType[44] = 0; // Trench off
    // Pixel takes the longitude first, Point the latitude.
    const QPoint click = world.Pixel(11, 10);
    // A and B are one degree away: the first in the file wins; the trench is off.
    EXPECT_EQ(obj->FindNearestFeature(click.x(), click.y()), 1);
    // Far from every feature: still the nearest one; never the one outside the area.
    const QPoint corner = world.Pixel(0, 10);
    EXPECT_EQ(obj->FindNearestFeature(corner.x(), corner.y()), 1);
    const QPoint top = world.Pixel(99, 49);
    EXPECT_EQ(obj->FindNearestFeature(top.x(), top.y()), 3);
}

TEST(FeatureQuery, DistancesInDegreesNotMiles)
{
    FeatureWorld world(0, 50, 40, 80);
    auto obj = world.Load(Point(71.1, 20, "North") + Point(70, 21, "East"));
    const QPoint click = world.Pixel(20, 70);
    EXPECT_EQ(obj->FindNearestFeature(click.x(), click.y()), 2);
}

TEST(FeatureQuery, AreaAcrossTheMeridian)
{
    FeatureWorld world(170, -10, -170, 10);
    auto obj = world.Load(Point(0, 172, "West") + Point(0, -175, "East"));
    // 184 is the same meridian as -176, one degree from East at -175 and twelve from West at 172.
    // Subtracting the raw numbers would put East 359 degrees away.
    const QPoint click = world.Pixel(184, 0);
    EXPECT_EQ(obj->FindNearestFeature(click.x(), click.y()), 2);
}

TEST(FeatureQuery, NoShownFeatureInsideTheArea)
{
    TextWindowRecorder text;
    FeatureWorld world(0, 0, 100, 50);
    // South lies below the area's edge at latitude 0, and the blank line fills slot 2 without
    // points, so neither slot can be chosen.
    auto obj = world.Load(Point(-10, 10, "South") + "\n");
    obj->LastQueried = 1;
    EXPECT_EQ(obj->FindNearestFeature(10, 10), -1);
    // With no nearest feature the query opens no window and keeps the earlier LastQueried.
    obj->QueryFeature(10, 10);
    EXPECT_EQ(text.Shown, 0);
    EXPECT_EQ(obj->LastQueried, 1);
}

TEST(FeatureQuery, ListingOfALineFeature)
{
    TextWindowRecorder text;
    FeatureWorld world(0, 0, 100, 50);
    FeatureLatLonText = [](double lon, double lat, std::string& lonText, std::string& latText) {
        lonText = "L" + std::to_string(int(lon));
        latText = "B" + std::to_string(int(lat));
    };
    auto obj = world.Load("10,20,11,21,12,22\nMid Ridge~RIDGE~Smith~~~Yes~~Note~x\n");
    const QPoint click = world.Pixel(21, 11);
    obj->QueryFeature(click.x(), click.y());
    // Reset before the checks, so that this test's number texts do not stay installed for later
    // tests.
    FeatureLatLonText = nullptr;
    EXPECT_EQ(text.Caption, QCoreApplication::applicationName().toStdString() + " : Undersea Feature");
    // Positions after the first are indented under it, and "To" joins each to the next. The empty
    // chart reference keeps its label, while the empty discoverer and history have no line.
    EXPECT_EQ(text.Lines, (std::vector<std::string>{
                              "Feature Name:   Mid Ridge",
                              "Feature Type:   RIDGE",
                              "Location:       L20 B10 To",
                              "                L21 B11 To",
                              "                L22 B12",
                              "Proposer:       Smith",
                              "Chart Ref.:     ",
                              "Accredited:     Yes",
                              "Remarks:        Note~x",
                          }));
    EXPECT_EQ(obj->LastQueried, 1);
}

TEST(FeatureQuery, RequeryDrawsTheBlinkingFeatureInItsColourFirst)
{
    TextWindowRecorder text;
    FeatureWorld world(0, 0, 100, 50);
    CurrentChart->Feature1.Style = 12;
    // Names are hidden so that no label can cover the pixel checked.
    CurrentChart->FeatureName.Visible = 0;
    auto obj = world.Load(Point(10, 10, "A") + Point(30, 60, "B"));
    obj->LastQueried = 1; // drawn in the highlight colour by the blink
    const QPoint b = world.Pixel(60, 30);
    obj->QueryFeature(b.x(), b.y());
    // Painting has to end before the image's pixels are read. Layer colours hold red in the lowest
    // byte, so 0x0000FF is found as qRgb(255, 0, 0).
    world.Window.Canvas.Release();
    EXPECT_EQ(world.Window.Image.pixel(world.Pixel(10, 10)), qRgb(255, 0, 0));
    EXPECT_EQ(obj->LastQueried, 2);
    EXPECT_EQ(text.Shown, 1);
}

} // namespace
} // namespace torva
