/*
 * Screens key presses before the spin box sees them: a point or comma that is not its locale's
 * decimal sign is swallowed and answered with the rule's text, while other events pass on.
 */
#include "platform/DecimalSignKeys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLocale>

#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {

std::string DecimalSignRule(const std::string& Name, const QLocale& Locale)
{
    const QString sign = Locale.decimalPoint();
    const char* what = sign == "." ? "decimal point" : sign == "," ? "decimal comma" : "decimal sign";
    return Name + " take a number with a " + what + " (\"" + FromQString(sign) + "\"), such as 1" +
           FromQString(sign) + "5.";
}

// The field is the QObject parent, so Qt deletes the filter with it.
TDecimalSignKeys::TDecimalSignKeys(QAbstractSpinBox& Field, std::string Name)
    : QObject(&Field), field_(Field), name_(std::move(Name))
{
    Field.installEventFilter(this);
}

bool TDecimalSignKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != &field_ || Event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(Event)->text();
    // With a "," locale, a typed "." is refused, while "," and digits pass.
    if ((typed != "." && typed != ",") || typed == field_.locale().decimalPoint())
        return false;
    ShowMessage(DecimalSignRule(name_, field_.locale()));
    return true;
}

} // namespace torva
