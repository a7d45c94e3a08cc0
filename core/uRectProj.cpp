/*
 * Maps longitude and latitude linearly to pixels, measured from the area's west and north edges in
 * the base class's FView and multiplied by the scale that the base fits on demand.
 */
#include "core/uRectProj.h"

#include "core/uDebug.h"
#include "platform/Checked.h"

namespace torva {

tRectProjObj::tRectProjObj() : tProjectionObj("tRectProjObj.Create") {}

tRectProjObj::~tRectProjObj() { Trace("tRectProjObj.Destroy"); }

void tRectProjObj::LatLonToXY(double Lon, double Lat, double& X, double& Y)
{
    X = Rad(Lon);
    Y = Rad(Lat);
}

void tRectProjObj::LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y)
{
    const double s = Scale();
    X = Round(s * Rad(Lon - FView.West));
    // A product of 41.99999999999, just short through floating-point error, still lands on row 42.
    Y = Trunc(s * Rad(FView.North - Lat) + 1e-10);
}

void tRectProjObj::ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat)
{
    // Columns round, so a column's middle is the column itself; rows truncate.
    const double s = Scale();
    Lon = FView.West + Deg(X / s);
    Lat = FView.North - Deg(TruncatedPixelCentre(Y) / s);
}

} // namespace torva
