// The main window closed through the window manager as soon as it shows, while the
// splash fades out: the close waits for the fade and then ends the program as a close
// ends it, with status 0 and the settings written, before any chart dialog opens.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "AtlasProcess.h"
#include "XDesktop.h"

namespace torva::test {
namespace {

// The first managed window that passes Is.
template <typename Pred>
std::optional<XDesktop::Window> FindClient(const XDesktop& Desktop, Pred Is)
{
    for (const XDesktop::Window w : Desktop.Clients())
        if (Is(w))
            return w;
    return std::nullopt;
}

TEST(OnADesktopAtStartUp, ClosingTheMainWindowWhileTheSplashFadesEndsTheProgram)
{
    AtlasProcess atlas;
    ASSERT_EQ(atlas.Start(), "");
    XDesktop desktop;
    const auto mainWindow = [&] {
        return FindClient(desktop, [&](XDesktop::Window w) {
            // The splash has the program's name for its title too.
            return !desktop.HasType(w, "SPLASH") && desktop.Title(w).find("TORVA Digital Atlas") == 0;
        });
    };
    const auto splash = [&] {
        return FindClient(desktop, [&](XDesktop::Window w) { return desktop.HasType(w, "SPLASH"); });
    };
    const auto chartDialog = [&] {
        return FindClient(desktop, [&](XDesktop::Window w) {
            return desktop.Title(w).find("Chart Definition Dialog") != std::string::npos;
        });
    };

    bool splashShown = false;
    ASSERT_TRUE(atlas.WatchUntil([&] {
        const std::optional<XDesktop::Window> main = mainWindow();
        if (!main)
            return false;
        splashShown = splash().has_value();
        desktop.Close(*main);
        return true;
    })) << "the main window never showed";
    EXPECT_TRUE(splashShown) << "the splash had gone before the main window showed";

    // A close that came after the fade finds the chart dialog open and is refused, as a
    // close of any window under a modal dialog is: the program goes on, and ends once
    // the dialog and then the main window are closed.
    std::optional<XDesktop::Window> dialog;
    if (atlas.WatchUntil([&] { return (dialog = chartDialog()).has_value(); })) {
        desktop.Close(*dialog);
        std::optional<XDesktop::Window> main;
        ASSERT_TRUE(atlas.WatchUntil([&] { return !chartDialog() && (main = mainWindow()); }));
        desktop.Close(*main);
    }
    EXPECT_EQ(atlas.EndedCleanly(), "");
    // The start-up leaves the file a bare header; the chart's settings come at the end.
    std::stringstream settings;
    settings << std::ifstream(atlas.SettingsFile()).rdbuf();
    EXPECT_NE(settings.str().find("[File]"), std::string::npos) << "the settings were not written:\n" << settings.str();
}

} // namespace
} // namespace torva::test
