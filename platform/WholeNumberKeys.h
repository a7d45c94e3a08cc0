#pragma once
// A field that takes a whole number refuses a key it can't take (a decimal sign, an
// exponent, a letter, a minus where no negative number goes, a digit that leaves its
// range) at once, with a message that says what it takes: the text typed before stays
// as it was, and the keys typed on while the message is up don't reach the field.
// Text pasted or dropped into it follows the same rule (platform/PastedText.h): no
// whole-number field takes a group separator, as Qt's spin box would ("12,5": 125).
#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "platform/PastedText.h"

class QKeyEvent;
class QWidget;

namespace torva {

// What a whole-number field takes.
struct TWholeNumberField {
    std::string Name;      // as its label says it
    int Min = 0;
    int Max = 0;
    bool Minus = false;    // a minus sign may be typed although Min >= 0 (a longitude wraps)
    bool Blanks = false;   // a blank is a place of the field (a masked edit)
};

// "<Name> takes a whole number from <Min> to <Max>."
std::string WholeNumberRule(const TWholeNumberField& Takes);

// True when `Text` holds a character (a control character too) that no whole-number
// field described by `Takes` takes: not a digit, nor a minus or a blank where those go.
bool HoldsCharacterNotTaken(const QString& Text, const TWholeNumberField& Takes);

// True when `Inserted` puts into `Field` (a spin box or a line edit) a text it can't
// take: HoldsCharacterNotTaken, or, in a spin box, a text its own validator refuses
// (out of its range, too long).
bool TextNotTaken(const QWidget& Field, const TInsertedText& Inserted, const TWholeNumberField& Takes);

// True when a key typing `Typed` with `Modifiers` at the cursor of `Field` (a spin box
// or a line edit) is one the field can't take (TextNotTaken). What types nothing and
// shortcuts are taken.
bool KeyNotTaken(const QWidget& Field, const QString& Typed, Qt::KeyboardModifiers Modifiers,
                 const TWholeNumberField& Takes);

// KeyNotTaken, and then the rule's message: true when the key is refused.
bool RefuseKeyNotTaken(const QWidget& Field, const QKeyEvent& Key, const TWholeNumberField& Takes);

// A key filter on `Field` (a spin box itself, not its line edit) that refuses with
// the message every key the field can't take, and every text pasted or dropped into
// it that it can't take (a TPastedTextCheck); `Takes` is asked each time (a field's
// range may change).
class TWholeNumberKeys : public QObject {
public:
    TWholeNumberKeys(QWidget& Field, std::function<TWholeNumberField()> Takes);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget& field_;
    std::function<TWholeNumberField()> takes_;
};

} // namespace torva
