#pragma once
// Clipping of tile records to the current area: the edge routines, the longitude
// helpers and the run of one record that turns its points into segments.
#include <cstdint>
#include <functional>
#include <vector>

namespace torva {

// Point 1 is the inside point, point 2 the point being moved onto the edge.
void LatEdgeIntersection(double Lat1, double Lon1, double& Lat2, double& Lon2, double Edge);
void ClipToLatBand(double Lat1, double Lon1, double& Lat2, double& Lon2, double South, double North);
void LonEdgeIntersection(double Lat1, double Lon1, double& Lat2, double& Lon2, double Edge);
void ClipToLonBand(double Lat1, double Lon1, double& Lat2, double& Lon2, double West, double East);
// Lon continuous with Ref: 360 added (Ref > 0) or taken off when they lie more than
// 180 degrees apart.
void UnwrapLongitude(double& Lon, double Ref);
// Into the chart's longitude range: with GraticuleEast a negative longitude gets 360
// added, without it a longitude above 180 gets 360 taken off.
void NormaliseLongitude(double& Lon, bool GraticuleEast);
// What every longitude of an area's segments gets added so that the area's west
// bound lies in the chart's range: one shift for all its points, so a line across
// the 180th meridian (or, with GraticuleEast, across 0) stays continuous and runs
// on beyond the range instead of stepping back by 360 degrees.
double AreaLongitudeShift(double West, bool GraticuleEast);

// The points of one segment.
struct tSegmentPoints {
    std::vector<double> Lat;
    std::vector<double> Lon;
};

// Cuts records to an area (bounds inclusive; East carries +360 across the 180th
// meridian) and hands every piece inside it to the writer. A run longer than the
// array space stops the clipper.
class tRecordClipper {
public:
    using tWriter = std::function<void(const tSegmentPoints&)>;
    tRecordClipper(double South, double West, double North, double East, int32_t ArraySpace, tWriter Writer);

    void BeginRecord();
    // False when the run would hold more than the array space (nothing is written
    // for that run).
    bool AddPoint(double Lat, double Lon);
    // Writes a run still open.
    void EndRecord();

private:
    bool Inside(double Lat, double Lon) const;
    bool Append(double Lat, double Lon);
    void Flush();

    double south_, west_, north_, east_;
    int32_t arraySpace_;
    tWriter writer_;
    tSegmentPoints run_;
    bool first_ = true;
    double outLat_ = 0, outLon_ = 0;  // the last point seen outside
};

} // namespace torva
