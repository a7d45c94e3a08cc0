#pragma once
// Miller cylindrical projection (projection code 5). Pixels truncate toward zero.
#include "core/uProjection.h"

namespace torva {

class tMillerObj : public tProjectionObj {
public:
    tMillerObj();
    ~tMillerObj() override;

    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override;
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override;
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override;
};

} // namespace torva
