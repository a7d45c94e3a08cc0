#pragma once
// A spin edit as the small value dialogs use it: any whole number may be typed; the
// arrows stay within MinValue..MaxValue, and leaving the field runs OnExit and then
// clamps the value into that range. A key that types no part of a whole number is
// refused with a message that gives the field's name and range.
#include <QSpinBox>
#include <functional>
#include <optional>
#include <string>

namespace torva {

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(QWidget* parent, int MinValue, int MaxValue, int Value);

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void SetRange(int MinValue, int MaxValue);
    // The name the field's message gives it (its label's text); `Minus`: a minus
    // sign may be typed although MinValue is not negative (a wrapped longitude).
    void SetTakes(const std::string& Name, bool Minus);
    // Sets the value clamped into MinValue..MaxValue.
    void SetValue(int Value);

    // Puts `Text` into the field as typing would (no check until the field is left).
    void SetText(const QString& Text);
    // The typed text as a whole number, or nothing when it is not one.
    std::optional<int> TypedValue() const;
    // Leaves the field as a change of focus would: takes the typed text, runs
    // OnExit and clamps. False (value untouched) when the text is no number.
    bool Exit();

    // Runs when the field is left, before the clamping.
    std::function<void()> OnExit;

    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Clamp(int value) const;
    int min_;
    int max_;
    std::string name_ = "The field";
    bool minus_ = false;
};

} // namespace torva
