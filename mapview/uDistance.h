#pragma once
// The distance tool's line: the running great-circle length of the clicked polyline,
// shown in the map window's caption in nautical miles, statute miles and kilometres.
#include <string>

#include "mapview/uScreenLine.h"

namespace torva {

class tDistanceObj : public tScreenLineObj {
public:
    tDistanceObj();
    ~tDistanceObj() override;

    // Adds the new segment's length to Total.
    void AddPoint(double Lon, double Lat) override;
    // Draws the rubber segment; Current := Total + its length, shown in the caption.
    void DrawSegment(double Lon, double Lat) override;
    // Takes the last segment's length off Total, then drops the vertex.
    void RemoveLast() override;

    double Total = 0;   // fixed segments, nautical miles
    double Current = 0; // Total plus the rubber segment, nautical miles
};

// "Distance =    100.000 Nautical Miles     115.078 Statute Miles ..." for a length
// in nautical miles.
std::string DistanceCaption(double Nm);

// The distance tool's line, or nullptr.
extern tDistanceObj* DistanceLine;

} // namespace torva
