// Test entry: a GUI application for the whole run (offscreen), and message boxes
// answered by the recording sink instead of a window; settings in a temporary file,
// never the user's own; an empty program directory, never the one beside the programs.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TorvaApplication.h"
#include "support/MessageRecorder.h"
#include "support/TestProgramDirectory.h"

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
