// The program started on the demo data, on a desktop: its splash, whose opacity the
// window manager reports, fades in to full while the program starts and fades out at
// the main window's first activation, before the chart dialog opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "AtlasProcess.h"
#include "XDesktop.h"

namespace torva::test {
namespace {

// What the window manager reported while the program started, until its chart dialog
// showed.
struct StartUp {
    std::vector<uint32_t> SplashOpacities; // each change once
    bool DialogShown = false;
    bool SplashShownWithTheDialog = false;
};

StartUp WatchStartUp(const XDesktop& Desktop, AtlasProcess& Atlas)
{
    StartUp seen;
    Atlas.WatchUntil([&] {
        std::optional<XDesktop::Window> splash;
        for (const XDesktop::Window w : Desktop.Clients()) {
            if (Desktop.HasType(w, "SPLASH"))
                splash = w;
            else if (Desktop.Title(w).find("Chart Definition Dialog") != std::string::npos)
                seen.DialogShown = true;
        }
        if (splash) {
            const std::optional<uint32_t> opacity = Desktop.Opacity(*splash);
            if (opacity && (seen.SplashOpacities.empty() || seen.SplashOpacities.back() != *opacity))
                seen.SplashOpacities.push_back(*opacity);
        }
        seen.SplashShownWithTheDialog = seen.DialogShown && splash.has_value();
        return seen.DialogShown;
    });
    return seen;
}

TEST(OnADesktopAtStartUp, TheSplashFadesInToFullAndOutAtTheFirstActivation)
{
    AtlasProcess atlas;
    ASSERT_EQ(atlas.Start(), "");
    const StartUp seen = WatchStartUp(XDesktop(), atlas);

    ASSERT_TRUE(seen.DialogShown) << "the chart dialog never showed: " << atlas.State();
    const std::vector<uint32_t>& opacity = seen.SplashOpacities;
    ASSERT_FALSE(opacity.empty()) << "no splash";
    // Alpha 254 of 255.
    const uint32_t full = 0xFEFEFEFE;
    const auto top = std::max_element(opacity.begin(), opacity.end());
    EXPECT_EQ(*top, full) << "the splash never reached full opacity";
    EXPECT_TRUE(std::is_sorted(opacity.begin(), top + 1)) << "the fade-in";
    EXPECT_TRUE(std::is_sorted(top, opacity.end(), std::greater<>())) << "the fade-out";
    EXPECT_TRUE(std::any_of(top + 1, opacity.end(), [&](uint32_t o) { return o > 0 && o < full; }))
        << "no fade-out was seen";
    EXPECT_FALSE(seen.SplashShownWithTheDialog) << "the splash was still there when the chart dialog showed";
}

} // namespace
} // namespace torva::test
