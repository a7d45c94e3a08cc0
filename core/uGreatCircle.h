#pragma once
// Distances on the sphere: the great-circle distance in nautical miles (one minute
// of arc is one nautical mile) and its conversion to kilometres and statute miles.
namespace torva {

// Haversine distance between two positions in degrees, nautical miles; exactly 0
// for two identical positions.
double GreatCircleDistance(double Lat1, double Lon1, double Lat2, double Lon2);
double NauticalToKilometres(double Nm);
double NauticalToStatute(double Nm);

} // namespace torva
