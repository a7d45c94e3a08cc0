// The demo's default coastline (code 0 of the contour tiles) against the demo relief:
// every grid point that the map colours as land (0 m and up) and that has a sea
// neighbour lies within one grid point of the coastline, so a map of the demo shows
// the outline of every island and flat coast it shows as land.
#include <gtest/gtest.h>

#include <netcdf.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DemoTree.h"
#include "data/uVector.h"

namespace torva {
namespace {

constexpr int kPerDegree = 12;  // the demo grid's 5-minute spacing
// The extra column is there because the grid holds both edges, 180 W and 180 E: 360 * 12 + 1 =
// 4321.
constexpr int kCols = 360 * kPerDegree + 1;

struct Box {
    const char* Name;
    int South, North, West, East;  // whole degrees
};

void PrintTo(const Box& b, std::ostream* os)
{
    *os << b.Name;
}

// Grid rows and columns (row 0 at 90 N) the coastline's lines pass through, read with
// the atlas's tile reader.
std::set<std::pair<int, int>> CoastlineCells(const std::string& folder, const Box& box)
{
    std::set<std::pair<int, int>> cells;
    tPlotVectorClass tile;
    // Integer division rounds toward zero, so one is taken off when a negative edge leaves a
    // remainder. West -85 gives -8 and then -9, the tile from -90 to -80; West -60 divides evenly
    // and stays -6. The latitude loop does the same.
    for (int lonTile = box.West / 10 - (box.West % 10 < 0); lonTile * 10 < box.East; ++lonTile)
        for (int latTile = box.South / 10 - (box.South % 10 < 0); latTile * 10 < box.North; ++latTile) {
            // A tile that does not open adds no cells. If a coast lies there, the test reports it
            // as bare.
            if (!tile.OpenTile(tPlotVectorFile::TilePath(folder, lonTile, latTile), lonTile, false)) continue;
            // The order matters: the header comes first, then the range and the cell grid made
            // from it, and only then the directory of a group, whose cells are sought one by one.
            tile.ReadHeader();
            tile.SetCellRange(box.South, box.West, box.North, box.East);
            tile.MakeCellGrid();
            for (int32_t g = 0; g < tile.GroupCount; ++g) {
                // Other contours are passed over, so one that runs close to the shore cannot stand
                // in for a missing coastline.
                if (tile.Codes[static_cast<size_t>(g)] != 0) continue;
                tile.ReadCellDirectory(g);
                for (int32_t column = tile.LonCellLo; column <= tile.LonCellHi; ++column)
                    for (int32_t row = tile.LatCellLo; row <= tile.LatCellHi; ++row) {
                        if (!tile.SeekCell(column, row)) continue;
                        uint16_t count = 0;
                        while (tile.ReadRecordHeader(count)) {
                            // The last point starts afresh with each record, so separate lines are
                            // never joined.
                            double lastLat = 0, lastLon = 0;
                            for (uint16_t k = 0; k < count; ++k) {
                                double lat, lon;
                                tile.ReadPoint(column, row, lat, lon);
                                // Points along the segment, so long segments count too.
                                const int steps = k == 0 ? 0 : 4;
                                // The first point of a record gives f = 1 and stands alone. Later
                                // ones are sampled at 0, 1/4, 1/2, 3/4 and 1 of the way: from 10 N
                                // to 10 N 20' these are the rows 960, 959, 958, 957 and 956.
                                for (int s = 0; s <= steps; ++s) {
                                    const double f = steps == 0 ? 1 : double(s) / steps;
                                    const double la = lastLat + f * (lat - lastLat);
                                    const double lo = lastLon + f * (lon - lastLon);
                                    cells.insert({int(std::lround((90 - la) * kPerDegree)),
                                                  int(std::lround((lo + 180) * kPerDegree))});
                                }
                                lastLat = lat, lastLon = lon;
                            }
                        }
                    }
            }
            tile.CloseTile();
        }
    return cells;
}

class DemoCoastline : public ::testing::TestWithParam<Box> {};

TEST_P(DemoCoastline, OutlinesEveryCoastOfTheRelief)
{
    const std::string tree = test::DemoTree();
    ASSERT_FALSE(tree.empty()) << "the demo tree could not be made";
    const Box& box = GetParam();

    int nc = 0, z = 0;
    ASSERT_EQ(nc_open((tree + "Grid/TORVA_08.nc").c_str(), NC_NOWRITE, &nc), NC_NOERR);
    ASSERT_EQ(nc_inq_varid(nc, "z", &z), NC_NOERR);
    // For the Caribbean box, row0 is (90 - 34) * 12 = 672 with 241 rows, and col0 is (-85 + 180) *
    // 12 = 1140 with 481 columns. Both edges are included.
    const int row0 = (90 - box.North) * kPerDegree, rows = (box.North - box.South) * kPerDegree + 1;
    const int col0 = (box.West + 180) * kPerDegree, cols = (box.East - box.West) * kPerDegree + 1;
    std::vector<int16_t> relief(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int r = 0; r < rows; ++r) {
        // The depths are one long list, row after row from the north, so a single index finds the
        // start of each strip: 672 * 4321 + 1140 for the first row of that box.
        const size_t start = static_cast<size_t>(row0 + r) * kCols + static_cast<size_t>(col0);
        const size_t count = static_cast<size_t>(cols);
        ASSERT_EQ(nc_get_vara_short(nc, z, &start, &count, relief.data() + static_cast<size_t>(r) * count), NC_NOERR);
    }
    nc_close(nc);
    auto at = [&](int r, int c) { return relief[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)]; };

    const auto coast = CoastlineCells(tree + "Atlas/Vector/Qel_Con", box);
    int coastal = 0;
    std::vector<std::string> bare;
    // The outermost rows and columns are skipped, because their neighbours lie outside the part
    // that was read.
    for (int r = 1; r + 1 < rows; ++r)
        for (int c = 1; c + 1 < cols; ++c) {
            if (at(r, c) < 0) continue;
            // Only the four direct neighbours count. Land that touches the sea just at a corner is
            // taken as inland.
            if (at(r - 1, c) >= 0 && at(r + 1, c) >= 0 && at(r, c - 1) >= 0 && at(r, c + 1) >= 0) continue;
            ++coastal;
            bool near = false;
            // The search covers the 3 by 3 cells around the point. The coast cells are numbered
            // over the whole grid, so row0 and col0 are added.
            for (int dr = -1; dr <= 1 && !near; ++dr)
                for (int dc = -1; dc <= 1 && !near; ++dc) near = coast.count({row0 + r + dr, col0 + c + dc}) > 0;
            // At most ten positions are listed, turned back into degrees, so that a missing tile
            // does not flood the report.
            if (!near && bare.size() < 10)
                bare.push_back(std::to_string(box.North - double(r) / kPerDegree) + " " +
                               std::to_string(box.West + double(c) / kPerDegree));
            if (!near && bare.size() == 10) bare.push_back("...");
        }
    // An area without land would pass the next check with nothing tested, so a fair number of
    // coastal points is required.
    EXPECT_GT(coastal, 100);
    EXPECT_TRUE(bare.empty()) << "land without coastline at (lat lon): " << ::testing::PrintToString(bare);
}

INSTANTIATE_TEST_SUITE_P(Areas, DemoCoastline,
                         ::testing::Values(Box{"Caribbean", 14, 34, -85, -45}, Box{"Sheet511", -36, 0, -60, 30},
                                           Box{"BritishIsles", 49, 61, -11, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace torva
