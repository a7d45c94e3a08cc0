#pragma once
// Mercator projection (projection code 2) on the unit sphere; both pixel coordinates
// round to nearest, halves to even.
#include "core/uProjection.h"

namespace torva {

class tMercatorObj : public tProjectionObj {
public:
    tMercatorObj();
    ~tMercatorObj() override;

    // A latitude of exactly +-90 is taken as +-89.999999, so y stays finite.
    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override;
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override;
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override;
};

} // namespace torva
