// Test entry: a GUI application for the whole run (offscreen), and message boxes
// answered by the recording sink instead of a window; settings in a temporary file,
// never the user's own.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Settings.h"
#include "platform/TorvaApplication.h"
#include "support/MessageRecorder.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    torva::TorvaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    torva::test::MessageRecorder::InstallDefault();
    QTemporaryDir settingsDir;
    torva::SetSettingsFile(settingsDir.filePath("settings.ini").toStdString());
    return RUN_ALL_TESTS();
}
