// The main window's Alt+letter keys, typed through the X server: each opens its menu on
// the menu's first item, so that Return runs it, also after the chart dialog was opened
// from the keyboard and closed each way a user closes it, and after the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include <X11/keysym.h>

#include <functional>
#include <string>
#include <utility>

#include "OnADesktop.h"
#include "app/MainFormChart.h"
#include "app/frmAbout.h"
#include "app/frmSelect.h"

namespace torva::test {
namespace {

// The first item the user sees in the menu.
QAction* FirstItem(const QMenu& Menu)
{
    for (QAction* item : Menu.actions())
        if (item->isVisible() && !item->isSeparator())
            return item;
    return nullptr;
}

TEST_F(OnADesktop, TheFirstKeyAfterTheChartDialogDoesItsCommand)
{
    // The menu is open with its first item active.
    const auto menuOpen = [this](const char* Name) {
        return [this, Name] {
            const QMenu* menu = window_->Submenu(Name);
            return QApplication::activePopupWidget() == menu && menu->activeAction() == FirstItem(*menu);
        };
    };
    using Close = std::function<::testing::AssertionResult(const QWidget&)>;
    const std::pair<const char*, Close> closes[] = {
        {"Escape", [this](const QWidget& Dialog) { return TypeInto(Dialog, {XK_Escape}); }},
        {"Alt+F4", [this](const QWidget& Dialog) { return TypeInto(Dialog, {XK_Alt_L, XK_F4}); }},
        {"the close box",
         [this](const QWidget& Dialog) {
             ::testing::AssertionResult inFront = Settled([&] { return desktop_.Active() == Id(&Dialog); });
             if (inFront)
                 desktop_.Close(Id(&Dialog));
             return inFront;
         }},
    };
    // Select > Chart Definition by its mnemonic, and by Return on the item the menu
    // opened on.
    const std::pair<const char*, uint32_t> commands[] = {{"H", XK_h}, {"Return", XK_Return}};
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    for (const auto& [key, keysym] : commands) {
        for (const auto& [how, close] : closes) {
            SCOPED_TRACE(std::string("Alt+S, ") + key);
            // The real dialog, closed by the user once it is in front.
            int dialogs = 0;
            ExecuteChartDialog = [&, how = how, close = close](TSelectFrm& Dialog) {
                ++dialogs;
                AnswerInItsLoop(Dialog, std::string("the chart dialog closed with ") + how,
                                [&] { return close(Dialog); });
                return RunChartDialogModal(Dialog);
            };

            ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, XK_s}));
            ASSERT_TRUE(Settled(menuOpen("Select1"))) << "before the dialog closed with " << how;
            ASSERT_TRUE(TypeInto(*window_, {keysym}));
            ASSERT_TRUE(Settled([&] {
                return dialogs == 1 && SelectFrm == nullptr && desktop_.Active() == Id(window_.get());
            })) << "the dialog closed with " << how;

            // One Alt+S opens the Select menu on its first item; Escape closes it.
            ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, XK_s}));
            EXPECT_TRUE(Settled(menuOpen("Select1"))) << "after the dialog closed with " << how;
            ASSERT_TRUE(TypeInto(*window_, {XK_Escape}));
            ASSERT_TRUE(Settled([] { return QApplication::activePopupWidget() == nullptr; }));
        }
    }
}

// Help > About by Alt+H, Return, closed with Escape; then Alt+S, Return opens the chart
// dialog.
TEST_F(OnADesktop, AltSReturnOpensTheChartDialogAfterAnotherDialog)
{
    const auto restore = qScopeGuard([about = ExecuteAboutBox, chart = ExecuteChartDialog] {
        ExecuteAboutBox = about;
        ExecuteChartDialog = chart;
    });
    // The dialog runs until the user presses Escape in it.
    const auto escapeOnce = [this](QDialog& Dialog) {
        AnswerInItsLoop(Dialog, "Escape in " + Named(&Dialog),
                        [this, &Dialog] { return TypeInto(Dialog, {XK_Escape}); });
    };
    int abouts = 0;
    int charts = 0;
    ExecuteAboutBox = [&](TAboutBox& Box) {
        ++abouts;
        escapeOnce(Box);
        return Box.exec();
    };
    ExecuteChartDialog = [&](TSelectFrm& Dialog) {
        ++charts;
        escapeOnce(Dialog);
        return RunChartDialogModal(Dialog);
    };
    const auto runFirstItem = [this](uint32_t Letter, const char* Menu) {
        ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, Letter}));
        ASSERT_TRUE(Settled([&] { return QApplication::activePopupWidget() == window_->Submenu(Menu); }));
        ASSERT_TRUE(TypeInto(*window_, {XK_Return}));
    };
    const auto closed = [this](const int& Count) {
        return [count = &Count, this] {
            return *count == 1 && QApplication::activeModalWidget() == nullptr &&
                   desktop_.Active() == Id(window_.get());
        };
    };
    runFirstItem(XK_h, "Help1");
    ASSERT_TRUE(Settled(closed(abouts)));
    runFirstItem(XK_s, "Select1");
    EXPECT_TRUE(Settled(closed(charts)));
}

// Every Alt+letter of the menu bar opens its menu on the menu's first item.
TEST_F(OnADesktop, EveryAltLetterOpensItsMenuOnItsFirstItem)
{
    int menus = 0;
    for (QAction* title : window_->menuBar()->actions()) {
        if (!title->isVisible() || !title->isEnabled() || title->menu() == nullptr)
            continue;
        const QString letter = QKeySequence::mnemonic(title->text()).toString().right(1).toLower();
        ASSERT_EQ(letter.size(), 1) << title->text().toStdString();
        SCOPED_TRACE("Alt+" + letter.toStdString());
        ++menus;
        const QMenu* menu = title->menu();
        ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, uint32_t(letter.at(0).unicode())}));
        EXPECT_TRUE(Settled([&] {
            return QApplication::activePopupWidget() == menu && menu->activeAction() == FirstItem(*menu);
        }));
        ASSERT_TRUE(TypeInto(*window_, {XK_Escape}));
        ASSERT_TRUE(Settled([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    EXPECT_GE(menus, 7);
}

} // namespace
} // namespace torva::test
