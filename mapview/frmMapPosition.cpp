/*
 * Turns a longitude and a latitude into two texts, each ending in a hemisphere letter. The style
 * comes either from the caller or from the menu marks and the current chart. Longitudes are first
 * brought into the style's range and the sign is replaced by the letter, so the number formatting
 * only sees magnitudes.
 */
#include "mapview/frmMapPosition.h"

#include <cmath>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "platform/LocaleNumbers.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

constexpr const char* DegreeSign = "\u00B0";

// A whole number right-aligned in a field of two (three digits take three).
std::string Width2(int Value)
{
    std::string text = std::to_string(Value);
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), ' ');
    return text;
}

// Width2 with a leading blank written as "0".
std::string Zero2(int Value)
{
    std::string text = Width2(Value);
    if (text[0] == ' ')
        text[0] = '0';
    return text;
}

std::string Decimal(double Value, bool Coarse)
{
    return Coarse ? FormatFixedHalfAway(Value, 5, 2) : FormatFixedHalfAway(Value, 7, 4);
}

// The unsigned magnitude V in the format; the letter is appended by the caller.
std::string Magnitude(const tPositionStyle& Style, double V)
{
    // V must not be negative. Seconds are cut off, not rounded, so they never reach 60: 7.53125
    // gives 31.875 minutes and then 52.5 seconds, written as 7 degrees, 31 minutes, 52 seconds.
    const double whole = std::trunc(V);
    const double frac = V - whole;
    const int degrees = static_cast<int>(whole);
    switch (Style.Format) {
    case tPositionFormat::DD:
        return Decimal(V, Style.Coarse) + DegreeSign;
    case tPositionFormat::DMS: {
        const double minutes = frac * 60;
        const double mWhole = std::trunc(minutes);
        const int seconds = static_cast<int>(std::trunc((minutes - mWhole) * 60));
        return Width2(degrees) + DegreeSign + Zero2(static_cast<int>(mWhole)) + "'" + Zero2(seconds) + "\"";
    }
    case tPositionFormat::DDM:
    default:
        return Width2(degrees) + DegreeSign + Decimal(frac * 60, Style.Coarse) + "'";
    }
}

} // namespace

void FormatLatLon(const tPositionStyle& Style, std::string& LonText, std::string& LatText, double Lon,
                  double Lat)
{
    std::string lonLetter = LoadStr(65243); // "E"
    if (Style.GraticuleEast) {
        // With longitudes counted east, -30 becomes 330 and keeps the "E".
        if (Lon < 0)
            Lon += 360;
    } else if (Lon < 0) {
        lonLetter = LoadStr(65242); // "W"
    } else if (Lon > 180) {
        // 200 becomes -160, printed as 160 with "W"; exactly 180 stays east.
        Lon -= 360;
        lonLetter = LoadStr(65242);
    }
    LonText = Magnitude(Style, std::fabs(Lon)) + lonLetter.substr(0, 1);
    // The equator counts as north.
    const std::string latLetter = Lat < 0 ? LoadStr(65241) : LoadStr(65240); // "S", "N"
    LatText = Magnitude(Style, std::fabs(Lat)) + latLetter.substr(0, 1);
}

tPositionStyle CurrentPositionStyle()
{
    tPositionStyle style;
    const IMenuItems& items = MenuItems();
    // DD is tested before DMS; with neither checked the default DDM stays.
    if (items.Checked("CurPosFormatDD"))
        style.Format = tPositionFormat::DD;
    else if (items.Checked("CurPosFormatDMS"))
        style.Format = tPositionFormat::DMS;
    if (CurrentChart != nullptr) {
        style.GraticuleEast = CurrentChart->GraticuleEast != 0;
        // Both spans must reach 2 degrees: an area of 3 by 1.5 gets the finer decimals.
        if (CurrentChart->Area)
            style.Coarse = CurrentChart->Area->LonSpan() >= 2 && CurrentChart->Area->LatSpan() >= 2;
    }
    return style;
}

void FormatLatLon(std::string& LonText, std::string& LatText, double Lon, double Lat)
{
    FormatLatLon(CurrentPositionStyle(), LonText, LatText, Lon, Lat);
}

} // namespace torva
