// Windows that close while work is queued on them: the queued work finds the window
// ended and does nothing, and nothing reads a window after it has gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "ShownChartRoad.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "platform/MenuItems.h"
#include "support/ModalMessages.h"
#include "support/WindowInput.h"

namespace torva {
namespace {

class ClosingWindows : public ShownChartRoad {
protected:
    // No dialog of the program is left on the screen.
    static bool NoDialogShown()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(window) != nullptr && window->isVisible())
                return false;
        return true;
    }
};

// "abc" typed into the northern bound, then the dialog ended at once: by Cancel (a
// click, or a press held while the program runs), Escape, the close box, or Escape
// right after a click outside the area group. The dialog closes, the chart is as it
// was, and the refusal's message comes at most once, from a dialog that still lives.
TEST_F(ClosingWindows, TheChartDialogEndsWithARefusedNumberTyped)
{
    const struct {
        const char* Name;
        std::function<void(TSelectFrm&)> End;
    } cases[] = {
        {"Cancel clicked", [](TSelectFrm& D) { test::SendClick(*D.CancelBtn); }},
        {"Cancel held",
         [](TSelectFrm& D) {
             test::SendMouse(QEvent::MouseButtonPress, D, test::InWindow(*D.CancelBtn));
             QCoreApplication::processEvents();
             test::SendMouse(QEvent::MouseButtonRelease, D, test::InWindow(*D.CancelBtn));
         }},
        {"Escape", [](TSelectFrm& D) { test::SendKey(D, Qt::Key_Escape); }},
        {"close box", [](TSelectFrm& D) { D.windowHandle()->close(); }},
        {"Escape after a click outside the group",
         [](TSelectFrm& D) {
             test::SendClick(*D.ProjectionButtons[1]);
             test::SendKey(D, Qt::Key_Escape);
         }},
    };
    const tAreaDefObj& area = *CurrentChart->Area;
    const double north = area.GetNorth(), south = area.GetSouth(), west = area.GetWest(), east = area.GetEast();
    const uint8_t projection = CurrentChart->Projection;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ModalMessages messages;
        QPointer<TSelectFrm> dialog;
        bool stayedOpen = false;
        ExecuteChartDialog = [&](TSelectFrm& Dialog) {
            dialog = &Dialog;
            // The user's input comes from the window system, not from a queued call:
            // a timer of the event loop's own.
            auto* user = new QTimer(&Dialog);
            user->setSingleShot(true);
            QObject::connect(user, &QTimer::timeout, &Dialog, [&Dialog, &c] {
                Dialog.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
                QLineEdit* north = Dialog.AreaRows[0].Edit;
                test::SendClick(*north);
                QTest::keyClick(north, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(north, "abc");
                c.End(Dialog);
            });
            user->start(0);
            // A dialog that the user's end left open fails the case, and goes.
            QTimer::singleShot(5000, &Dialog, [&Dialog, &stayedOpen] {
                if (Dialog.isVisible()) {
                    stayedOpen = true;
                    Dialog.reject();
                }
            });
            return RunChartDialogModal(Dialog);
        };
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        // What the dialog queued runs before it is freed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));

        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(NoDialogShown());
        EXPECT_EQ(SelectFrm, nullptr);
        EXPECT_LE(messages.Texts.size(), 1u);
        for (const std::string& text : messages.Texts)
            EXPECT_EQ(text, "'abc' is not a valid floating point value");
        EXPECT_EQ(CurrentChart->Projection, projection);
        EXPECT_TRUE(CurrentChart->Area->SameArea(north, south, west, east));
        EXPECT_TRUE(window_->isEnabled());
    }
}

// The profile window dragged larger by its frame while its close box was clicked (the
// close waits in the queue that the resize runs): the window closes, nothing draws on
// it afterwards, and the map goes on with the profile tool off.
TEST_F(ClosingWindows, TheProfileWindowClosedWhileItIsResized)
{
    AnswerOk(60, -60, -90, 90);
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    ASSERT_NE(MapFrm, nullptr);
    ASSERT_TRUE(menu_->Click({"Map1", "Profile1"}));
    QPointer<TProfileFrm> profile = ProfileFrm;
    ASSERT_FALSE(profile.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(profile));

    QCoreApplication::postEvent(profile->windowHandle(), new QCloseEvent);
    profile->resize(profile->width() + 40, profile->height() + 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile.isNull(); }));
    EXPECT_EQ(ProfileFrm, nullptr);
    EXPECT_FALSE(MenuItems().Checked("Profile1"));
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_TRUE(MapFrm->isVisible());
}

} // namespace
} // namespace torva
