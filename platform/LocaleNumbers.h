#pragma once
// Reals in exported text: fixed formats whose decimal separator is the one of the
// user's locale settings (SystemDecimalSeparator of NumberText), and the matching
// reader.
#include <string>

namespace torva {

// printf's "%<width>.<decimals>f" with "." as separator, rounding like the
// program's formatter: the value is taken to 18 significant digits and a half at
// the last place kept goes away from zero (50.03125 gives "50.0313").
std::string FormatFixedHalfAway(double Value, int Width, int Decimals);
// The same with the locale's decimal separator.
std::string LocaleFixed(double Value, int Width, int Decimals);

// A real written with the locale's decimal separator, blanks around it allowed;
// anything else raises EConvertError.
double LocaleStrToFloat(const std::string& Text);

} // namespace torva
