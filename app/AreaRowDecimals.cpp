#include "app/AreaRowDecimals.h"

#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace torva {

namespace {

bool IsFieldOf(const QSpinBox* Spin, const QObject* Field)
{
    return Field != nullptr && (Field == Spin || Field == Spin->findChild<QLineEdit*>());
}

const char* WholeNumberMessage(const TAreaRow& Row, const QObject* Field)
{
    if (IsFieldOf(Row.Deg, Field))
        return "The degrees field takes whole degrees: type the minutes and seconds into their own "
               "fields, or choose decimal degrees with the Degrees heading.";
    if (IsFieldOf(Row.Min, Field))
        return "The minutes field takes whole minutes: type the seconds into their own field, or "
               "choose decimal minutes with the Minutes heading.";
    if (IsFieldOf(Row.Sec, Field))
        return "The seconds field takes whole seconds: choose decimal seconds with the Seconds "
               "heading to type a fraction.";
    return nullptr;
}

} // namespace

bool IsDecimalSign(const QString& Text)
{
    if (Text.size() != 1)
        return false;
    const QChar c = Text.at(0);
    return c == QChar('.') || c == QChar(',') || c == QChar(SystemDecimalSeparator()) ||
           QString(c) == QLocale().decimalPoint() || QString(c) == QLocale::system().decimalPoint();
}

bool RefuseDecimalSign(const std::array<TAreaRow, 4>& Rows, const QObject* Field, const QString& Text)
{
    if (!IsDecimalSign(Text))
        return false;
    for (const TAreaRow& row : Rows) {
        if (const char* message = WholeNumberMessage(row, Field)) {
            ShowMessage(message);
            return true;
        }
    }
    return false;
}

} // namespace torva
