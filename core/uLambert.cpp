/*
 * Spaces longitude evenly and latitude by its sine, and inverts both for a pixel's centre.
 * LatLonToXY feeds the base class's TruncToScreen, and ScreenToLatLon undoes the same steps.
 */
#include "core/uLambert.h"

#include <algorithm>
#include <cmath>

#include "core/uDebug.h"

namespace torva {

tLambertObj::tLambertObj() : tLambertObj("tLambertObj.Create", "tLambertObj.Destroy", 0) {}

// Only the pointer to the destroy text is kept, so that text must outlive the object.
tLambertObj::tLambertObj(const char* CreateTrace, const char* DestroyTrace, double StdParallel)
    : tProjectionObj(CreateTrace), FDestroyTrace(DestroyTrace)
{
    FRadius = 1.0;
    FStdParallel = StdParallel;
    FCosStd = std::cos(Rad(FStdParallel));
}

tLambertObj::~tLambertObj() { Trace(FDestroyTrace); }

void tLambertObj::LatLonToXY(double Lon, double Lat, double& X, double& Y)
{
    X = FCosStd * FRadius * Rad(Lon - FView.West);
    // The division offsets the cosine factor on X, which keeps areas equal.
    Y = FRadius * std::sin(Rad(Lat)) / FCosStd;
}

void tLambertObj::LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y)
{
    double x, y;
    LatLonToXY(Lon, Lat, x, y);
    TruncToScreen(x, y, X, Y);
}

void tLambertObj::ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat)
{
    const double s = Scale();
    Lon = FView.West + Deg((TruncatedPixelCentre(X) / s) / (FCosStd * FRadius));
    const double sinLat = (FTopY - TruncatedPixelCentre(Y) / s) * FCosStd / FRadius;
    Lat = Deg(std::asin(std::clamp(sinLat, -1.0, 1.0)));
}

} // namespace torva
