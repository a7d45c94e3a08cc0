#pragma once
// The whole-number fields of an exact-area row (degrees, minutes, seconds) take no
// fraction: a decimal sign typed into one is refused with a message that says where
// the fraction goes, at once, so that the digits typed before keep their meaning and
// the next ones are not joined to them unnoticed.
#include <QString>

#include <array>

#include "app/frmSelect.h"

class QObject;

namespace torva {

// A point or a comma (either is meant as one, whatever the locale) or the locale's
// own decimal sign.
bool IsDecimalSign(const QString& Text);

// For a key typed into `Field` (a row's degrees, minutes or seconds spin box, or its
// line edit): true, after the message, when the key is a decimal sign and is to be
// refused; false for any other key or field.
bool RefuseDecimalSign(const std::array<TAreaRow, 4>& Rows, const QObject* Field, const QString& Text);

} // namespace torva
