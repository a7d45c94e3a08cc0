#include "app/SpinEdit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"
#include "platform/WholeNumberKeys.h"

namespace torva {
namespace {
// Typing may leave the range for a moment (a longitude is wrapped when the field is
// left), so the box itself accepts any number of up to six digits.
constexpr int kTypedLimit = 999999;
} // namespace

TSpinEdit::TSpinEdit(QWidget* parent, int MinValue, int MaxValue, int Value)
    : QSpinBox(parent), min_(MinValue), max_(MaxValue)
{
    setRange(-kTypedLimit, kTypedLimit);
    setValue(Clamp(Value));
    setKeyboardTracking(false);
    new TWholeNumberKeys(*this, [this] { return TWholeNumberField{name_, min_, max_, minus_}; });
}

void TSpinEdit::SetTakes(const std::string& Name, bool Minus)
{
    name_ = Name;
    minus_ = Minus;
}

void TSpinEdit::SetRange(int MinValue, int MaxValue)
{
    min_ = MinValue;
    max_ = MaxValue;
    setValue(Clamp(value()));
}

void TSpinEdit::SetValue(int Value)
{
    setValue(Clamp(Value));
}

int TSpinEdit::Clamp(int v) const
{
    return std::clamp(v, min_, max_);
}

void TSpinEdit::SetText(const QString& Text)
{
    lineEdit()->setText(Text);
}

std::optional<int> TSpinEdit::TypedValue() const
{
    try {
        return StrToInt(FromQString(lineEdit()->text().trimmed()));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

bool TSpinEdit::Exit()
{
    const std::optional<int> typed = TypedValue();
    if (!typed)
        return false;
    setValue(std::clamp(*typed, -kTypedLimit, kTypedLimit));
    if (OnExit)
        OnExit();
    setValue(Clamp(value()));
    return true;
}

void TSpinEdit::stepBy(int steps)
{
    setValue(Clamp(Clamp(value()) + steps));
}

QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    const QString text = input.trimmed();
    if (text.isEmpty() || text == "-" || text == "+")
        return QValidator::Intermediate;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        return QValidator::Invalid;
    return v >= -kTypedLimit && v <= kTypedLimit ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // A popup (the field's context menu) leaves the field focused, as in a line edit.
    if (event->reason() != Qt::PopupFocusReason)
        // A focus change is no command: what the exit handler raises is reported here.
        RunReported([this] { Exit(); });
    QSpinBox::focusOutEvent(event);
}

} // namespace torva
