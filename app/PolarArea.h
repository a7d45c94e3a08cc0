#pragma once
// The areas the polar projection can draw: bounded by one pole and reaching at most
// 90 degrees of latitude from it (a north-polar area from 90 down to 0 or more, a
// south-polar one from -90 up to 0 or less). The bounds are compared exactly.
#include <string>

namespace torva {

// The message that refuses the latitudes South..North for a polar chart; empty when
// the projection can draw them.
std::string PolarAreaRefusal(double South, double North);

} // namespace torva
