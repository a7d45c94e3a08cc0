#pragma once
// Equidistant cylindrical projection (projection code 1): plane coordinates are the
// longitude and latitude in radians.
#include "core/uProjection.h"

namespace torva {

class tRectProjObj : public tProjectionObj {
public:
    tRectProjObj();
    ~tRectProjObj() override;

    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override;
    // X rounds; Y truncates after adding 1e-10, so an exact row stays that row.
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override;
    // The inverse at the pixel's middle: its column, half a row below its row.
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override;
};

} // namespace torva
