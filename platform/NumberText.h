#pragma once
// Numbers as text in the program's own formats, independent of the user's locale:
// integer and real conversions that raise EConvertError on a bad text, the shortest
// general real format and fixed printf-style formats.
#include <cstdint>
#include <string>

namespace torva {

// A decimal integer with an optional sign; blanks around it are not allowed.
// A text that is not one, or does not fit 32 bits, raises EConvertError.
int32_t StrToInt(const std::string& text);
// A real with "." as the decimal separator (surrounding blanks allowed);
// anything else raises EConvertError.
double StrToFloat(const std::string& text);
// The shortest general format with up to 15 significant digits ("10.5", "-20").
std::string FloatToStr(double value);
// printf's "%<width>.<decimals>f" under the C locale.
std::string FormatFixed(double value, int width, int decimals);

} // namespace torva
