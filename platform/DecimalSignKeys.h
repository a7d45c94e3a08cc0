#pragma once
// A spin box of decimal numbers (Qt's page set-up margins) reads what is typed in its
// locale: a point or a comma that is not the locale's decimal sign is a thousands
// separator there, or no part of a number, so "1,5" becomes 15 or is dropped without a
// word. Such a key is refused at once with a message that gives the sign the field
// takes; the text typed before stays.
#include <QObject>

#include <string>

class QAbstractSpinBox;
class QLocale;

namespace torva {

// "<Name> take a number with a decimal point ("."), such as 1.5." in `Locale`'s sign.
std::string DecimalSignRule(const std::string& Name, const QLocale& Locale);

// The key filter on `Field`; `Name` names the fields in the message ("The margins").
class TDecimalSignKeys : public QObject {
public:
    TDecimalSignKeys(QAbstractSpinBox& Field, std::string Name);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QAbstractSpinBox& field_;
    std::string name_;
};

} // namespace torva
