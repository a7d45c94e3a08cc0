#pragma once
// Position texts of the map window: one longitude and one latitude text in the
// cursor-position format chosen in the main window (decimal degrees, degrees and
// decimal minutes, or degrees, minutes and seconds), each followed by its
// hemisphere letter. Strings hold UTF-8 (the degree sign U+00B0 is two bytes).
#include <string>

namespace torva {

enum class tPositionFormat { DD, DDM, DMS };

struct tPositionStyle {
    tPositionFormat Format = tPositionFormat::DDM;
    bool GraticuleEast = false; // longitudes 0..360 east
    bool Coarse = true;         // area at least 2 degrees both ways: 2 decimals, else 4
};

// The texts of (Lon, Lat) in Style.
void FormatLatLon(const tPositionStyle& Style, std::string& LonText, std::string& LatText, double Lon,
                  double Lat);

// The style in force: CurPosFormatDD / CurPosFormatDMS marks, the chart's
// GraticuleEast and the current area's spans (coarse without an area).
tPositionStyle CurrentPositionStyle();

// The texts in the style in force.
void FormatLatLon(std::string& LonText, std::string& LatText, double Lon, double Lat);

} // namespace torva
