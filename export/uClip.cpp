/*
 * Cuts a record's points to an area given by latitude and longitude bounds. tRecordClipper
 * collects the current run of inside points and hands it to the writer when the record leaves the
 * area or ends. Where a record crosses the border, the outside point is moved along the line to
 * its inside neighbour, first onto the latitude band, then onto the longitude band. Call
 * BeginRecord, AddPoint for each point, then EndRecord.
 */
#include "export/uClip.h"

#include <cmath>
#include <utility>

namespace torva {

void LatEdgeIntersection(double Lat1, double Lon1, double& Lat2, double& Lon2, double Edge)
{
    if (Lat2 == Edge) return;
    if (Lat1 == Edge) {
        Lat2 = Lat1;
        Lon2 = Lon1;
    } else if (Lon1 == Lon2) {
        Lat2 = Edge;
    } else {
        // Linear interpolation: from (10, 20) to (30, 40) with the edge at latitude 15, the
        // longitude becomes 5 / 20 * 20 + 20 = 25. With point 1 inside the band and point 2
        // outside, the divisor cannot be zero.
        Lon2 = (Edge - Lat1) / (Lat2 - Lat1) * (Lon2 - Lon1) + Lon1;
        Lat2 = Edge;
    }
}

void ClipToLatBand(double Lat1, double Lon1, double& Lat2, double& Lon2, double South, double North)
{
    if (Lat2 > North)
        LatEdgeIntersection(Lat1, Lon1, Lat2, Lon2, North);
    else if (Lat2 < South)
        LatEdgeIntersection(Lat1, Lon1, Lat2, Lon2, South);
}

void LonEdgeIntersection(double Lat1, double Lon1, double& Lat2, double& Lon2, double Edge)
{
    // The parallel's rule with the roles of latitude and longitude exchanged.
    LatEdgeIntersection(Lon1, Lat1, Lon2, Lat2, Edge);
}

void ClipToLonBand(double Lat1, double Lon1, double& Lat2, double& Lon2, double West, double East)
{
    if (West <= East) {
        if (Lon2 > East)
            LonEdgeIntersection(Lat1, Lon1, Lat2, Lon2, East);
        else if (Lon2 < West)
            LonEdgeIntersection(Lat1, Lon1, Lat2, Lon2, West);
    } else if (Lon2 >= East && Lon1 < East) {
        LonEdgeIntersection(Lat1, Lon1, Lat2, Lon2, East);
    } else if (Lon2 < West && Lon1 > West) {
        LonEdgeIntersection(Lat1, Lon1, Lat2, Lon2, West);
    }
}

void UnwrapLongitude(double& Lon, double Ref)
{
    // With Ref 179, -179 becomes 181; a difference of exactly 180 is left alone.
    if (std::fabs(Ref - Lon) > 180.0) Lon += Ref > 0 ? 360.0 : -360.0;
}

void NormaliseLongitude(double& Lon, bool GraticuleEast)
{
    if (GraticuleEast) {
        if (Lon < 0) Lon += 360.0;
    } else if (Lon > 180.0) {
        Lon -= 360.0;
    }
}

double AreaLongitudeShift(double West, bool GraticuleEast)
{
    // A west bound of -10 gives 360 with GraticuleEast; 190 without it gives -360.
    double lon = West;
    NormaliseLongitude(lon, GraticuleEast);
    return lon - West;
}

// ---- tRecordClipper ----

tRecordClipper::tRecordClipper(double South, double West, double North, double East, int32_t ArraySpace,
                               tWriter Writer)
    : south_(South), west_(West), north_(North), east_(East), arraySpace_(ArraySpace), writer_(std::move(Writer))
{
}

// Drops a leftover run unwritten, as after AddPoint returned false; EndRecord would write it.
void tRecordClipper::BeginRecord()
{
    run_.Lat.clear();
    run_.Lon.clear();
    first_ = true;
}

bool tRecordClipper::Inside(double Lat, double Lon) const
{
    return west_ <= Lon && Lon <= east_ && south_ <= Lat && Lat <= north_;
}

bool tRecordClipper::Append(double Lat, double Lon)
{
    if (static_cast<int64_t>(run_.Lat.size()) >= arraySpace_) return false;
    run_.Lat.push_back(Lat);
    run_.Lon.push_back(Lon);
    return true;
}

void tRecordClipper::Flush()
{
    if (!run_.Lat.empty()) writer_(run_);
    run_.Lat.clear();
    run_.Lon.clear();
}

bool tRecordClipper::AddPoint(double Lat, double Lon)
{
    // A record's first point has no predecessor, and outLat_ and outLon_ may still belong to an
    // earlier record, so no crossing is computed for it.
    const bool first = std::exchange(first_, false);
    if (Inside(Lat, Lon)) {
        if (!first && run_.Lat.empty()) {
            // Back into the area: the crossing on the border starts the run.
            double lat = outLat_, lon = outLon_;
            UnwrapLongitude(lon, Lon);
            // The longitude clip only moves the point nearer the inside one, so the latitude stays
            // in its band. For an area of 0 to 10 both ways, inside (5, 5) and outside (15, 25)
            // give (10, 15), then (7.5, 10).
            ClipToLatBand(Lat, Lon, lat, lon, south_, north_);
            ClipToLonBand(Lat, Lon, lat, lon, west_, east_);
            if (!Append(lat, lon)) return false;
        }
        return Append(Lat, Lon);
    }
    if (!run_.Lat.empty()) {
        // Leaving the area: the crossing on the border closes the run.
        double lat = Lat, lon = Lon;
        UnwrapLongitude(lon, run_.Lon.back());
        Lon = lon;
        ClipToLatBand(run_.Lat.back(), run_.Lon.back(), lat, lon, south_, north_);
        ClipToLonBand(run_.Lat.back(), run_.Lon.back(), lat, lon, west_, east_);
        run_.Lat.push_back(lat);  // the closing point may go beyond the array space
        run_.Lon.push_back(lon);
        Flush();
    }
    outLat_ = Lat;
    outLon_ = Lon;
    return true;
}

void tRecordClipper::EndRecord()
{
    Flush();
}

} // namespace torva
