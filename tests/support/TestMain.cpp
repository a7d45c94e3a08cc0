// Test entry: a GUI application for the whole run (offscreen, or for the desktop tests on
// a desktop of their own), and message boxes answered by the recording sink instead of a
// window; settings in a temporary file, never the user's own; an empty program
// directory, never the one beside the programs.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TorvaApplication.h"
#include "support/MessageRecorder.h"
#include "support/TestProgramDirectory.h"

#ifdef TORVA_TEST_ON_DESKTOP
#include <cstdio>

#include "desktop/Desktop.h"
#endif

namespace torva::test {
namespace {
std::string& EmptyProgramDirectory()
{
    static std::string dir;
    return dir;
}
} // namespace

const std::string& TestProgramDirectory()
{
    return EmptyProgramDirectory();
}

void RestoreProgramDirectory()
{
    SetProgramDirectory(TestProgramDirectory());
}

} // namespace torva::test

namespace {

int RunTests(int argc, char** argv)
{
    torva::TorvaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    torva::test::MessageRecorder::InstallDefault();
    QTemporaryDir settingsDir;
    torva::SetSettingsFile(settingsDir.filePath("settings.ini").toStdString());
    QTemporaryDir programDir;
    torva::test::EmptyProgramDirectory() = programDir.path().toStdString() + "/";
    torva::test::RestoreProgramDirectory();
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
#ifdef TORVA_TEST_ON_DESKTOP
    // On a desktop of the tests' own, which outlives the application.
    if (const std::string why = torva::test::StartDesktop(); !why.empty()) {
        std::fprintf(stderr, "No desktop for the tests: %s\n", why.c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const int result = RunTests(argc, argv);
    torva::test::StopDesktop();
    return result;
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunTests(argc, argv);
#endif
}
