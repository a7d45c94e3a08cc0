// The main window's Alt+letter keys, typed through the X server, after the chart dialog
// was opened from the keyboard and closed each way a user closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

#include <X11/keysym.h>

#include <functional>
#include <utility>

#include "OnADesktop.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"

namespace torva::test {
namespace {

TEST_F(OnADesktop, TheFirstKeyAfterTheChartDialogDoesItsCommand)
{
    const auto menuOpen = [this](const char* Name) {
        return [this, Name] { return QApplication::activePopupWidget() == window_->Submenu(Name); };
    };
    using Close = std::function<void(XDesktop&, const QWidget&)>;
    const std::pair<const char*, Close> closes[] = {
        {"Escape", [](XDesktop& Desktop, const QWidget&) { Desktop.Keys({XK_Escape}); }},
        {"Alt+F4", [](XDesktop& Desktop, const QWidget&) { Desktop.Keys({XK_Alt_L, XK_F4}); }},
        {"the close box", [](XDesktop& Desktop, const QWidget& Dialog) { Desktop.Close(Id(&Dialog)); }},
    };
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    for (const auto& [how, close] : closes) {
        // The real dialog, closed by the user once it is in front.
        int dialogs = 0;
        ExecuteChartDialog = [&, close = close](TSelectFrm& Dialog) {
            ++dialogs;
            QTimer::singleShot(0, &Dialog, [&] {
                if (Settled([&] { return desktop_.Active() == Id(&Dialog); }))
                    close(desktop_, Dialog);
            });
            return RunChartDialogModal(Dialog);
        };

        // Alt+S, H: Select > Chart Definition.
        desktop_.Keys({XK_Alt_L, XK_s});
        ASSERT_TRUE(Settled(menuOpen("Select1"))) << "before the dialog closed with " << how;
        desktop_.Keys({XK_h});
        ASSERT_TRUE(Settled([&] {
            return dialogs == 1 && SelectFrm == nullptr && desktop_.Active() == Id(window_.get());
        })) << "the dialog closed with " << how;

        // One Alt+S opens the Select menu; Escape closes it.
        desktop_.Keys({XK_Alt_L, XK_s});
        EXPECT_TRUE(Settled(menuOpen("Select1"))) << "after the dialog closed with " << how;
        desktop_.Keys({XK_Escape});
        ASSERT_TRUE(Settled([] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

} // namespace
} // namespace torva::test
