// The view cache and extremes as loaded, against plain library reads of every row of
// the window: classic files of each format (read from their bytes) and a netCDF-4 one
// (read through the library).
#include <gtest/gtest.h>
#include <netcdf.h>

#include <cmath>
#include <filesystem>

#include "GridFixture.h"
#include "core/uArea.h"
#include "data/pasNetCDF.h"
#include "data/uNetCDFObj.h"

using namespace torva;

namespace {

// Values over the whole 16-bit range, so that both bytes of each vary, with points
// without data and heights on either side of 9999 among them.
int16_t Scrambled(int32_t r, int32_t k)
{
    uint32_t h = static_cast<uint32_t>(r) * 73856093u ^ static_cast<uint32_t>(k) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    switch (h % 64) {
    case 0: return GridNoData;
    case 1: return 9999;
    case 2: return 9998;
    default: return static_cast<int16_t>(h & 0xffff);
    }
}

struct Plain {
    std::vector<int16_t> Cache;
    uint16_t Depth = 0;
    uint16_t Height = 0;
    // The index in "z" of every value of the window's rows, in order, unthinned.
    std::vector<uint64_t> Indexes;
};

// The window as the view should hold it, read one library call per window row.
Plain PlainRead(const std::string& path, const tNetCDFObj& g)
{
    int nc = 0;
    EXPECT_EQ(nc_open(path.c_str(), NC_NOWRITE, &nc), NC_NOERR);
    const int32_t n = g.RowLength();
    const int32_t span = g.ColCount() + 1;
    Plain plain;
    std::vector<int16_t> row(static_cast<size_t>(n));
    for (int32_t r = g.FirstRow; r <= g.LastRow; r += g.Step) {
        const size_t start = static_cast<size_t>(r) * n, count = static_cast<size_t>(n);
        EXPECT_EQ(nc_get_vara_short(nc, 5, &start, &count, row.data()), NC_NOERR);
        for (int32_t x = 0; x < span; ++x) {
            const int32_t c = g.FirstCol + x < n ? g.FirstCol + x : g.FirstCol + x - g.GetGridCols();
            // The library's fill is without data in a "z" without "_FillValue".
            const int16_t stored = row[static_cast<size_t>(c)];
            const int16_t v = stored == NC_FILL_SHORT ? GridNoData : stored;
            plain.Indexes.push_back(start + static_cast<uint64_t>(c));
            if (x % g.Step == 0)
                plain.Cache.push_back(v);
            if (v != GridNoData && -v > plain.Depth)
                plain.Depth = static_cast<uint16_t>(-v);
            if (v < 9999 && v > plain.Height)
                plain.Height = static_cast<uint16_t>(v);
        }
    }
    nc_close(nc);
    return plain;
}

struct LoadCase {
    const char* Name;
    double Spacing;
    bool Gridline;
    int Mode;
    double W, S, E, N;
    int32_t Step;
};

} // namespace

TEST(GridLoad, CacheAndExtremesMatchPlainRowReads)
{
    const LoadCase cases[] = {
        {"gridline window", 1, true, 0, 0, 0, 10, 10, 1},
        {"pixel across 180", 1, false, 0, 170, -10, -170, 10, 1},
        {"gridline across 180, step 3", 1, true, 0, 170, -10, -170, 10, 3},
        {"pixel whole world", 1, false, 0, -180, -90, 180, 90, 1},
        {"gridline whole circle from 10E", 1, true, 0, 10, -30, 10, 30, 1},
        {"pixel whole circle from 10E", 1, false, 0, 10, -30, 10, 30, 1},
        {"64-bit offsets, whole world in several reads", 0.5, true, NC_64BIT_OFFSET, -180, -90, 180, 90, 1},
        {"64-bit data, whole world, step 4", 0.5, false, NC_64BIT_DATA, -180, -90, 180, 90, 4},
        {"netCDF-4 across 180, step 2", 1, true, NC_NETCDF4, 170, -10, -170, 10, 2},
        {"netCDF-4 whole world", 1, false, NC_NETCDF4, -180, -90, 180, 90, 1},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::GridSpec spec;
        spec.SpacingDegrees = c.Spacing;
        spec.Gridline = c.Gridline;
        spec.CreateMode = c.Mode;
        spec.Value = Scrambled;
        const std::string path = test::WriteGrid(test::FixtureDir() + "load-" + std::to_string(&c - cases) + ".nc", spec);
        tNetCDFObj grid(path);
        tAreaDefObj area(c.W, c.S, c.E, c.N);
        grid.Step = c.Step;
        grid.SizeCache(area);
        ASSERT_TRUE(grid.LoadGrid());
        const Plain plain = PlainRead(path, grid);
        const int32_t w = grid.fDataBitMap.Width();
        ASSERT_EQ(plain.Cache.size(), static_cast<size_t>(w) * grid.fDataBitMap.Height());
        for (int32_t y = 0; y < grid.fDataBitMap.Height(); ++y)
            ASSERT_TRUE(std::equal(grid.fDataBitMap.Row(y), grid.fDataBitMap.Row(y) + w, plain.Cache.begin() + y * w))
                << "row " << y;
        EXPECT_EQ(grid.GetMaxDepth(true), plain.Depth);
        EXPECT_EQ(grid.GetMaxHeight(true), plain.Height);

        // The load's reads as listed for the bench's floor: every value of the window
        // once, in order; whole rows at step 1 in runs of ReadValuesAtOnce, any other
        // window in one read or two a row.
        std::vector<uint64_t> listed;
        size_t reads = 0;
        grid.ForEachLoadRead([&](uint64_t first, size_t count) {
            ++reads;
            for (size_t i = 0; i < count; ++i)
                listed.push_back(first + i);
        });
        EXPECT_EQ(listed, plain.Indexes);
        const auto rows = static_cast<size_t>(grid.fDataBitMap.Height());
        if (c.Step == 1 && grid.FirstCol == 0 && grid.ColCount() + 1 == grid.RowLength())
            EXPECT_EQ(reads, (listed.size() + tNetCDFObj::ReadValuesAtOnce - 1) / tNetCDFObj::ReadValuesAtOnce);
        else
            EXPECT_TRUE(reads >= rows && reads <= 2 * rows) << reads << " reads for " << rows << " rows";

        // One row through ReadRow, as the export reads: the same values at its front.
        grid.ReadRow(grid.FirstRow);
        EXPECT_TRUE(std::equal(grid.RowBuffer.begin(), grid.RowBuffer.begin() + w, plain.Cache.begin()));
    }
}

TEST(GridLoad, FileCutShortIsRefused)
{
    test::GridSpec spec;
    spec.SpacingDegrees = 0.5; // rows of 721 values: the whole world takes more than one read
    spec.Value = Scrambled;
    const std::string path = test::WriteGrid(test::FixtureDir() + "cut.nc", spec);
    const auto size = std::filesystem::file_size(path);
    {
        tNetCDFObj grid(path);
        tAreaDefObj world(-180, -90, 180, 90);
        grid.SizeCache(world);
        ASSERT_TRUE(grid.LoadGrid());
        const int16_t first = grid.fDataBitMap.Row(0)[0];

        // Cut short while open: the load stops with the reason, and the rows it could
        // not read hold no data (neither a value of an earlier view nor 0 m).
        std::filesystem::resize_file(path, size - 721 * 2 * 10);
        try {
            grid.LoadGrid();
            FAIL() << "a grid cut short was loaded";
        } catch (const EnetCDFError& e) {
            EXPECT_EQ(std::string(e.what()), path + " is shorter than its header says: the grid file is incomplete");
        }
        EXPECT_EQ(grid.fDataBitMap.Row(0)[0], first);
        const int32_t last = grid.fDataBitMap.Height() - 1;
        for (int32_t x = 0; x < grid.fDataBitMap.Width(); ++x)
            ASSERT_EQ(grid.fDataBitMap.Row(last)[x], GridNoData);
    }
    EXPECT_THROW(tNetCDFObj{path}, EnetCDFError);
}

TEST(GridLoad, AFileReadThroughTheLibraryCutShortWhileOpenIsRefused)
{
    // The library reads zeros past the end of either: no row of the load is kept.
    for (const int mode : {NC_NETCDF4, 0}) {
        SCOPED_TRACE(mode);
        test::GridSpec spec;
        spec.SpacingDegrees = 0.5;
        spec.Stored = [](int32_t r, int32_t k) {
            const int16_t v = Scrambled(r, k);
            return v == GridNoData ? std::nan("") : v;
        };
        spec.ZType = NC_FLOAT;
        spec.CreateMode = mode;
        const std::string path = test::WriteGrid(test::FixtureDir() + "cut-library.nc", spec);
        tNetCDFObj grid(path);
        tAreaDefObj world(-180, -90, 180, 90);
        grid.SizeCache(world);
        ASSERT_TRUE(grid.LoadGrid());
        ASSERT_EQ(grid.ValueAt(10, -80), Scrambled(340, 380));
        ASSERT_NE(grid.ValueAt(10, -80), GridNoData);

        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        try {
            grid.LoadGrid();
            ADD_FAILURE() << "a grid cut short was loaded";
        } catch (const EnetCDFError& e) {
            EXPECT_EQ(std::string(e.what()), path + " is shorter than its header says: the grid file is incomplete");
        }
        int32_t kept = 0;
        for (int32_t y = 0; y < grid.fDataBitMap.Height(); ++y)
            for (int32_t x = 0; x < grid.fDataBitMap.Width(); ++x)
                kept += grid.fDataBitMap.Row(y)[x] != GridNoData;
        EXPECT_EQ(kept, 0);
        EXPECT_EQ(grid.ValueAt(10, -80), GridNoData);
    }
}
