// A window's stored place on a smaller screen: a window that fits the work area lies
// on it, at its stored place where that is on the work area.
#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

#include "core/OnWorkArea.h"
#include "platform/ScreenPlace.h"
#include "support/StandardScreen.h"

using namespace torva;

namespace {

// A window's outer frame and the top-left corner it should end up with.
struct PlaceCase {
    const char* Name;
    QRect Frame;
    QPoint Expected;
};

TEST(OnWorkArea, AStoredPlaceComesOntoTheWorkArea)
{
    // A laptop's 1024 x 768 with a task bar of 30 at the top.
    const QRect area(0, 30, 1024, 738);
    // The area ends at x = 1024 and y = 30 + 738 = 768. A window 400 wide can start no further
    // right than 1024 - 400 = 624, and one 300 high no lower than 768 - 300 = 468. One that is too
    // big in a direction starts at the left or top edge of the area instead.
    const PlaceCase cases[] = {
        {"fits", {100, 200, 400, 300}, {100, 200}},
        {"fits into the corners", {624, 468, 400, 300}, {624, 468}},
        {"fits at the top-left corner", {0, 30, 1024, 738}, {0, 30}},
        {"past the right edge", {871, 130, 400, 300}, {624, 130}},
        {"past the bottom", {100, 700, 400, 300}, {100, 468}},
        {"past the right and the bottom", {1100, 900, 200, 150}, {824, 618}},
        {"wholly to the right and below", {1400, 1000, 300, 200}, {724, 568}},
        {"left of and above the work area", {-500, -20, 300, 200}, {0, 30}},
        {"under the task bar", {200, 10, 300, 200}, {200, 30}},
        {"wider than the work area", {300, 100, 1300, 200}, {0, 100}},
        {"taller than the work area", {300, 500, 200, 900}, {300, 30}},
        {"bigger than the work area", {500, 400, 1600, 1200}, {0, 30}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(PlaceOnWorkArea(c.Frame, area), c.Expected) << c.Name;
}

TEST(OnWorkArea, AWindowOpensOnTheWorkAreaWithItsFrame)
{
    // 800 x 600 with a dialog frame of 3 and a caption of 19: the frame adds 6 x 25.
    test::StandardScreen screen(800, 600);
    struct WindowCase {
        const char* Name;
        QPoint Stored;
        QSize Client;
        QPoint Expected;
    };
    // A client of 294 x 200 has a frame of 300 x 225, so the last place that fits is 800 - 300 =
    // 500 and 600 - 225 = 375. The bigger window goes to the corner, and its size is not cut down.
    const WindowCase cases[] = {
        {"fits exactly", {500, 375}, {294, 200}, {500, 375}},
        {"partly off", {600, 500}, {294, 200}, {500, 375}},
        {"wholly off", {1200, 900}, {294, 200}, {500, 375}},
        {"bigger", {100, 100}, {900, 700}, {0, 0}},
    };
    for (const WindowCase& c : cases) {
        QWidget window;
        window.move(c.Stored);
        window.resize(c.Client);
        KeepOnWorkArea(window);
        EXPECT_EQ(window.pos(), c.Expected) << c.Name;
        EXPECT_EQ(window.size(), c.Client) << c.Name;
    }
}

TEST(OnWorkArea, AWindowOffEveryMonitorComesOntoTheOneItOverlapsMost)
{
    // Two monitors of 1600 x 1200 side by side, the right one the primary (listed
    // first), a main window 80 high across the top of the left one.
    const std::vector<QRect> monitors{{1600, 0, 1600, 1200}, {0, 0, 1600, 1200}};
    const QRect main(0, 0, 1600, 80);
    // The monitor with the largest overlap wins: at x = 1200 a width of 700 has 400 pixels on the
    // left monitor and 300 on the right, so the window moves to 1600 - 700 = 900. With no overlap
    // at all the first in the list is taken. The main window matters only when a window has to
    // come down from above: one 500 high stops at 80, but one of 1150 does not fit in the 1120
    // left and goes to 0.
    const PlaceCase cases[] = {
        {"on the primary", {1900, 60, 700, 500}, {1900, 60}},
        {"on the other monitor", {300, 100, 700, 500}, {300, 100}},
        {"on the other monitor over the main window", {300, 20, 700, 500}, {300, 20}},
        {"astride, mostly on the primary", {1500, 100, 700, 500}, {1600, 100}},
        {"astride, mostly on the other", {1200, 100, 700, 500}, {900, 100}},
        {"past the primary's right edge", {2900, 100, 700, 500}, {2500, 100}},
        {"partly above the other monitor: below the main window", {300, -300, 700, 500}, {300, 80}},
        {"above the primary: no main window there", {2000, -300, 700, 500}, {2000, 0}},
        {"off both to the left", {-1500, 100, 700, 500}, {1600, 100}},
        {"off both below", {100, 1300, 700, 500}, {1600, 700}},
        {"taller than the room below the main window", {300, -300, 700, 1150}, {300, 0}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(PlaceOnMonitors(c.Frame, monitors, main), c.Expected) << c.Name;
    // With nothing to place it on, the window keeps its stored place.
    EXPECT_EQ(PlaceOnMonitors({-500, -20, 300, 200}, {}, main), QPoint(-500, -20)) << "no monitors";
}

TEST(OnWorkArea, AWindowBroughtOnFromTheTopLeftLiesBelowTheMainWindow)
{
    // 2560 x 1600, the main window 895 wide at the top, centred; a map
    // stored left of and above the screen.
    const std::vector<QRect> monitor{{0, 0, 2560, 1600}};
    // The main window covers x from 832 to 1727. A map 800 wide brought to x = 0 ends before it
    // and may use the top, while one 1000 wide would lie under it and goes below, to 81.
    const QRect main(832, 0, 895, 81);
    EXPECT_EQ(PlaceOnMonitors({-1500, -300, 800, 500}, monitor, main), QPoint(0, 0)) << "clear of the main window";
    EXPECT_EQ(PlaceOnMonitors({0, -300, 1000, 500}, monitor, main), QPoint(0, 81)) << "under it";
    EXPECT_EQ(PlaceOnMonitors({0, -300, 1000, 500}, monitor, {}), QPoint(0, 0)) << "its width unknown";
}

TEST(OnWorkArea, TheRoomBelowTheMainWindow)
{
    const QRect area(0, 30, 1024, 738);
    // The main window ends at 30 + 81 = 111, which leaves 768 - 111 = 657. A height of 500 fits
    // there; 700 does not and gets the whole area back.
    EXPECT_EQ(WorkAreaBelowMainWindow(area, {0, 30, 1024, 81}, 500), QRect(0, 111, 1024, 657));
    EXPECT_EQ(WorkAreaBelowMainWindow(area, {0, 30, 1024, 81}, 700), area) << "too tall for it";
    EXPECT_EQ(WorkAreaBelowMainWindow(area, {1100, 30, 900, 81}, 500), area) << "on another monitor";
    EXPECT_EQ(WorkAreaBelowMainWindow(area, {0, 30, 0, 81}, 500), area) << "its width unknown";
}

TEST(OnWorkArea, TheRoomClearOfTheMainWindow)
{
    const QRect area(0, 30, 1024, 738);
    // The room spans the full width even beside a narrower main window. With that window at 600
    // there are 600 - 30 = 570 rows above it and 768 - 681 = 87 below, and the part above is
    // returned. A main window outside the area, or one of no width, takes nothing away.
    const struct {
        const char* Where;
        QRect Main;
        QRect Room;
    } cases[] = {
        {"at the top", {0, 30, 1024, 81}, {0, 111, 1024, 657}},
        {"at the top, narrower", {100, 30, 500, 81}, {0, 111, 1024, 657}},
        {"low down: above it", {0, 600, 1024, 81}, {0, 30, 1024, 570}},
        {"on another monitor", {1100, 30, 900, 81}, area},
        {"its width unknown", {0, 30, 0, 81}, area},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearOfMainWindow(area, c.Main), c.Room) << c.Where;
}

} // namespace
