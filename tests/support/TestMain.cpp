// Test entry: a GUI application for the whole run (offscreen), and message boxes
// answered by the recording sink instead of a window.
#include <gtest/gtest.h>

#include "platform/TorvaApplication.h"
#include "support/MessageRecorder.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    torva::TorvaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    torva::test::MessageRecorder::InstallDefault();
    return RUN_ALL_TESTS();
}
