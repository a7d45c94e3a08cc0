#pragma once
// Lambert cylindrical equal-area projection (projection code 4), true to scale on the
// standard parallel (the equator). Pixels truncate toward zero.
#include "core/uProjection.h"

namespace torva {

class tLambertObj : public tProjectionObj {
public:
    tLambertObj();
    ~tLambertObj() override;

    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override;
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override;
    // Off the map the arcsine's argument is held to -1..1.
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override;

protected:
    // An equal-area cylinder true to scale on `StdParallel` degrees, tracing its
    // creation and destruction with the given texts.
    tLambertObj(const char* CreateTrace, const char* DestroyTrace, double StdParallel);

private:
    const char* FDestroyTrace;
    double FCosStd = 1; // cosine of the standard parallel
};

} // namespace torva
