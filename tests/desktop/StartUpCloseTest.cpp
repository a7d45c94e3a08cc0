// The main window closed through the window manager at moments of the start-up. The
// program is stopped at the moment, the close sent, and the program let go on: it meets
// the close as the next thing it handles.
// - While the splash fades out: the close waits for the fade and then ends the program
//   as a close ends it, with status 0 and the settings written, before any chart
//   dialog opens.
// - Once the splash has gone (the first chart dialog being built, its palettes drawn)
//   and with that dialog up: the close is refused; the program goes on, and ends once
//   the dialog and then the main window are closed.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "AtlasProcess.h"
#include "XDesktop.h"

namespace torva::test {
namespace {

using Window = XDesktop::Window;

// The first managed window that passes Is.
template <typename Pred>
std::optional<Window> FindClient(const XDesktop& Desktop, Pred Is)
{
    for (const Window w : Desktop.Clients())
        if (Is(w))
            return w;
    return std::nullopt;
}

// The program's windows as the window manager lists them.
struct tStartingProgram {
    const XDesktop& Desktop;

    std::optional<Window> MainWindow() const
    {
        return FindClient(Desktop, [&](Window w) {
            // The splash has the program's name for its title too.
            return !Desktop.HasType(w, "SPLASH") && Desktop.Title(w).find("TORVA Digital Atlas") == 0;
        });
    }
    std::optional<Window> Splash() const
    {
        return FindClient(Desktop, [&](Window w) { return Desktop.HasType(w, "SPLASH"); });
    }
    std::optional<Window> ChartDialog() const
    {
        return FindClient(Desktop, [&](Window w) {
            return Desktop.Title(w).find("Chart Definition Dialog") != std::string::npos;
        });
    }
    // The splash is up and less than three quarters of its fade-out have passed: the
    // program handles events many more times before the fade ends.
    bool SplashWellUp() const
    {
        const std::optional<Window> splash = Splash();
        if (!splash)
            return false;
        const std::optional<uint32_t> opacity = Desktop.Opacity(*splash);
        return !opacity || *opacity >= 0x40000000u;
    }
};

struct tCloseMoment {
    const char* Name;
    // The moment has come (the main window is shown at all of them).
    std::function<bool(const tStartingProgram&)> Reached;
    // The close ends the start-up (else it is refused).
    bool EndsTheProgram;
};

class StartUpClose : public ::testing::TestWithParam<tCloseMoment> {};

TEST_P(StartUpClose, EndsTheProgramCleanlyOrIsRefused)
{
    const tCloseMoment& moment = GetParam();
    AtlasProcess atlas;
    ASSERT_EQ(atlas.Start(), "");
    XDesktop desktop;
    const tStartingProgram program{desktop};

    std::optional<Window> main;
    ASSERT_TRUE(atlas.WatchUntil([&] { return (main = program.MainWindow()) && moment.Reached(program); }))
        << "the moment " << moment.Name << " did not come: " << atlas.State();
    atlas.Pause();
    const bool splashWellUp = program.SplashWellUp();
    desktop.Close(*main);
    // The window manager has passed the close on to the program.
    ASSERT_TRUE(desktop.SyncWithWindowManager());
    atlas.Resume();

    if (moment.EndsTheProgram) {
        ASSERT_TRUE(splashWellUp) << "the close did not come while the splash was up";
        // The close was held while the splash was up, and done at its end.
        EXPECT_FALSE(atlas.WatchUntil([&] { return program.ChartDialog().has_value(); }))
            << "the chart dialog opened after a close " << moment.Name << "; " << atlas.State();
    } else {
        std::optional<Window> dialog;
        ASSERT_TRUE(atlas.WatchUntil([&] { return (dialog = program.ChartDialog()).has_value(); }))
            << "the program ended (or went no further) after a close " << moment.Name << "\n"
            << atlas.EndedCleanly();
        desktop.Close(*dialog);
        ASSERT_TRUE(atlas.WatchUntil([&] { return !program.ChartDialog() && (main = program.MainWindow()); }))
            << "the chart dialog closed by its close box, the main window left: " << atlas.State();
        desktop.Close(*main);
    }
    EXPECT_EQ(atlas.EndedCleanly(), "") << "after a close " << moment.Name;
    // The start-up leaves the file a bare header; the chart's settings come at the end.
    std::stringstream settings;
    settings << std::ifstream(atlas.SettingsFile()).rdbuf();
    EXPECT_NE(settings.str().find("[File]"), std::string::npos) << "the settings were not written:\n" << settings.str();
}

INSTANTIATE_TEST_SUITE_P(
    OnADesktopAtStartUp, StartUpClose,
    ::testing::Values(
        tCloseMoment{"while the splash fades", [](const tStartingProgram&) { return true; }, true},
        tCloseMoment{"once the splash has gone", [](const tStartingProgram& p) { return !p.Splash(); }, false},
        tCloseMoment{"with the chart dialog up", [](const tStartingProgram& p) { return p.ChartDialog().has_value(); },
                     false}),
    [](const ::testing::TestParamInfo<tCloseMoment>& info) {
        std::string name;
        for (const char* c = info.param.Name; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

} // namespace
} // namespace torva::test
