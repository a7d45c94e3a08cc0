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
// The shortest text that reads back as the value: 1.0000001 is not shown as 1, and a
// float as the float it is ("1e+34", not its double's digits).
std::string ShortestText(double value);
std::string ShortestText(float value);
// printf's "%<width>.<decimals>f" under the C locale.
std::string FormatFixed(double value, int width, int decimals);

// The decimal separator of the system's locale (a single Latin-1 character; "."
// when the locale's is not one). Tests can fix it with SetSystemDecimalSeparator;
// 0 goes back to the locale's own.
char SystemDecimalSeparator();
void SetSystemDecimalSeparator(char separator);
// A number text made under the C locale with its "." turned into the system's
// decimal separator (for the texts a Part writes in the system's format).
std::string WithSystemDecimalSeparator(std::string number);

} // namespace torva
