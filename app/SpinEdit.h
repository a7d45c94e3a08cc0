#pragma once
// A spin edit as the small value dialogs use it: any whole number may be typed; the
// arrows stay within MinValue..MaxValue, and leaving the field runs OnExit and then
// clamps the value into that range.
#include <QSpinBox>
#include <functional>
#include <optional>

namespace torva {

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(QWidget* parent, int MinValue, int MaxValue, int Value);

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void SetRange(int MinValue, int MaxValue);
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
};

} // namespace torva
