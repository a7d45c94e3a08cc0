/*
 * Checks how much room a map window can have on screen. A fixed screen supplies the work area,
 * frame and caption sizes and the main window's place, and the functions subtract these from each
 * other. The canvas fields and the map window's bounds test are checked as well.
 */
#include <gtest/gtest.h>

#include "core/uCanvas.h"
#include "core/uFullScreen.h"
#include "platform/RunError.h"
#include "support/FakeMapWindow.h"
#include "support/FixedScreen.h"

using namespace torva;
using torva::test::FixedScreen;

TEST(FullScreen, WorkAreaAndLargestMapClient)
{
    FixedScreen screen({{0, 0, 1280, 994}, 3, 3, 19}, 0, 60);
    EXPECT_EQ(WorkAreaWidth(), 1280);
    EXPECT_EQ(WorkAreaHeight(), 994);
    // A frame of 3 on each side takes 6 from the width: 1280 - 6 = 1274. The height also loses the
    // main window's 60 and the caption's 19.
    EXPECT_EQ(MaxMapClientWidth(), 1274);
    EXPECT_EQ(MaxMapClientHeight(), 994 - 60 - 6 - 19);
}

TEST(FullScreen, TaskBarAtTheTopIsSubtractedOnce)
{
    // The main window sits at the work area's top, below a 40-pixel task bar.
    FixedScreen screen({{0, 40, 1280, 1024}, 3, 3, 19}, 40, 60);
    // The rectangle is given by its edges, so the height is 1024 - 40 = 984.
    EXPECT_EQ(WorkAreaHeight(), 984);
    EXPECT_EQ(MaxMapClientHeight(), 1024 - 40 - 60 - 6 - 19);
}

TEST(FullScreen, ValuesOutside16BitsRaise)
{
    FixedScreen screen({{-10, 0, 4, 20}, 3, 3, 19}, 0, 0);
    // A left edge of -10 does not fit an unsigned 16-bit value, yet the width 4 - (-10) - 6 = 8
    // does. Only the result is checked, not the steps on the way.
    EXPECT_THROW(WorkAreaLeft(), ERangeError);
    EXPECT_EQ(MaxMapClientWidth(), 8);
    screen.Metrics.DialogFrameX = 100;
    EXPECT_THROW(MaxMapClientWidth(), ERangeError);
    // 20 - 6 - 19 = -5 is below zero.
    EXPECT_THROW(MaxMapClientHeight(), ERangeError);
}

// Two monitors: the primary 1600 x 1200 with the main window at its top, a portrait one
// 1200 x 1600 right of it. A map is sized for the monitor its stored frame lies on.
TEST(FullScreen, AMapIsSizedForTheMonitorItOpensOn)
{
    const QRect primary(0, 0, 1600, 1200);
    const QRect portrait(1600, 0, 1200, 1600);
    FixedScreen screen({{0, 0, 1600, 1200}, 3, 3, 19, {primary, portrait}}, 0, 81);
    screen.FrameValue = QRect(352, 0, 897, 81);
    test::FakeMapWindow map(10, 10);
    // The frame and caption take 6 and 25 everywhere, but the main window's 81 comes off only on
    // the primary, where that window lies. The frame at x = 1500 has 100 pixels on the primary and
    // 700 on the portrait monitor, so the latter is chosen.
    const struct {
        const char* Where;
        QRect Stored;
        QRect Area;
        int Width;
        int Height;
    } cases[] = {
        {"on the primary", {0, 81, 1600, 900}, primary, 1594, 1200 - 81 - 25},
        {"on the portrait one", {1700, 100, 800, 600}, portrait, 1194, 1600 - 25},
        {"mostly on the portrait one", {1500, 100, 800, 600}, portrait, 1194, 1600 - 25},
        {"on neither: the primary", {-5000, -300, 800, 600}, primary, 1594, 1200 - 81 - 25},
        {"none stored: the main window's", {}, primary, 1594, 1200 - 81 - 25},
    };
    for (const auto& c : cases) {
        map.Stored = c.Stored;
        const QRect area = MapWorkArea();
        EXPECT_EQ(area, c.Area) << c.Where;
        EXPECT_EQ(MaxMapClientWidth(area), c.Width) << c.Where;
        EXPECT_EQ(MaxMapClientHeight(area), c.Height) << c.Where;
    }
}

TEST(FullScreen, QtScreenGivesAWorkArea)
{
    // An empty source goes back to the real screen, whose size varies, so only positive values can
    // be expected.
    SetScreenMetricsSource({});
    RefreshWorkArea();
    EXPECT_GT(WorkAreaWidth(), 0);
    EXPECT_GT(WorkAreaHeight(), 0);
}

TEST(CanvasClass, SixteenBitFieldsAreChecked)
{
    tCanvasClass t;
    t.SetWidth(65535);
    EXPECT_EQ(t.GetWidth(), 65535);
    EXPECT_THROW(t.SetWidth(65536), ERangeError);
    EXPECT_THROW(t.SetXOffset(-1), ERangeError);
}

TEST(MapWindow, InsideMapCoversTheDrawingTarget)
{
    EXPECT_EQ(MapWindow(), nullptr);
    test::FakeMapWindow map(40, 30);
    ASSERT_EQ(MapWindow(), &map);
    // The far edges are outside: a width of 40 covers 0 to 39.
    const struct { int X, Y; bool Inside; } cases[] = {
        {0, 0, true}, {39, 29, true}, {40, 0, false}, {0, 30, false}, {-1, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(map.InsideMap(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
    EXPECT_FALSE(map.Printing());
}
