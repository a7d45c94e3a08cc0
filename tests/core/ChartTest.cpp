/*
 * Runs a chart built from a four-line depth file against an in-memory set of menu items and checks
 * the links between the two. Settings go from the chart to the menus through UpdateMenus, from
 * chart to chart through Assign, and into the depth colours through SetColours. Much of this
 * passes through globals: the installed menu items, CurrentChart, GridMaxDepth,
 * FirstGriddedDataItem and DebugMode. A test that sets one must put it back before its locals go
 * out of scope.
 */
#include <gtest/gtest.h>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "platform/MenuItems.h"
#include "tests/support/MessageRecorder.h"
#include "tests/core/ChartTestSupport.h"

using namespace torva;

namespace {

// The charts are locals of the test bodies, so they are gone before the fixture is. Each test gets
// its own menu items and depth file, and no tick carries over from one test to the next.
struct MenuFixture : ::testing::Test {
    InMemoryMenuItems items;
    test::ChartDepthFile file;
    MenuFixture() { InstallMenuItems(&items); }
    ~MenuFixture() override
    {
        // The destructor body runs before the members are destroyed, so the global pointer is
        // cleared while items still exists.
        InstallMenuItems(nullptr);
        FirstGriddedDataItem = nullptr;
    }
};

} // namespace

TEST_F(MenuFixture, FreshChartAndItsMenus)
{
    tChartObj c(file.path);
    EXPECT_EQ(c.Area, nullptr);
    EXPECT_EQ(c.Projection, 0);
    EXPECT_EQ(c.TracklineWarningShown, 1);
    EXPECT_EQ(c.Graticule.Visible, 0);
    EXPECT_EQ(c.UserData[10].Colour, 0u);
    // The file holds 0, 200, 1000 and 22010. The coastline code 0 at index 0 is not counted and
    // the ice code is counted apart, which leaves 2.
    EXPECT_EQ(c.Depths->DepthCount, 2);
    EXPECT_EQ(IceCodes[15], std::string("Grp02"));
    EXPECT_EQ(IceCodeNames[15].size(), 36u);
    EXPECT_EQ(IceCodeNames[15].substr(0, 17), "floating ice edge");
    EXPECT_EQ(FeatureTypeNames[0], std::string("AbyssalPlain"));
    EXPECT_EQ(FeatureTypeNames[47], std::string("Zone"));

    c.UpdateMenus(); // no gridded-data items: every other component is still set
    for (const char* on : {"RedBlack1", "NotWVSRes1", "GraticuleFormatDMS", "GraticuleAuto",
                           "N1800180", "Cyclic1", "ContinousGradation", "LocalColourRange1",
                           "GeodasTracklines1"})
        EXPECT_TRUE(items.Checked(on)) << on;
    for (const char* off : {"GreenBlack1", "Equidistant1", "Mercator1", "Polar1", "Lambert1",
                            "Miller1", "Behrmann1", "DiscreteGradation", "cbTrackLines",
                            "DisplayUser10", "Key1"})
        EXPECT_FALSE(items.Checked(off)) << off;
    EXPECT_TRUE(items.Down("GraticuleDMSSpdBtn"));
    EXPECT_TRUE(items.Down("GraticuleAutoSpdBtn"));
    EXPECT_FALSE(items.Down("GraticuleSpdBtn"));
    EXPECT_FALSE(items.Enabled("CurPosOverlay"));
    // The caption shows the band even while discrete gradation is off; a new chart has a band of
    // 0.
    EXPECT_EQ(items.Caption("DiscreteGradation"), "&Discrete Gradation [0m]");
}

TEST_F(MenuFixture, UpdateMenusFollowsTheChart)
{
    tChartObj c(file.path);
    c.ColourScheme = 4;
    // The stored number is not the one in the item's name: 7 ticks WVSRes5, just as scale 6 below
    // ticks Graticule20Degrees.
    c.CoastlineResolution = 7;
    c.GraticuleScale = 6;
    c.GraticuleFormat = 2;
    c.Projection = 3;
    c.DepthStyle = 2;
    c.CursorOnMap = 1;
    c.CursorFormat = "DDM";
    c.Trackline3.Visible = 1;
    c.UserData[4].Visible = 1;
    c.DiscreteGradation = 1;
    c.DiscreteBand = 250;
    c.GridDataDisplay = 1;
    c.SetIBCM();
    // The hook returns the name of the menu item to tick, and GridDataDisplay = 1 makes
    // UpdateMenus tick it. The fixture's destructor clears the hook.
    FirstGriddedDataItem = [] { return std::string("GridItem0"); };
    // This tick is out of date on purpose: colour scheme 4 belongs to LightRainbow1, so
    // UpdateMenus has to clear the old item as well as tick the new one.
    items.SetChecked("RedBlack1", true);
    c.UpdateMenus();
    for (const char* on : {"LightRainbow1", "WVSRes5", "Graticule20Degrees", "GraticuleFormatDD",
                           "Polar1", "Dash1", "CurPosMap", "CurPosFormatDDM", "DisplayAreaOutline",
                           "cbSurveys", "DisplayUser4", "DiscreteGradation", "IBCMMap",
                           "GridItem0"})
        EXPECT_TRUE(items.Checked(on)) << on;
    for (const char* off : {"RedBlack1", "GraticuleAuto", "Cyclic1", "TORVAMap",
                            "ContinousGradation", "NotWVSRes1"})
        EXPECT_FALSE(items.Checked(off)) << off;
    EXPECT_TRUE(items.Down("Graticule20SpdBtn"));
    EXPECT_FALSE(items.Down("GraticuleAutoSpdBtn"));
    EXPECT_TRUE(items.Down("CurPosSpdBtn"));
    EXPECT_TRUE(items.Down("CurPosDDMSpdBtn"));
    EXPECT_TRUE(items.Enabled("CurPosOverlay"));
    EXPECT_EQ(items.Caption("DiscreteGradation"), "&Discrete Gradation [250m]");
}

// Setting one series clears the other, so at most one is on. The switch is tried in both
// directions because each setter has to do its own clearing.
TEST_F(MenuFixture, SheetSeriesExcludeEachOther)
{
    tChartObj c(file.path);
    EXPECT_FALSE(c.IsTORVA() || c.IsIBCM());
    c.SetTORVA();
    c.SetIBCM();
    EXPECT_FALSE(c.IsTORVA());
    EXPECT_TRUE(c.IsIBCM());
    c.SetTORVA();
    EXPECT_TRUE(c.IsTORVA());
    EXPECT_FALSE(c.IsIBCM());
}

// Gives chart a values that differ from b's, then checks field by field which ones cross over. The
// split runs inside single records too: an ice entry passes on its colour but not its visibility,
// a depth item its enabled flag but not its colour, while the graticule passes on both.
TEST_F(MenuFixture, AssignCopiesTheSettingsButNotTheUsersOwnOnes)
{
    tChartObj a(file.path), b(file.path);
    // West 170 to east -170 crosses the 180° meridian. Current keeps -170 as given, while GetEast
    // returns -170 + 360 = 190, so that east stays greater than west.
    a.Area = std::make_unique<tAreaDefObj>(170, -10, -170, 10);
    b.Area = std::make_unique<tAreaDefObj>(0, 0, 0, 0);
    a.DiscreteBand = 500;
    b.DiscreteBand = 250;
    a.CursorFormat = "DDM";
    a.Projection = 5;
    a.Graticule = {};
    a.Graticule.Colour = 0xC0C0C0;
    a.Graticule.Visible = 1;
    a.Ice[3].Colour = 0xFF;
    a.Ice[3].Visible = 1;
    a.Land.Visible = 1;
    a.UserData[2].Visible = 1;
    a.Cursor = 0xFF00;
    a.FeatureType[47] = 1;
    a.Depths->Items[2].Enabled = 1;
    a.Depths->Items[2].Colour = 0xABCDEF;
    a.TracklineWarningShown = 0;
    a.SetIBCM();

    b.Assign(a);
    EXPECT_EQ(b.DiscreteBand, 250);
    EXPECT_EQ(b.CursorFormat, "DDM");
    EXPECT_EQ(b.Projection, 5);
    EXPECT_EQ(b.Graticule.Colour, 0xC0C0C0u);
    EXPECT_EQ(b.Graticule.Visible, 1);
    EXPECT_EQ(b.Ice[3].Colour, 0xFFu);
    EXPECT_EQ(b.Ice[3].Visible, 0);
    EXPECT_EQ(b.Land.Visible, 0);
    EXPECT_EQ(b.UserData[2].Visible, 0);
    EXPECT_EQ(b.Cursor, 0u);
    EXPECT_EQ(b.FeatureType[47], 1);
    EXPECT_EQ(b.Depths->Items[2].Enabled, 1);
    EXPECT_EQ(b.Depths->Items[2].Colour, 0u);
    EXPECT_EQ(b.TracklineWarningShown, 1);
    EXPECT_TRUE(b.IsIBCM());
    // The area across 180° comes back with its stored east bound.
    EXPECT_EQ(b.Area->Current->West, 170);
    EXPECT_EQ(b.Area->Current->East, -170);
    EXPECT_EQ(b.Area->GetEast(), 190);
    EXPECT_EQ(b.Area->GetNorth(), 10);

    // The menus follow b's own band of 250, which Assign left alone, and not the 500 of the chart
    // copied from.
    b.UpdateMenus();
    EXPECT_EQ(items.Caption("DiscreteGradation"), "&Discrete Gradation [250m]");

    // Without an area on either side the rest is still copied.
    tChartObj c(file.path);
    // Here a has an area and c has none, so Assign must not rely on the target's area being there.
    c.Assign(a);
    EXPECT_EQ(c.Projection, 5);
}

// An area is given no chart when it is made, so Push looks at the projection of CurrentChart. With
// projection 3 a north bound of 95 is kept; with projection 1 the same call cuts it to 90.
TEST_F(MenuFixture, PushFollowsThePolarProjectionOfTheCurrentChart)
{
    tChartObj c(file.path);
    c.Projection = 3;
    CurrentChart = &c;
    c.Area = std::make_unique<tAreaDefObj>(-180, -90, 180, 90);
    c.Area->Push(10, 20, 30, 95);
    EXPECT_EQ(c.Area->GetNorth(), 95);
    c.Projection = 1;
    c.Area->Push(10, 20, 30, 95);
    EXPECT_EQ(c.Area->GetNorth(), 90);
    // The chart is a local, so the global pointer must not outlive it.
    CurrentChart = nullptr;
}

// Pins the order of the trace: the depth table is made before the chart reports its own creation,
// and on the way out the chart reports first, then the depth table, then the area and its list.
TEST_F(MenuFixture, TraceShowsCreationAndDestruction)
{
    test::MessageRecorder rec;
    DebugMode = true;
    {
        // The inner scope ends the chart's life while DebugMode is still on; otherwise the four
        // Destroy messages would not be recorded.
        tChartObj c(file.path);
        c.Area = std::make_unique<tAreaDefObj>(0, 0, 1, 1);
    }
    DebugMode = false;
    const std::vector<std::string> want = {
        "tVectorDepthObj.Create", "tChartObj.Create",        "tAreaDefObj.Create",
        "tAreaListObj.Create",    "tChartObj.Destroy",       "tVectorDepthObj.Destroy",
        "tAreaDefObj.Destroy",    "tAreaListObj.Destroy"};
    EXPECT_EQ(rec.Texts, want);
}

// The two-argument SetColours collects its input itself: coastline, banding and unselected colour
// from CurrentChart, two switches from the menu items, and the greatest depth from GridMaxDepth.
// UpdateMenus is not called here, so the ticks are set by hand.
TEST_F(MenuFixture, SetColoursReadsTheChartTheMenusAndTheGrid)
{
    tChartObj c(file.path);
    CurrentChart = &c;
    c.Coastline = 0x0000FF;
    c.Unselected.Colour = 0xC0C0C0;
    c.DiscreteGradation = 1;
    c.DiscreteBand = 300;
    bool askedInView = false;
    // The hook records whether it was asked for the depth in view, which is what the
    // LocalColourRange1 tick selects. It captures a local by reference and so is reset at the end
    // of the test.
    GridMaxDepth = [&](bool InView) {
        askedInView = InView;
        return uint16_t(3000);
    };
    items.SetChecked("LocalColourRange1", true);
    items.SetChecked("Unselected1", true);
    c.Depths->SetColours(0, false);
    EXPECT_TRUE(askedInView);
    EXPECT_EQ(c.Depths->Items[0].Colour, 0x0000FFu);
    uint8_t r = 0, g = 0, b = 0;
    // Colour scheme 0 in SetColours matches hue 1 here. With a band of 300, 200 / 300 is 0 in
    // whole numbers, so the depth is coloured as 0 m, which is white.
    tVectorDepthObj::HueColour(0, 3000, false, 1, r, g, b); // 200 m banded down to 0
    EXPECT_EQ(c.Depths->Items[1].Colour, RGBColour(r, g, b));
    EXPECT_EQ(c.Depths->Items[1].Colour, 0xFFFFFFu);
    EXPECT_EQ(c.Depths->Items[2].Colour, 0xC0C0C0u); // 1000 m is not enabled
    GridMaxDepth = nullptr;
    CurrentChart = nullptr;
}
