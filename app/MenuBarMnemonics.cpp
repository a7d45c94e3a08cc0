#include "app/MenuBarMnemonics.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcutEvent>

namespace torva {

namespace {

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
        bar_.setActiveAction(shown);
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
