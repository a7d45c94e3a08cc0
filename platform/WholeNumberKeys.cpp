/*
 * Decides whether text about to enter a whole-number field can stand there, and answers a refused
 * key with the field's rule. Keys come in through the event filter, pasted text through the check
 * set up in the constructor; both end in TextNotTaken. That looks at the inserted characters first
 * and then, for a spin box, at the whole text as it would become.
 */
#include "platform/WholeNumberKeys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "platform/Messages.h"

namespace torva {

namespace {

bool CharacterTaken(QChar c, const TWholeNumberField& Takes)
{
    return (c >= QChar('0') && c <= QChar('9')) || (c == QChar('-') && (Takes.Minus || Takes.Min < 0)) ||
           (c == QChar(' ') && Takes.Blanks);
}

// Keys such as Backspace, Enter and the arrows carry no text or a control character, so they count
// as typing nothing and reach the field.
bool TypesText(const QString& Typed)
{
    return !Typed.isEmpty() && std::all_of(Typed.begin(), Typed.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

std::string WholeNumberRule(const TWholeNumberField& Takes)
{
    return Takes.Name + " takes a whole number from " + std::to_string(Takes.Min) + " to " +
           std::to_string(Takes.Max) + ".";
}

bool HoldsCharacterNotTaken(const QString& Text, const TWholeNumberField& Takes)
{
    return !std::all_of(Text.begin(), Text.end(), [&](QChar c) { return CharacterTaken(c, Takes); });
}

bool TextNotTaken(const QWidget& Field, const TInsertedText& Inserted, const TWholeNumberField& Takes)
{
    if (HoldsCharacterNotTaken(Inserted.Text, Takes))
        return true;
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(&Field);
    const QLineEdit* edit = EditOf(Field);
    if (spin == nullptr || edit == nullptr)
        return false;
    // The spin box judges the text after the insertion, not the piece alone: in a QSpinBox from 0
    // to 90, a 5 typed after 9 makes 95 and is refused. An intermediate text passes, such as a
    // first 1 where the range is 10 to 99. validate() may change both arguments, hence the local
    // copies.
    QString after = TextAfter(*edit, Inserted);
    int at = int(after.size());
    return spin->validate(after, at) == QValidator::Invalid;
}

bool KeyNotTaken(const QWidget& Field, const QString& Typed, Qt::KeyboardModifiers Modifiers,
                 const TWholeNumberField& Takes)
{
    if (!TypesText(Typed) || (Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QLineEdit* edit = EditOf(Field);
    return edit != nullptr ? TextNotTaken(Field, AtCursor(*edit, Typed), Takes) : HoldsCharacterNotTaken(Typed, Takes);
}

bool RefuseKeyNotTaken(const QWidget& Field, const QKeyEvent& Key, const TWholeNumberField& Takes)
{
    if (!KeyNotTaken(Field, Key.text(), Key.modifiers(), Takes))
        return false;
    ShowMessage(WholeNumberRule(Takes));
    return true;
}

// As a child of Field the filter is deleted with it, so field_ doesn't outlive the widget.
TWholeNumberKeys::TWholeNumberKeys(QWidget& Field, std::function<TWholeNumberField()> Takes)
    : QObject(&Field), field_(Field), takes_(std::move(Takes))
{
    Field.installEventFilter(this);
    new TPastedTextCheck(Field, [&Field, takes = takes_](const TInsertedText& Inserted) {
        // Asked once for each insertion, so that the check and the message use the same range.
        const TWholeNumberField field = takes();
        return TextNotTaken(Field, Inserted, field) ? WholeNumberRule(field) : std::string();
    });
}

bool TWholeNumberKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true stops the key press here, before the field sees it.
    if (Watched == &field_ && Event->type() == QEvent::KeyPress)
        return RefuseKeyNotTaken(field_, *static_cast<QKeyEvent*>(Event), takes_());
    return false;
}

} // namespace torva
