/*
 * Judges text typed, pasted or dropped into the whole-number fields of the area rows and words the
 * refusal. Both entry points map a widget to its field with RowFieldOf, then test the text against
 * that field's own spin range. Keys come through RefuseAreaRowKey as they are typed; pastes go
 * through checks that CheckPastesIntoAreaRows installs beforehand. Both take their message from
 * Refusal.
 */
#include "app/AreaRowDecimals.h"

#include <QLineEdit>
#include <QSpinBox>

#include "platform/Messages.h"
#include "platform/WholeNumberKeys.h"

namespace torva {

namespace {

// Matches the spin box or its inner line edit, since a key may be reported for either one.
bool IsFieldOf(const QSpinBox* Spin, const QObject* Field)
{
    return Field != nullptr && (Field == Spin || Field == Spin->findChild<QLineEdit*>());
}

// A whole-number field of a row, its name and where a fraction goes.
struct TRowField {
    const QSpinBox* Spin = nullptr;
    const char* Name = nullptr;
    const char* Fraction = nullptr;
};

// A widget that is no whole-number field gives a null Spin; test for it before calling Takes,
// which dereferences the pointer.
TRowField RowFieldOf(const TAreaRow& Row, const QObject* Field)
{
    if (IsFieldOf(Row.Deg, Field))
        return {Row.Deg, "The degrees field",
                "The degrees field takes whole degrees: type the minutes and seconds into their own "
                "fields, or choose decimal degrees with the Degrees heading."};
    if (IsFieldOf(Row.Min, Field))
        return {Row.Min, "The minutes field",
                "The minutes field takes whole minutes: type the seconds into their own field, or "
                "choose decimal minutes with the Minutes heading."};
    if (IsFieldOf(Row.Sec, Field))
        return {Row.Sec, "The seconds field",
                "The seconds field takes whole seconds: choose decimal seconds with the Seconds "
                "heading to type a fraction."};
    return {};
}

TWholeNumberField Takes(const TRowField& Field)
{
    return {Field.Name, Field.Spin->minimum(), Field.Spin->maximum()};
}

// The message that refuses `Inserted` in the field, or empty.
std::string Refusal(const TRowField& Field, const TInsertedText& Inserted)
{
    // The character test comes first: "1.5" gets the advice on fractions, while digits beyond the
    // range get the range message.
    if (HoldsCharacterNotTaken(Inserted.Text, Takes(Field)))
        return Field.Fraction;
    if (TextNotTaken(*Field.Spin, Inserted, Takes(Field)))
        return WholeNumberRule(Takes(Field));
    return {};
}

} // namespace

bool RefuseAreaRowKey(const std::array<TAreaRow, 4>& Rows, const QObject* Field, const QString& Text)
{
    for (const TAreaRow& row : Rows) {
        const TRowField field = RowFieldOf(row, Field);
        if (field.Spin == nullptr)
            continue;
        // Once the field is found the search ends; false lets the key go on to it.
        if (!KeyNotTaken(*field.Spin, Text, Qt::NoModifier, Takes(field)))
            return false;
        ShowMessage(Refusal(field, AtCursor(*EditOf(*field.Spin), Text)));
        return true;
    }
    return false;
}

void CheckPastesIntoAreaRows(const std::array<TAreaRow, 4>& Rows)
{
    for (const TAreaRow& row : Rows)
        for (QSpinBox* spin : {row.Deg, row.Min, row.Sec})
            new TPastedTextCheck(*spin, [field = RowFieldOf(row, spin)](const TInsertedText& Inserted) {
                return Refusal(field, Inserted);
            });
}

} // namespace torva
