// The key and the profile window stay above the map on a desktop: after a redraw, after
// a click on the map and after the map is activated, as the window manager stacks them;
// and they stay minimised with the map through a redraw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "OnADesktop.h"
#include "mapview/KeyDock.h"
#include "mapview/frmProfile.h"
#include "mapview/uProfile.h"

namespace torva::test {
namespace {

TEST_F(OnADesktop, TheKeyStaysAboveItsMap)
{
    if (KeyDockFrm == nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    }
    const auto keyAboveMap = [this] { return KeyDockFrm && desktop_.StackedAbove(Id(KeyDockFrm), Id(MapFrm)); };
    ASSERT_TRUE(Settled(keyAboveMap)) << "the key as it opened";

    // Display > Graticule redraws the map, and the key with it.
    const TKeyDockFrm* before = KeyDockFrm;
    ASSERT_TRUE(menu_->Click({"Display1", "DisplayGraticule"}));
    ASSERT_NE(KeyDockFrm, before);
    EXPECT_TRUE(Settled(keyAboveMap)) << "after a redraw";

    // A click on the map raises the map.
    ASSERT_TRUE(ClickOn(*MapFrm, Within(*MapFrm, 0.25, 0.5)));
    EXPECT_TRUE(Settled([&] { return desktop_.Active() == Id(MapFrm) && keyAboveMap(); }))
        << "after a click on the map";

    // The main window in front, then the map activated again.
    desktop_.Activate(Id(window_.get()));
    ASSERT_TRUE(Settled([&] { return desktop_.Active() == Id(window_.get()); }));
    desktop_.Activate(Id(MapFrm));
    EXPECT_TRUE(Settled([&] { return desktop_.Active() == Id(MapFrm) && keyAboveMap(); }))
        << "after the map was activated";
}

TEST_F(OnADesktop, TheProfileWindowStaysAboveTheMapWhileItsLineIsDrawn)
{
    ASSERT_TRUE(menu_->Click({"Map1", "Profile1"}));
    ASSERT_NE(ProfileFrm, nullptr);
    const auto profileAboveMap = [this] { return ProfileFrm && desktop_.StackedAbove(Id(ProfileFrm), Id(MapFrm)); };
    ASSERT_TRUE(Settled(profileAboveMap)) << "the profile window as it opened";

    // The line's first click activates and raises the map; the second draws a section.
    const QPoint vertices[] = {Within(*MapFrm, 0.15, 0.9), Within(*MapFrm, 0.4, 0.85)};
    for (int count = 1; count <= 2; ++count) {
        ASSERT_TRUE(ClickOn(*MapFrm, vertices[count - 1]));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ProfileLine != nullptr && ProfileLine->Count >= count; },
                                    time_.StepMs()))
            << "vertex " << count << " of the profile line drawn by a click; " << Seen();
        EXPECT_TRUE(Settled([&] { return desktop_.Active() == Id(MapFrm) && profileAboveMap(); }))
            << "after vertex " << count;
    }

    // A redraw hides the map and shows it again.
    ASSERT_TRUE(menu_->Click({"Display1", "DisplayGraticule"}));
    EXPECT_TRUE(Settled(profileAboveMap)) << "after a redraw";
    EXPECT_TRUE(ProfileFrm->isVisible());
}

TEST_F(OnADesktop, TheKeyAndTheProfileWindowAreMinimisedAndRestoredWithTheMap)
{
    if (KeyDockFrm == nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    }
    ASSERT_TRUE(menu_->Click({"Map1", "Profile1"}));
    ASSERT_NE(ProfileFrm, nullptr);
    const auto aboveMap = [this](const QWidget* Window) {
        return Window != nullptr && desktop_.StackedAbove(Id(Window), Id(MapFrm));
    };
    const auto allShownAboveMap = [&] {
        return desktop_.Shown(Id(MapFrm)) && desktop_.Shown(Id(KeyDockFrm)) && desktop_.Shown(Id(ProfileFrm)) &&
               aboveMap(KeyDockFrm) && aboveMap(ProfileFrm);
    };
    const auto seen = [&] {
        std::string text;
        for (const QWidget* window : {static_cast<const QWidget*>(MapFrm), static_cast<const QWidget*>(KeyDockFrm),
                                      static_cast<const QWidget*>(ProfileFrm)})
            text += "\n" + window->objectName().toStdString() + (desktop_.Shown(Id(window)) ? " shown" : " not shown") +
                    (window != MapFrm && !aboveMap(window) ? ", not above the map" : "") +
                    (window->isVisible() ? "" : ", hidden") + (window->isMinimized() ? ", minimised" : "");
        return text;
    };
    ASSERT_TRUE(Settled(allShownAboveMap)) << "as they opened" << seen();

    const auto noneShown = [&] {
        return !desktop_.Shown(Id(MapFrm)) && !desktop_.Shown(Id(KeyDockFrm)) && !desktop_.Shown(Id(ProfileFrm));
    };

    // The map minimised by the user, and then the key, which takes its map along.
    // (A redraw makes a new key window.)
    const std::pair<const char*, std::function<const QWidget*()>> minimisedWindows[] = {
        {"the map", [] { return MapFrm; }}, {"the key", [] { return KeyDockFrm; }}};
    for (const auto& [minimised, window] : minimisedWindows) {
        desktop_.Minimise(Id(window()));
        EXPECT_TRUE(Settled(noneShown)) << minimised << " minimised";

        // Display > Graticule from the main window redraws the minimised map: the map,
        // its new key and the profile window stay off the screen.
        ASSERT_TRUE(menu_->Click({"Display1", "DisplayGraticule"}));
        EXPECT_TRUE(Settled([&] { return !MapFrm->Redrawing && KeyDockFrm != nullptr && noneShown(); }))
            << "a redraw while " << minimised << " was minimised" << seen();

        // Restored from a pager or a window list.
        desktop_.Activate(Id(MapFrm));
        EXPECT_TRUE(Settled(allShownAboveMap)) << minimised << " restored" << seen();

        // Display > Graticule redraws the map and the key, and leaves the map on the screen.
        ASSERT_TRUE(menu_->Click({"Display1", "DisplayGraticule"}));
        EXPECT_TRUE(Settled(allShownAboveMap)) << "a redraw after " << minimised << " was restored" << seen();
        EXPECT_TRUE(KeyDockFrm->isVisible() && ProfileFrm->isVisible());
    }
}

} // namespace
} // namespace torva::test
