/*
 * Applies Mercator's formula to 0.8 of the latitude and divides the result by 0.8, then truncates
 * to pixels; the inverse starts from pixel centres.
 */
#include "core/uMiller.h"

#include <cmath>

#include "core/uDebug.h"

namespace torva {

tMillerObj::tMillerObj() : tProjectionObj("tMillerObj.Create")
{
    FRadius = 1.0;
    FStdParallel = 0;
}

tMillerObj::~tMillerObj() { Trace("tMillerObj.Destroy"); }

void tMillerObj::LatLonToXY(double Lon, double Lat, double& X, double& Y)
{
    X = FRadius * Rad(Lon - FView.West);
    const double s = std::sin(0.8 * Rad(Lat));
    // At 90 degrees the sine is taken of 72 degrees, so Y ends at about 2.303 and the poles need
    // no special case.
    Y = FRadius / 1.6 * std::log((1 + s) / (1 - s));
}

void tMillerObj::LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y)
{
    double x, y;
    LatLonToXY(Lon, Lat, x, y);
    TruncToScreen(x, y, X, Y);
}

void tMillerObj::ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat)
{
    const double s = Scale();
    Lat = Deg(std::atan(std::sinh((FTopY - TruncatedPixelCentre(Y) / s) * 0.8 / FRadius)) / 0.8);
    Lon = FView.West + Deg((TruncatedPixelCentre(X) / s) / FRadius);
}

} // namespace torva
