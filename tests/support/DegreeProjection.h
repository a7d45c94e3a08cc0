#pragma once
// A projection of one pixel a degree: X is the longitude, Y the latitude southwards.
// A position off the 32-bit range raises the range error, as the map's projections do.
#include "core/uProjection.h"
#include "platform/Checked.h"

namespace torva::test {

class DegreeProjection : public tProjectionObj {
public:
    DegreeProjection() : tProjectionObj("DegreeProjection.Create") {}
    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override
    {
        X = Lon;
        Y = Lat;
    }
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override
    {
        X = Round(Lon);
        Y = Round(-Lat);
    }
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override
    {
        Lon = X;
        Lat = -Y;
    }
};

} // namespace torva::test
