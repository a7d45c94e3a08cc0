// Clipping of records to an area: the edge routines and the runs of one record.
#include <gtest/gtest.h>

#include "export/uClip.h"

namespace torva {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Clips each record (lat, lon pairs) to 50..60 N, 10 W..0; the segments written.
std::vector<Points> Clip(const std::vector<Points>& records, int32_t arraySpace = 100, bool* stopped = nullptr)
{
    std::vector<Points> out;
    tRecordClipper clipper(50, -10, 60, 0, arraySpace, [&](const tSegmentPoints& s) {
        Points p;
        for (size_t i = 0; i < s.Lat.size(); ++i) p.emplace_back(s.Lat[i], s.Lon[i]);
        out.push_back(p);
    });
    for (const Points& record : records) {
        clipper.BeginRecord();
        for (auto [lat, lon] : record)
            if (!clipper.AddPoint(lat, lon)) {
                if (stopped) *stopped = true;
                return out;
            }
        clipper.EndRecord();
    }
    return out;
}

TEST(Clip, EdgeRoutines)
{
    double lat = 62, lon = -4;
    ClipToLatBand(58, -8, lat, lon, 50, 60);  // through (60, -6)
    EXPECT_DOUBLE_EQ(lat, 60);
    EXPECT_DOUBLE_EQ(lon, -6);
    lat = 55, lon = 4;
    ClipToLonBand(55, -2, lat, lon, -10, 0);  // along the parallel
    EXPECT_EQ(lat, 55);
    EXPECT_EQ(lon, 0);
    lat = 40, lon = -5;
    ClipToLatBand(55, -5, lat, lon, 50, 60);  // along the meridian
    EXPECT_EQ(lat, 50);
    EXPECT_EQ(lon, -5);
    lat = 60, lon = 3;  // already on the edge stays
    LatEdgeIntersection(55, -5, lat, lon, 60);
    EXPECT_EQ(lon, 3);
    // West > East: only a line from inside that crosses the east edge moves.
    lat = 10, lon = 175;
    ClipToLonBand(12, 165, lat, lon, 170, -170);
    EXPECT_EQ(lon, 175);

    double w = -175;
    UnwrapLongitude(w, 178);
    EXPECT_EQ(w, 185);
    w = 175;
    UnwrapLongitude(w, -178);
    EXPECT_EQ(w, -185);
    w = -10;
    NormaliseLongitude(w, true);
    EXPECT_EQ(w, 350);
    w = 190;
    NormaliseLongitude(w, false);
    EXPECT_EQ(w, -170);
    w = 190;
    NormaliseLongitude(w, true);
    EXPECT_EQ(w, 190);
}

TEST(Clip, RecordCases)
{
    // Wholly inside: one segment, no added point.
    EXPECT_EQ(Clip({{{55, -5}, {56, -4}, {57, -3}}}), (std::vector<Points>{{{55, -5}, {56, -4}, {57, -3}}}));
    // All points outside, even when the line between them crosses: nothing.
    EXPECT_TRUE(Clip({{{55, -20}, {55, 20}}}).empty());
    // Out and back in: two segments ending and starting on the border.
    EXPECT_EQ(Clip({{{55, -5}, {55, 5}, {56, 5}, {56, -5}}}),
              (std::vector<Points>{{{55, -5}, {55, 0}}, {{56, 0}, {56, -5}}}));
    // On the border counts as inside.
    EXPECT_EQ(Clip({{{60, 0}, {50, -10}}}), (std::vector<Points>{{{60, 0}, {50, -10}}}));
    // One point inside: a one-point segment.
    EXPECT_EQ(Clip({{{55, -5}}}), (std::vector<Points>{{{55, -5}}}));
    // Leaving through a corner: south first, then west.
    const std::vector<Points> corner = Clip({{{51, -9}, {47, -13}}});
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_DOUBLE_EQ(corner[0][1].first, 50);
    EXPECT_DOUBLE_EQ(corner[0][1].second, -10);
}

TEST(Clip, ArraySpaceBoundsTheRun)
{
    bool stopped = false;
    // Three points fit an array space of 3; leaving adds the closing point beyond it.
    EXPECT_EQ(Clip({{{55, -5}, {55, -4}, {55, -3}, {55, 5}}}, 3, &stopped).size(), 1u);
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(Clip({{{55, -5}, {55, -4}, {55, -3}, {55, -2}}}, 3, &stopped).empty());
    EXPECT_TRUE(stopped);
    // The re-entry point counts.
    stopped = false;
    EXPECT_TRUE(Clip({{{55, 5}, {55, -5}, {55, -4}, {55, -3}}}, 3, &stopped).empty());
    EXPECT_TRUE(stopped);
}

} // namespace
} // namespace torva
