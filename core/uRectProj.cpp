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
    Y = Trunc(s * Rad(FView.North - Lat) + 1e-10);
}

void tRectProjObj::ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat)
{
    const int w = FView.TargetWidth;
    const int h = FView.TargetHeight;
    if (w > 0 && h > 0) {
        Lat = FView.South + FView.LatSpan * (h - double(Y)) / h;
        Lon = FView.West + FView.LonSpan * double(X) / w;
        return;
    }
    // No drawing target to span: invert the scale instead.
    const double s = Scale();
    Lon = FView.West + Deg(X / s);
    Lat = FView.North - Deg(Y / s);
}

} // namespace torva
