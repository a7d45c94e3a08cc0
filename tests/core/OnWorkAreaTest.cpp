// A window's stored place on a smaller screen: a window that fits the work area lies
// on it, at its stored place where that is on the work area.
#include <gtest/gtest.h>

#include <QWidget>

#include "core/OnWorkArea.h"
#include "support/StandardScreen.h"

using namespace torva;

namespace {

struct PlaceCase {
    const char* Name;
    QRect Frame;
    QPoint Expected;
};

TEST(OnWorkArea, AStoredPlaceComesOntoTheWorkArea)
{
    // A laptop's 1024 x 768 with a task bar of 30 at the top.
    const QRect area(0, 30, 1024, 738);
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

} // namespace
