/*
 * Works out haversine distances in nautical miles and converts them with fixed factors.
 */
#include "core/uGreatCircle.h"

#include <algorithm>
#include <cmath>

#include "core/uProjection.h"

namespace torva {

double GreatCircleDistance(double Lat1, double Lon1, double Lat2, double Lon2)
{
    if (Lat1 == Lat2 && Lon1 == Lon2)
        return 0;
    const double sinLat = std::sin((Rad(Lat1) - Rad(Lat2)) / 2);
    const double sinLon = std::sin((Rad(Lon1) - Rad(Lon2)) / 2);
    // Two points on the equator 90 degrees apart give h = 0.5, an arc of 90 degrees and 5400
    // nautical miles.
    const double h = sinLat * sinLat + std::cos(Rad(Lat1)) * std::cos(Rad(Lat2)) * sinLon * sinLon;
    // Rounding can take h a hair past 1 for antipodal points.
    return Deg(2 * std::asin(std::sqrt(std::min(1.0, h)))) * 60;
}

double NauticalToKilometres(double Nm) { return Nm * 1.852; }

double NauticalToStatute(double Nm) { return Nm * 1.150779451; }

} // namespace torva
