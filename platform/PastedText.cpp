#include "platform/PastedText.h"

#include <QAction>
#include <QChildEvent>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Messages.h"
#include "platform/TorvaApplication.h"

namespace torva {

TInsertedText AtCursor(const QLineEdit& Edit, const QString& Text)
{
    if (Edit.hasSelectedText())
        return {Text, Edit.selectionStart(), Edit.selectionLength()};
    return {Text, Edit.cursorPosition(), 0};
}

QString TextAfter(const QLineEdit& Edit, const TInsertedText& Inserted)
{
    return Edit.text().replace(Inserted.Start, Inserted.Replaced, Inserted.Text);
}

QLineEdit* EditOf(QWidget& Field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&Field))
        return edit;
    return Field.findChild<QLineEdit*>();
}

const QLineEdit* EditOf(const QWidget& Field)
{
    return EditOf(const_cast<QWidget&>(Field));
}

TPastedTextCheck::TPastedTextCheck(QWidget& Field, TTextRefusal Refusal)
    : QObject(&Field), field_(Field), edit_(EditOf(Field)), refusal_(std::move(Refusal))
{
    Field.installEventFilter(this);
    if (edit_ != nullptr && edit_ != &Field)
        edit_->installEventFilter(this);
}

bool TPastedTextCheck::eventFilter(QObject* Watched, QEvent* Event)
{
    // The field and its line edit are watched while they are destroyed too: the edit
    // is looked at only for the events that paste.
    const QEvent::Type type = Event->type();
    if ((type != QEvent::KeyPress && type != QEvent::MouseButtonRelease && type != QEvent::Drop &&
         type != QEvent::ChildPolished) ||
        edit_ == nullptr || edit_->isReadOnly())
        return false;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (type) {
    case QEvent::KeyPress:
        // A spin box has the focus and hands its keys to its line edit by a direct call.
        return Watched == &field_ && static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Paste) &&
               Refused(AtCursor(*edit_, clipboard.text()));
    case QEvent::MouseButtonRelease:
        // The line edit pastes the X selection at the cursor that the press placed.
        return Watched == edit_ && static_cast<QMouseEvent*>(Event)->button() == Qt::MiddleButton &&
               clipboard.supportsSelection() &&
               Refused({clipboard.text(QClipboard::Selection), edit_->cursorPosition(), 0});
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        // Text dragged within the field is the field's own.
        if (Watched != edit_ || drop->source() == edit_ || drop->mimeData()->text().isNull())
            return false;
        const std::string message = refusal_(
            {drop->mimeData()->text(), edit_->cursorPositionAt(drop->position().toPoint()), 0});
        if (message.empty())
            return false;
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        QTimer::singleShot(0, this, Reported([message] { ShowMessage(message); }));
        return true;
    }
    case QEvent::ChildPolished:
        // The context menu, about to show: its Paste is checked first.
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(Event)->child()); menu && Watched == edit_)
            for (QAction* action : menu->actions())
                // Disconnected in the form Qt connects it.
                if (QObject::disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste())) ||
                    QObject::disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste))
                    connect(action, &QAction::triggered, this, Reported([this] { PasteFromMenu(); }));
        return false;
    default:
        return false;
    }
}

bool TPastedTextCheck::Refused(const TInsertedText& Inserted)
{
    const std::string message = refusal_(Inserted);
    if (message.empty())
        return false;
    ShowMessage(message);
    return true;
}

void TPastedTextCheck::PasteFromMenu()
{
    if (!Refused(AtCursor(*edit_, QGuiApplication::clipboard()->text())))
        edit_->paste();
}

} // namespace torva
