#include "platform/WholeNumberKeys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/Messages.h"

namespace torva {

namespace {

const QLineEdit* EditOf(const QWidget& Field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&Field))
        return edit;
    return Field.findChild<const QLineEdit*>();
}

// The text the field holds once `Typed` replaces its selection or is inserted at
// its cursor.
QString TextAfter(const QLineEdit& Edit, const QString& Typed)
{
    QString text = Edit.text();
    if (Edit.hasSelectedText()) {
        const qsizetype start = Edit.selectionStart();
        return text.replace(start, Edit.selectedText().size(), Typed);
    }
    return text.insert(Edit.cursorPosition(), Typed);
}

bool CharacterTaken(QChar c, const TWholeNumberField& Takes)
{
    return (c >= QChar('0') && c <= QChar('9')) || (c == QChar('-') && (Takes.Minus || Takes.Min < 0)) ||
           (c == QChar(' ') && Takes.Blanks);
}

} // namespace

std::string WholeNumberRule(const TWholeNumberField& Takes)
{
    return Takes.Name + " takes a whole number from " + std::to_string(Takes.Min) + " to " +
           std::to_string(Takes.Max) + ".";
}

bool CharacterNotTaken(const QString& Typed, const TWholeNumberField& Takes)
{
    for (const QChar c : Typed)
        if (!c.isPrint())
            return false;
    for (const QChar c : Typed)
        if (!CharacterTaken(c, Takes))
            return true;
    return false;
}

bool KeyNotTaken(const QWidget& Field, const QString& Typed, Qt::KeyboardModifiers Modifiers,
                 const TWholeNumberField& Takes)
{
    if (Typed.isEmpty() || (Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (CharacterNotTaken(Typed, Takes))
        return true;
    for (const QChar c : Typed)
        if (!c.isPrint())
            return false;
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(&Field);
    const QLineEdit* edit = EditOf(Field);
    if (spin == nullptr || edit == nullptr)
        return false;
    QString after = TextAfter(*edit, Typed);
    int at = int(after.size());
    return spin->validate(after, at) == QValidator::Invalid;
}

bool RefuseKeyNotTaken(const QWidget& Field, const QKeyEvent& Key, const TWholeNumberField& Takes)
{
    if (!KeyNotTaken(Field, Key.text(), Key.modifiers(), Takes))
        return false;
    ShowMessage(WholeNumberRule(Takes));
    return true;
}

TWholeNumberKeys::TWholeNumberKeys(QWidget& Field, std::function<TWholeNumberField()> Takes)
    : QObject(&Field), field_(Field), takes_(std::move(Takes))
{
    Field.installEventFilter(this);
}

bool TWholeNumberKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == &field_ && Event->type() == QEvent::KeyPress)
        return RefuseKeyNotTaken(field_, *static_cast<QKeyEvent*>(Event), takes_());
    return false;
}

} // namespace torva
