#pragma once
// Reals in exported text: fixed formats with "." as the decimal separator whatever
// the locale (the readers of DXF, segment and grid files expect it).
#include <string>

namespace torva {

// printf's "%<width>.<decimals>f" with "." as separator, rounding like the
// program's formatter: the value is taken to 18 significant digits and a half at
// the last place kept goes away from zero (50.03125 gives "50.0313").
std::string FormatFixedHalfAway(double Value, int Width, int Decimals);

} // namespace torva
