// The position texts of the map window and the cursor read-out built from them.
#include <gtest/gtest.h>

#include <string>

#include "mapview/frmMapMouse.h"
#include "mapview/frmMapPosition.h"
#include "data/uVirtualGrid.h"

using namespace torva;

namespace {

const std::string Deg = "\u00B0";

struct LonCase {
    tPositionFormat Format;
    bool GraticuleEast;
    bool Coarse;
    double Lon;
    std::string Text;
};

TEST(PositionText, Longitudes)
{
    const LonCase cases[] = {
        {tPositionFormat::DD, false, true, -0.5, " 0.50" + Deg + "W"},
        {tPositionFormat::DD, true, true, -0.5, "359.50" + Deg + "E"},
        {tPositionFormat::DD, false, true, 180, "180.00" + Deg + "E"},
        {tPositionFormat::DD, false, true, 190, "170.00" + Deg + "W"},
        {tPositionFormat::DD, true, true, 190, "190.00" + Deg + "E"},
        {tPositionFormat::DD, false, true, 0, " 0.00" + Deg + "E"},
        {tPositionFormat::DD, false, true, 12.3456789, "12.35" + Deg + "E"},
        {tPositionFormat::DD, false, false, 12.3456789, "12.3457" + Deg + "E"},
        // An exact tie rounds away from zero.
        {tPositionFormat::DD, false, true, 12.125, "12.13" + Deg + "E"},
        {tPositionFormat::DMS, false, true, 5.5, " 5" + Deg + "30'00\"E"},
        {tPositionFormat::DMS, false, true, 5.515625, " 5" + Deg + "30'56\"E"},
        {tPositionFormat::DMS, false, true, -0.25, " 0" + Deg + "15'00\"W"},
        {tPositionFormat::DMS, true, true, 123.0, "123" + Deg + "00'00\"E"},
        {tPositionFormat::DDM, false, false, 123.75, "123" + Deg + "45.0000'E"},
        {tPositionFormat::DDM, false, true, -7.5, " 7" + Deg + "30.00'W"},
        // The minutes are formatted, not truncated: 59.99999 prints as 60.
        {tPositionFormat::DDM, false, false, 10 + 59.99999 / 60, "10" + Deg + "60.0000'E"},
    };
    for (const LonCase& c : cases) {
        std::string lon, lat;
        FormatLatLon({c.Format, c.GraticuleEast, c.Coarse}, lon, lat, c.Lon, 0);
        EXPECT_EQ(lon, c.Text) << c.Lon;
    }
}

TEST(PositionText, LatitudesTakeNorthAtZeroAndSouthBelow)
{
    std::string lon, lat;
    const tPositionStyle dd{tPositionFormat::DD, false, true};
    FormatLatLon(dd, lon, lat, 0, 0);
    EXPECT_EQ(lat, " 0.00" + Deg + "N");
    FormatLatLon(dd, lon, lat, 0, -45.5);
    EXPECT_EQ(lat, "45.50" + Deg + "S");
    // The longitude range setting leaves the latitude alone.
    FormatLatLon({tPositionFormat::DMS, true, true}, lon, lat, 0, -5.5);
    EXPECT_EQ(lat, " 5" + Deg + "30'00\"S");
}

TEST(PositionText, ReadoutTexts)
{
    // On the map the signed value; in the caption height or depth as a positive number.
    EXPECT_EQ(PositionLabelText("12.35" + Deg + "E", " 5.00" + Deg + "S", -4500),
              " 12.35" + Deg + "E    5.00" + Deg + "S   -4500m ");
    EXPECT_EQ(PositionCaptionText("A", "B", -4500), "Longitude : A   Latitude : B   Depth : 4500m");
    EXPECT_EQ(PositionCaptionText("A", "B", 300), "Longitude : A   Latitude : B   Height : 300m");
    EXPECT_EQ(PositionCaptionText("A", "B", 0), "Longitude : A   Latitude : B   Height : 0m");
    // A point without data shows its position and no depth.
    EXPECT_EQ(PositionLabelText("A", "B", GridNoData), " A   B ");
    EXPECT_EQ(PositionCaptionText("A", "B", GridNoData), "Longitude : A   Latitude : B");
}

} // namespace
