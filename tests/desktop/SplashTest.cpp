// The program started on the demo data, on a desktop: its splash, whose opacity the
// window manager reports, fades in to full while the program starts and fades out at
// the main window's first activation, before the chart dialog opens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "XDesktop.h"
#include "tests/app/DemoTree.h"

namespace torva::test {
namespace {

namespace fs = std::filesystem;

// The program beside the demo data, in a folder of its own.
void MakeProgramFolder(const fs::path& Folder, const fs::path& Demo)
{
    const fs::path program = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "torva-atlas";
    std::error_code linked;
    fs::create_hard_link(program, Folder / "torva-atlas", linked);
    if (linked)
        fs::copy_file(program, Folder / "torva-atlas");
    for (const char* data : {"Grid", "Atlas", "ASCIIDOC"})
        fs::create_directory_symlink(Demo / data, Folder / data);
}

// What the window manager reported while the program started, until its chart dialog
// showed.
struct StartUp {
    std::vector<uint32_t> SplashOpacities; // each change once
    bool DialogShown = false;
    bool SplashShownWithTheDialog = false;
};

StartUp WatchStartUp(const XDesktop& Desktop, const QProcess& Atlas)
{
    StartUp seen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!seen.DialogShown && Atlas.state() == QProcess::Running && std::chrono::steady_clock::now() < end) {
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
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return seen;
}

TEST(OnADesktopAtStartUp, TheSplashFadesInToFullAndOutAtTheFirstActivation)
{
    const std::string demo = DemoTree();
    ASSERT_FALSE(demo.empty()) << "no demo data";
    QTemporaryDir folder, config;
    MakeProgramFolder(folder.path().toStdString(), demo);

    QProcess atlas;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path()); // settings of its own
    atlas.setProcessEnvironment(environment);
    atlas.start(folder.filePath("torva-atlas"));
    ASSERT_TRUE(atlas.waitForStarted());
    const StartUp seen = WatchStartUp(XDesktop(), atlas);
    atlas.kill();
    atlas.waitForFinished();

    ASSERT_TRUE(seen.DialogShown) << "the chart dialog never showed";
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
