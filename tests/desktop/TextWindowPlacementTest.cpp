// The text window on a desktop comes back where it was left: its frame's outer edge, as
// the window manager places it, over three openings, also after the user moved it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <optional>

#include "OnADesktop.h"
#include "mapview/uMemoFrm.h"
#include "platform/Settings.h"

namespace torva::test {
namespace {

TEST_F(OnADesktop, TheTextWindowOpensWhereItWasLeft)
{
    // A text longer than the window: the window makes room for a scroll bar as it opens.
    WriteExportFormats(300);

    // Info > first item opens it; the window manager's close box closes it. The window
    // manager's frame, once the window knows of it as a user's window does before a close.
    const auto placed = [this] {
        const std::optional<QRect> frame = desktop_.Frame(Id(MemoFrm));
        return frame.has_value() && MemoFrm->frameGeometry() == *frame;
    };
    const auto openFrame = [&]() -> std::optional<QRect> {
        EXPECT_TRUE(menu_->Click({"Info1", "DAEF1"}));
        if (const auto opened = Settled([&] { return MemoFrm != nullptr && placed(); }); !opened) {
            ADD_FAILURE() << "the text window opened and placed: " << opened.message();
            return std::nullopt;
        }
        return desktop_.Frame(Id(MemoFrm));
    };
    const auto close = [this] {
        desktop_.Close(Id(MemoFrm));
        const bool closed = QTest::qWaitFor([] { return MemoFrm == nullptr; }, time_.StepMs());
        EXPECT_TRUE(closed) << "the text window closed by the close box; " << Seen();
        return closed;
    };

    const std::optional<QRect> first = openFrame();
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(close());
    for (int opening = 2; opening <= 4; ++opening) {
        EXPECT_EQ(openFrame(), first) << "opening " << opening;
        ASSERT_TRUE(close());
    }

    // Moved by the user, it stays where it was put: a place where the window, which
    // reaches down to the work area's foot, lies wholly on the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint put(area.left() + (area.width() - first->width()) / 2, first->top() / 2);
    ASSERT_TRUE(area.contains(QRect(put, first->size())));
    openFrame();
    desktop_.MoveFrame(Id(MemoFrm), put);
    ASSERT_TRUE(Settled([&] { return placed() && MemoFrm->frameGeometry().topLeft() == put; }));
    ASSERT_TRUE(close());
    for (int opening = 1; opening <= 3; ++opening) {
        const std::optional<QRect> frame = openFrame();
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->topLeft(), put) << "opening " << opening << " after the move";
        EXPECT_EQ(frame->size(), first->size()) << "opening " << opening << " after the move";
        ASSERT_TRUE(close());
    }
    // The stored place is the outer edge.
    EXPECT_EQ(Settings().Read("Window", "MemoXPos"), std::to_string(put.x()));
    EXPECT_EQ(Settings().Read("Window", "MemoYPos"), std::to_string(put.y()));
}

} // namespace
} // namespace torva::test
