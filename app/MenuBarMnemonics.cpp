#include "app/MenuBarMnemonics.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QStyle>

namespace torva {

namespace {

// The item a menu opened by its mnemonic starts on, as Qt's own mnemonic path picks
// it: the first shown item that is no separator and can be active.
QAction* FirstActiveItem(const QMenu& Menu)
{
    const bool disabledActive = Menu.style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, &Menu);
    for (QAction* item : Menu.actions())
        if (item->isVisible() && !item->isSeparator() && (item->isEnabled() || disabledActive))
            return item;
    return nullptr;
}

class ShownMenuMnemonics : public QObject {
public:
    explicit ShownMenuMnemonics(QMenuBar& Bar) : QObject(&Bar), bar_(Bar) { Bar.installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != &bar_ || Event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(Event);
        if (!shortcut->isAmbiguous())
            return false;
        QAction* shown = nullptr;
        for (QAction* action : bar_.actions()) {
            if (!action->isVisible() || !action->isEnabled() ||
                QKeySequence::mnemonic(action->text()) != shortcut->key())
                continue;
            if (shown != nullptr)
                return false; // truly shared: Qt's turn-taking stands
            shown = action;
        }
        if (shown == nullptr)
            return false;
        // Open as the mnemonic does: the menu's first item active, so Return runs it.
        bar_.setActiveAction(shown);
        if (QMenu* menu = shown->menu())
            if (QAction* first = FirstActiveItem(*menu))
                menu->setActiveAction(first);
        return true;
    }

private:
    QMenuBar& bar_;
};

} // namespace

void OpenShownMenusByMnemonic(QMenuBar& Bar)
{
    new ShownMenuMnemonics(Bar);
}

} // namespace torva
