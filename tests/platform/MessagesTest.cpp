#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/Messages.h"
#include "platform/RunError.h"
#include "platform/TorvaApplication.h"
#include "support/MessageRecorder.h"

using namespace torva;

TEST(Messages, RecorderAnswersAndRecords)
{
    test::MessageRecorder recorder(mbNo);
    ShowMessage("first");
    EXPECT_EQ(MessageDlg("second", TMsgDlgType::mtConfirmation, mbYes | mbNo), mbNo);
    EXPECT_EQ(recorder.Texts, (std::vector<std::string>{"first", "second"}));
}

TEST(Messages, TerminateShowsMessageThenRaises)
{
    test::MessageRecorder recorder;
    EXPECT_THROW(TerminateProgram("Feature file missing : x"), EProgramEnd);
    ASSERT_EQ(recorder.Texts.size(), 1u);
    EXPECT_EQ(recorder.Texts[0], "Feature file missing : x");
}

TEST(Messages, RunErrorInEventHandlerIsReportedAndLoopGoesOn)
{
    test::MessageRecorder recorder;
    bool later = false;
    QTimer::singleShot(0, [] { throw ERangeError(); });
    QTimer::singleShot(0, [&] { later = true; });
    for (int i = 0; i < 5 && !later; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(later);
    ASSERT_EQ(recorder.Texts.size(), 1u);
    EXPECT_EQ(recorder.Texts[0], "Range check error");
}

// A failure met twice in one action is shown once, though the program waits for the
// answer to its message box meanwhile; after the program has waited for the user,
// the next action shows it again.
TEST(Messages, AFailureMetAgainInOneActionIsShownOnce)
{
    test::MessageRecorder recorder;
    const auto wait = [] {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // The box waits in an event loop of its own.
    const MessageSink recording = SetMessageSink([&](const MessageRequest& request) {
        wait();
        return recording(request);
    });
    const auto action = [] {
        for (int attempt = 0; attempt < 2; ++attempt)
            RunReported([] { throw ERangeError(); });
    };
    action();
    wait(); // the user's turn
    action();
    SetMessageSink(recording);
    EXPECT_EQ(recorder.Texts, (std::vector<std::string>{"Range check error", "Range check error"}));
}
