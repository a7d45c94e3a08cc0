/*
 * Projects positions with the Mercator formula and inverts it for pixels. LatLonToXY gives
 * unit-sphere coordinates, x counted from the view's west edge, which RoundToScreen turns into
 * pixels.
 */
#include "core/uMercator.h"

#include <cmath>

#include "core/uDebug.h"

namespace torva {

tMercatorObj::tMercatorObj() : tProjectionObj("tMercatorObj.Create") { FRadius = 1.0; }

tMercatorObj::~tMercatorObj() { Trace("tMercatorObj.Destroy"); }

void tMercatorObj::LatLonToXY(double Lon, double Lat, double& X, double& Y)
{
    X = FRadius * Rad(Lon - FView.West);
    if (Lat == 90)
        Lat = 89.999999;
    else if (Lat == -90)
        Lat = -89.999999;
    const double sinLat = std::sin(Rad(Lat));
    // At 45 degrees the sine is 0.7071 and Y about 0.881.
    Y = FRadius / 2 * std::log((1 + sinLat) / (1 - sinLat));
}

void tMercatorObj::LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y)
{
    double x, y;
    LatLonToXY(Lon, Lat, x, y);
    RoundToScreen(x, y, X, Y);
}

void tMercatorObj::ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat)
{
    // Both axes round: a pixel's middle is the pixel itself.
    const double s = Scale();
    // The arctangent of the hyperbolic sine is the inverse of the logarithm in LatLonToXY.
    Lat = Deg(std::atan(std::sinh((FTopY - Y / s) / FRadius)));
    Lon = FView.West + Deg((X / s) / FRadius);
}

} // namespace torva
