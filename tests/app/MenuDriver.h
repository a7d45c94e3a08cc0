#pragma once
// Reaches the main window's menu items and toolbar controls as a user does: a mouse
// click on the menu bar opens a top-level menu, a click on a submenu item opens that
// submenu (each menu's pop-up handler runs as it opens), a click on the item
// triggers it. A hidden or disabled item on the way is not reached.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/MainForm.h"

namespace torva::test {

class MenuDriver {
public:
    explicit MenuDriver(TMainFrm& Window) : window_(Window) {}
    ~MenuDriver() { CloseMenus(); }

    // Opens the menus along Path (every name but the last a submenu item) and clicks
    // the last. False when an item on the way cannot be reached.
    bool Click(std::initializer_list<const char*> Path) { return Click(std::vector<const char*>(Path)); }
    bool Click(const std::vector<const char*>& names)
    {
        const std::vector<const char*> menus(names.begin(), names.end() - 1);
        QMenu* menu = Open(menus);
        if (menu == nullptr)
            return false;
        QAction* item = window_.Item(names.back());
        if (!Reachable(item)) {
            CloseMenus();
            return false;
        }
        ClickAction(*menu, *item);
        // A triggered item closes all its menus.
        return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
    }

    // Opens the menus along Path and leaves them open; the last menu, or nullptr when
    // an item on the way is hidden or disabled.
    QMenu* Open(const std::vector<const char*>& Path)
    {
        QMenu* parent = nullptr;
        for (const char* name : Path) {
            QAction* item = window_.Item(name);
            QMenu* menu = window_.Submenu(name);
            if (!Reachable(item) || menu == nullptr) {
                CloseMenus();
                return nullptr;
            }
            if (parent == nullptr) {
                QMenuBar* bar = window_.menuBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
            } else {
                // A click on a submenu item opens its submenu.
                QTest::mouseClick(parent, Qt::LeftButton, {}, parent->actionGeometry(item).center());
            }
            if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) {
                CloseMenus();
                return nullptr;
            }
            parent = menu;
        }
        return parent;
    }
    QMenu* Open(std::initializer_list<const char*> Path) { return Open(std::vector<const char*>(Path)); }

    void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // A press and release of the left button in the middle of a control.
    static void ClickControl(QWidget& Control)
    {
        // The window comes to the front first, as under the user's pointer.
        Control.window()->activateWindow();
        (void)QTest::qWaitForWindowActive(Control.window(), 2000);
        QTest::mouseClick(&Control, Qt::LeftButton, {}, Control.rect().center());
    }

private:
    static bool Reachable(const QAction* item)
    {
        return item != nullptr && item->isVisible() && item->isEnabled();
    }
    static void ClickAction(QMenu& Menu, QAction& Item)
    {
        const QPoint at = Menu.actionGeometry(&Item).center();
        QTest::mouseMove(&Menu, at);
        QTest::mouseClick(&Menu, Qt::LeftButton, {}, at);
    }

    TMainFrm& window_;
};

} // namespace torva::test
