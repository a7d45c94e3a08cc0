/*
 * Looks for a pole first and at the reach second: -80 to 10 fails for want of a pole, -90 to 10
 * for its range, and -90 to 0 passes.
 */
#include "app/PolarArea.h"

namespace torva {

std::string PolarAreaRefusal(double South, double North)
{
    const bool southPole = South == -90;
    const bool northPole = North == 90;
    if (!southPole && !northPole)
        return "The Polar projection requires a latitude of 90 North or South";
    if ((southPole && North > 0) || (northPole && South < 0))
        return "The Polar projection has a maximum latitude range of 90 degrees";
    return {};
}

} // namespace torva
