#pragma once
// The whole-number fields of an exact-area row (degrees, minutes, seconds) take
// digits only: any other character typed into one (a decimal sign, an exponent, a
// minus) is refused with a message that says where the fraction goes, and a digit
// that leaves the field's range with a message that gives the range, at once, so
// that the digits typed before keep their meaning and the next ones are not joined
// to them unnoticed. Text pasted or dropped into them is refused the same way.
#include <QString>

#include <array>

#include "app/frmSelect.h"

class QObject;

namespace torva {

// For a key typed into `Field` (a row's degrees, minutes or seconds spin box, or its
// line edit): true, after the message, when the field can't take the key; false for
// any other key or field.
bool RefuseAreaRowKey(const std::array<TAreaRow, 4>& Rows, const QObject* Field, const QString& Text);

// Puts the check of pasted and dropped text on the rows' whole-number fields.
void CheckPastesIntoAreaRows(const std::array<TAreaRow, 4>& Rows);

} // namespace torva
