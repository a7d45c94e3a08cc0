/*
 * Opens generated grids as tNetCDFObj and checks the path from file to depth. The constructor
 * reads the header and refuses files it cannot use; SizeCache then takes the window of an area at
 * the current Step, and LoadGrid fills fDataBitMap and the extremes of the view. NearestValue and
 * ValueAt give single points. Most grids have one node per degree, so row is 90 - latitude and
 * column 180 + longitude, which is how the expected numbers are worked out.
 */
#include <gtest/gtest.h>

#include <netcdf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GridFixture.h"
#include "core/uArea.h"
#include "data/uNetCDFObj.h"
#include "data/uVirtualGrid.h"
#include "support/MessageRecorder.h"

using namespace torva;

namespace {

std::string Grid(const std::string& name, test::GridSpec spec = {})
{
    return test::WriteGrid(test::FixtureDir() + name, spec);
}

// A header-only grid of the given spacing (its "z" holds a few values).
std::string HeaderGrid(const std::string& name, double spacing, bool gridline)
{
    test::GridSpec spec;
    spec.SpacingDegrees = spacing;
    spec.Gridline = gridline;
    // In full, a half-minute grid would hold 43200 x 21600 shorts, about 1.9 GB; tests that look
    // at the header alone do without them.
    spec.ZLength = 4;
    return Grid(name, spec);
}

} // namespace

TEST(NetCDFGrid, HeaderOfOneDegreeGrid)
{
    tNetCDFObj grid(Grid("header.nc"));
    EXPECT_EQ(grid.PointsPerDegree, 1);
    // The two counts differ because a gridline row stores 180 degrees at both ends: 360 columns go
    // round the circle, and the 361st repeats the first longitude.
    EXPECT_EQ(grid.GetGridCols(), 360);
    EXPECT_EQ(grid.RowLength(), 361);
    EXPECT_EQ(grid.GridlineRegistered, 1);
    EXPECT_EQ(grid.MaxDepthFile, 11000);
    EXPECT_EQ(grid.MaxHeightFile, 8000);
    EXPECT_EQ(grid.Title, "Test grid");
    EXPECT_EQ(grid.Source, "Made by the tests");
    EXPECT_EQ(grid.GetFileName(), test::FixtureDir() + "header.nc");
    EXPECT_EQ(grid.GetStoredPoint(), QPoint(0, 0));
}

TEST(NetCDFGrid, SpacingGivesPointsPerDegreeAndColumns)
{
    // Neither 1/60 nor 1/120 is exact in binary, so the points per degree must come out whole in
    // spite of the rounding error.
    tNetCDFObj minute(HeaderGrid("minute.nc", 1.0 / 60, true));
    EXPECT_EQ(minute.PointsPerDegree, 60);
    EXPECT_EQ(minute.GetGridCols(), 21600);
    tNetCDFObj half(HeaderGrid("halfminute.nc", 1.0 / 120, false));
    EXPECT_EQ(half.PointsPerDegree, 120);
    EXPECT_EQ(half.GetGridCols(), 43200);
    EXPECT_NEAR(half.GetSpacingMinutes(), 0.5, 1e-12);
}

TEST(NetCDFGrid, SetAreaWindows)
{
    tNetCDFObj gridline(HeaderGrid("minute-gl.nc", 1.0 / 60, true));
    tNetCDFObj pixel(HeaderGrid("minute-px.nc", 1.0 / 60, false));
    // At 60 points per degree 10 N is row (90 - 10) x 60 = 4800 and 10 E is column (180 + 10) x 60
    // = 11400. Gridline windows include the line on the far border; pixel windows end one cell
    // earlier, at 11399. Columns are not wrapped: 190 E gives 22200, past the row's last column
    // 21600.
    struct Case {
        tNetCDFObj* grid;
        double n, s, w, e;
        int firstRow, lastRow, firstCol, lastCol;
    } cases[] = {
        {&gridline, 10, 0, 0, 10, 4800, 5400, 10800, 11400},
        {&pixel, 10, 0, 0, 10, 4800, 5399, 10800, 11399},
        {&gridline, 10, -10, 170, 190, 4800, 6000, 21000, 22200},
        {&pixel, 90, -90, -180, 180, 0, 10799, 0, 21599},
        {&gridline, 90, -90, -180, 180, 0, 10800, 0, 21600},
    };
    for (const Case& c : cases) {
        // The order here is north, south, west, east, while tAreaDefObj takes west, south, east,
        // north.
        c.grid->SetAreaBounds(c.n, c.s, c.w, c.e);
        EXPECT_EQ(c.grid->FirstRow, c.firstRow) << c.w;
        EXPECT_EQ(c.grid->LastRow, c.lastRow) << c.w;
        EXPECT_EQ(c.grid->FirstCol, c.firstCol) << c.w;
        EXPECT_EQ(c.grid->LastCol, c.lastCol) << c.w;
    }
    // Through the area stack: East -170 reads as 190.
    tAreaDefObj across(170, -10, -170, 10);
    gridline.SetArea(across);
    EXPECT_EQ(gridline.LastCol, 22200);
}

TEST(NetCDFGrid, MissingNodeOffsetReadsAsPixelRegistered)
{
    test::GridSpec spec;
    spec.WithNodeOffset = false;
    spec.Gridline = false;
    tNetCDFObj grid(Grid("nooffset.nc", spec));
    EXPECT_EQ(grid.GridlineRegistered, 0);
}

TEST(NetCDFGrid, ZRangeRules)
{
    // The recorder must exist before the grid is opened, since the message comes from the
    // constructor. A negative maximum is reported and read as height 0, but the grid still opens.
    test::MessageRecorder rec;
    test::GridSpec spec;
    spec.ZMax = -5;
    const std::string path = Grid("negmax.nc", spec);
    tNetCDFObj negative(path);
    EXPECT_EQ(negative.MaxHeightFile, 0);
    ASSERT_EQ(rec.Texts.size(), 1u);
    EXPECT_EQ(rec.Texts[0], "Invalid maximum height (negative not allowed) -5 in " + path);

    // The reset keeps the bad maximum of the first grid out of this one.
    spec = {};
    spec.ZMin = 12;  // no sea at all
    tNetCDFObj dry(Grid("dry.nc", spec));
    EXPECT_EQ(dry.MaxDepthFile, 0);
    EXPECT_EQ(dry.GetMaxDepth(false), 0);
}

TEST(NetCDFGrid, UnusableFilesAreRefusedWithAMessage)
{
    const std::string text = test::FixtureDir() + "plain.nc";
    std::ofstream(text) << "no netCDF here";
    // The braces matter: tNetCDFObj(text) as a statement would declare a variable called text
    // instead of opening the file.
    EXPECT_THROW(tNetCDFObj{text}, EnetCDFError);

    test::GridSpec spec;
    spec.SpacingOnOtherDimension = true;
    EXPECT_THROW(tNetCDFObj{Grid("otherdim.nc", spec)}, EnetCDFError);

    // Cut short: a classic file and a netCDF-4 (HDF5) one alike.
    test::GridSpec nc4;
    nc4.CreateMode = NC_NETCDF4;
    for (const std::string& cut : {Grid("truncated.nc"), Grid("truncated-nc4.nc", nc4)}) {
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 100);
        try {
            tNetCDFObj grid(cut);
            ADD_FAILURE() << "a truncated grid was opened";
        } catch (const EnetCDFError& e) {
            // Both formats must give the same sentence, so the user learns that the file is
            // incomplete whichever way it is stored.
            EXPECT_EQ(std::string(e.what()), cut + " is shorter than its header says: the grid file is incomplete");
        }
    }
}

TEST(NetCDFGrid, PackedDepthsAreRefusedNamingTheFileAndThePacking)
{
    // A scale of 1 and an offset of 0 change nothing, so they pass in either floating type. Any
    // other value is refused, even 1.0000001, and the message must show enough digits to tell it
    // from 1. Type is the type of the packing attributes, not of z.
    const struct {
        const char* Name;
        double Scale, Offset;
        int Type;
        // Empty: opened.
        std::string Says;
    } cases[] = {
        {"identity.nc", 1.0, 0.0, NC_DOUBLE, ""},
        {"identity-float.nc", 1.0, 0.0, NC_FLOAT, ""},
        {"halved.nc", 0.5, 0.0, NC_DOUBLE, "z is packed with scale_factor 0.5"},
        {"shifted.nc", 1.0, -100.0, NC_DOUBLE, "z is packed with add_offset -100"},
        {"nearly-one.nc", 1.0000001, 0.0, NC_DOUBLE, "z is packed with scale_factor 1.0000001"},
        {"short-scale.nc", 2.0, 0.0, NC_SHORT, "z is packed with scale_factor 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::GridSpec spec;
        spec.ScaleFactor = c.Scale;
        spec.AddOffset = c.Offset;
        spec.PackingType = c.Type;
        spec.ZLength = 4;
        const std::string path = Grid(c.Name, spec);
        try {
            tNetCDFObj grid(path);
            EXPECT_EQ(c.Says, "") << "a packed grid was opened";
        } catch (const EnetCDFError& e) {
            // With an empty Says this text cannot match a real refusal, so an identity grid that
            // is turned down fails here.
            EXPECT_EQ(std::string(e.what()), path + ": " + c.Says + "; only unpacked depths in metres can be read");
        }
    }
}

TEST(NetCDFGrid, EveryFailureOfTheHeaderNamesTheFile)
{
    const std::string text = test::FixtureDir() + "text.nc";
    std::ofstream(text) << "no netCDF here";
    // More dimensions than the header reader takes.
    const std::string wide = test::FixtureDir() + "wide.nc";
    int nc = 0;
    ASSERT_EQ(nc_create(wide.c_str(), NC_CLOBBER, &nc), NC_NOERR);
    // The loop includes MaxDims itself, which gives one dimension too many: 102 where 101 are
    // accepted.
    for (int d = 0; d <= tCDF::MaxDims; ++d) {
        int id = 0;
        ASSERT_EQ(nc_def_dim(nc, ("d" + std::to_string(d)).c_str(), 1, &id), NC_NOERR);
    }
    ASSERT_EQ(nc_close(nc), NC_NOERR);
    const std::string empty = test::FixtureDir() + "empty.nc";
    // A braced temporary creates the file and closes it with no bytes in it; with parentheses this
    // would declare a variable.
    std::ofstream{empty};
    const auto write = [](const std::string& name, const std::function<void(test::GridSpec&)>& set) {
        test::GridSpec spec;
        spec.ZLength = 4;
        set(spec);
        return Grid(name, spec);
    };
    // The range is stored as doubles, so -40000 itself reaches the reader. The lowest depth
    // accepted is -32767, because -32768 stands for no data in the 16-bit values.
    const std::string beyond = write("int-beyond.nc", [](test::GridSpec& s) {
        s.ZType = NC_INT;
        s.ZRangeType = NC_DOUBLE;
        s.ZMin = -40000;
    });
    const std::string textZ = write("text-z.nc", [](test::GridSpec& s) {
        s.ZType = NC_CHAR;
        s.ZMin = -1;
    });
    const struct {
        std::string Path;
        std::string Says;
    } cases[] = {
        {text, text + ": NetCDF error: NetCDF: Unknown file format"},
        {wide, wide + ": Range check error: the header holds 102 dimensions, more than the 101 this program reads"},
        {empty, empty + ": the file is empty"},
        {beyond, beyond + ": z ranges from -40000 to 8000 (z_range); only depths and heights within -32767 .. "
                          "32767 m can be read"},
        {textZ, textZ + ": z holds char values, not numbers; only numeric depths can be read"},
    };
    for (const auto& c : cases) {
        try {
            tNetCDFObj grid(c.Path);
            ADD_FAILURE() << c.Path << " was opened";
        } catch (const EnetCDFError& e) {
            EXPECT_EQ(std::string(e.what()), c.Says);
        }
    }
}

namespace {

// Borders are in degrees. An east border below the west one crosses the date line, and equal
// borders mean the whole circle.
struct CacheCase {
    bool gridline;
    double w, s, e, n;
    int32_t step;
};

// Grid column of cached column x, wrapping past the row's end to the same longitude.
int32_t WrappedColumn(const tNetCDFObj& g, int32_t x)
{
    // On a one-degree gridline grid column 360 is still in the row, but 361 becomes 1, as columns
    // 0 and 360 are the same meridian. On a pixel grid 360 already becomes 0. One turn is taken
    // off at most.
    const int32_t c = g.FirstCol + x * g.Step;
    return c < g.RowLength() ? c : c - g.GetGridCols();
}

} // namespace

TEST(NetCDFGrid, CacheHoldsEveryStepthColumnOfTheWindow)
{
    test::GridSpec gl, px;
    px.Gridline = false;
    tNetCDFObj gridline(Grid("cache-gl.nc", gl));
    tNetCDFObj pixel(Grid("cache-px.nc", px));
    const CacheCase cases[] = {
        {true, 0, 0, 10, 10, 1},      {false, 0, 0, 10, 10, 1},
        {true, 170, -10, -170, 10, 1}, {false, 170, -10, -170, 10, 1},
        {true, 170, -10, -170, 10, 3}, {false, 170, -10, -170, 10, 3},
        {true, -180, -90, 180, 90, 3}, {false, -180, -90, 180, 90, 3},
        {true, 10, -30, 10, 30, 1},  // the whole circle from 10 degrees east
    };
    for (const CacheCase& c : cases) {
        tNetCDFObj& g = c.gridline ? gridline : pixel;
        SCOPED_TRACE(testing::Message() << (c.gridline ? "gridline " : "pixel ") << c.w << ".." << c.e
                                        << " step " << c.step);
        tAreaDefObj area(c.w, c.s, c.e, c.n);
        // Step comes before SizeCache, which sizes the cache by it, and LoadGrid comes last. Both
        // grids serve several cases, so each load must replace what the case before left.
        g.Step = c.step;
        g.SizeCache(area);
        ASSERT_TRUE(g.LoadGrid());
        // ColCount is the distance from first to last column: 20 for the gridline window 170 E to
        // 170 W. At step 3 that gives 20 / 3 + 1 = 7 cached columns, 350, 353 and so on to 368,
        // which wraps to 8.
        ASSERT_EQ(g.fDataBitMap.Width(), g.ColCount() / c.step + 1);
        for (int32_t y = 0; y < g.fDataBitMap.Height(); ++y)
            for (int32_t x = 0; x < g.fDataBitMap.Width(); ++x)
                ASSERT_EQ(g.fDataBitMap.Row(y)[x], test::RowColValue(g.FirstRow + y * c.step, WrappedColumn(g, x)))
                    << x << "," << y;
    }
}

TEST(NetCDFGrid, CacheAcrossTheDateLineContinuesAtTheSameLongitude)
{
    test::GridSpec px;
    px.Gridline = false;
    tNetCDFObj gridline(Grid("dl-gl.nc"));
    tNetCDFObj pixel(Grid("dl-px.nc", px));
    tAreaDefObj area(170, 0, -170, 10);
    gridline.SizeCache(area);
    gridline.LoadGrid();
    pixel.SizeCache(area);
    pixel.LoadGrid();
    const int16_t* g = gridline.fDataBitMap.Row(0);
    const int16_t* p = pixel.fDataBitMap.Row(0);
    // Gridline: columns 350 (170E) .. 360 (180), then 1 (179W) onwards.
    EXPECT_EQ(g[0], test::RowColValue(80, 350));
    EXPECT_EQ(g[10], test::RowColValue(80, 360));
    // Column 0 is skipped because it repeats the meridian of column 360; reading it would put 180
    // degrees in the cache twice and shift the rest by one.
    EXPECT_EQ(g[11], test::RowColValue(80, 1));
    EXPECT_EQ(gridline.fDataBitMap.Width(), 21);
    // Pixel: cells 350 (170..171E) .. 359 (179..180E), then 0 (180..179W) onwards.
    EXPECT_EQ(p[9], test::RowColValue(80, 359));
    EXPECT_EQ(p[10], test::RowColValue(80, 0));
    EXPECT_EQ(pixel.fDataBitMap.Width(), 20);
}

TEST(NetCDFGrid, ViewExtremes)
{
    test::GridSpec spec;
    // Inside the window 0..10E x 0..10N (rows 80..90, columns 180..190):
    spec.Value = [](int32_t r, int32_t k) -> int16_t {
        // -32768, 9999 and 12000 lie inside the window but must not count; 9998 is the greatest
        // height here that does.
        if (r == 85 && k == 181) return -32768;
        if (r == 85 && k == 182) return 9999;
        if (r == 86 && k == 182) return 12000;
        if (r == 86 && k == 183) return 9998;
        if (r == 10 && k == 10) return 5000;  // outside the window
        return -100;
    };
    tNetCDFObj grid(Grid("extremes.nc", spec));
    tAreaDefObj area(0, 0, 10, 10);
    grid.SizeCache(area);
    grid.LoadGrid();
    EXPECT_EQ(grid.GetMaxDepth(true), 100) << "-32768 is no data";
    EXPECT_EQ(grid.GetMaxHeight(true), 9998);
    EXPECT_EQ(grid.GetMaxDepth(false), 11000);
    EXPECT_EQ(grid.GetMaxHeight(false), 8000);
    grid.ClearViewMaxDepth();
    EXPECT_EQ(grid.MaxDepthView, 0);

    // A thinned view reads every column of the rows it reads, and no other row.
    grid.Step = 3;
    // The extremes are built again by the load, so the depth cleared above is back at 100.
    grid.SizeCache(area);  // rows 80, 83, 86, 89
    grid.LoadGrid();
    EXPECT_EQ(grid.GetMaxDepth(true), 100);
    EXPECT_EQ(grid.GetMaxHeight(true), 9998);
    tAreaDefObj shifted(0, 0, 10, 11);  // rows 79, 82, 85, 88
    grid.SizeCache(shifted);
    grid.LoadGrid();
    EXPECT_EQ(grid.GetMaxDepth(true), 100);
    // Row 85 is read, but its 9999 does not count, and row 86 with the 9998 falls between 85 and
    // 88. The height of the previous view must not linger either.
    EXPECT_EQ(grid.GetMaxHeight(true), 0);
}

namespace {

// A one-degree grid with no data from 10 S to 10 N, 10 W to 10 E (rows 80..100,
// columns 170..190), stored as NoData; Depth elsewhere, plus Fraction.
struct ForeignNoData {
    const char* Name;
    int Type;
    int Mode;
    // Attributes of z that name its no-data value. They are empty for NaN and GridNoData, which
    // count as no data without a mark.
    std::vector<std::pair<std::string, double>> Marks;
    double NoData;
    // Less than half a metre, so rounding must give SmallDepth back: -5 + 0.3 = -4.7 loads as -5,
    // where cutting off the fraction would give -4.
    double Fraction = 0;
};

bool InNoDataBlock(int32_t r, int32_t k)
{
    return r >= 80 && r <= 100 && k >= 170 && k <= 190;
}

// Fits every type, a byte too: -1 .. -100.
int16_t SmallDepth(int32_t r, int32_t k)
{
    return static_cast<int16_t>(-1 - (r + k) % 100);
}

} // namespace

TEST(NetCDFGrid, NoDataOfEveryTypeIsNoDataAndOtherValuesAreTheirMetres)
{
    const double nan = std::nan("");
    // Several marks, such as 99999 and -1e34, lie beyond 16 bits, so a value must be compared with
    // the marks before its range is checked. The cast to float gives -1e34 the value that a float
    // z can hold.
    const ForeignNoData cases[] = {
        {"own-short.nc", NC_SHORT, 0, {}, GridNoData},
        {"float-nan.nc", NC_FLOAT, 0, {}, nan, 0.3},
        {"double-nan.nc", NC_DOUBLE, NC_64BIT_OFFSET, {}, nan, -0.3},
        {"nc4-float-nan.nc", NC_FLOAT, NC_NETCDF4, {}, nan},
        {"cdf5-double-nan.nc", NC_DOUBLE, NC_64BIT_DATA, {}, nan},
        {"short-fill.nc", NC_SHORT, 0, {{"_FillValue", -9999}}, -9999},
        {"short-missing.nc", NC_SHORT, 0, {{"missing_value", -9999}}, -9999},
        {"nc4-short-fill.nc", NC_SHORT, NC_NETCDF4, {{"_FillValue", -9999}}, -9999},
        {"int-fill.nc", NC_INT, 0, {{"_FillValue", -2147483648.0}}, -2147483648.0},
        {"float-fill.nc", NC_FLOAT, 0, {{"_FillValue", -1e34}}, static_cast<float>(-1e34)},
        {"float-missing-and-nan.nc", NC_FLOAT, 0, {{"missing_value", 99999}}, 99999},
        {"byte-fill.nc", NC_BYTE, 0, {{"_FillValue", -128}}, -128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::GridSpec spec;
        spec.ZType = c.Type;
        spec.CreateMode = c.Mode;
        spec.NoDataMarks = c.Marks;
        spec.ZMin = -100;
        spec.ZMax = -1;
        spec.Stored = [&c](int32_t r, int32_t k) {
            return InNoDataBlock(r, k) ? c.NoData : SmallDepth(r, k) + c.Fraction;
        };
        tNetCDFObj grid(Grid(c.Name, spec));
        EXPECT_EQ(grid.MaxDepthFile, 100);
        tAreaDefObj area(-20, -20, 20, 20);
        grid.SizeCache(area);
        grid.LoadGrid();
        // The read-out's value: no data in the block, the metres beside it.
        EXPECT_EQ(grid.NearestValue(0, 0), GridNoData);
        EXPECT_EQ(grid.NearestValue(-10, 10), GridNoData);
        // Longitude comes first: 15 E is column 195 and the equator row 90, so the depth is -1 -
        // 285 % 100 = -86.
        EXPECT_EQ(grid.NearestValue(15, 0), SmallDepth(90, 195));
        EXPECT_EQ(grid.NearestValue(-15, 12), SmallDepth(78, 165));
        // The view cache: the same, and no-data out of the extremes.
        int32_t noData = 0, wrong = 0;
        for (int32_t y = 0; y < grid.fDataBitMap.Height(); ++y)
            for (int32_t x = 0; x < grid.fDataBitMap.Width(); ++x) {
                // Step is 1 here, so a cache position plus the first row and column is the grid
                // position.
                const int32_t r = grid.FirstRow + y, k = grid.FirstCol + x;
                const int16_t v = grid.fDataBitMap.Row(y)[x];
                noData += v == GridNoData;
                wrong += v != (InNoDataBlock(r, k) ? GridNoData : SmallDepth(r, k));
            }
        // Both ends of rows 80..100 and columns 170..190 belong to the block, hence 21 each way.
        EXPECT_EQ(noData, 21 * 21);
        EXPECT_EQ(wrong, 0);
        // The deepest value lies outside the block, for example at row 110, column 189: 299 % 100
        // = 99 gives -100.
        EXPECT_EQ(grid.GetMaxDepth(true), 100);
        EXPECT_EQ(grid.GetMaxHeight(true), 0);
    }
}

TEST(NetCDFGrid, AZRangeGivenAsTheFillValueTellsNothingAndTheGridIsRead)
{
    test::GridSpec spec;
    spec.ZLength = 4;
    spec.ZType = NC_INT;
    spec.ZRangeType = NC_INT;
    // This minimum is far below -32767, but the mark names it as no data. It is therefore passed
    // over instead of refused, and the depth of the file stays 0.
    spec.ZMin = -2147483648.0;
    spec.NoDataMarks = {{"_FillValue", -2147483648.0}};
    const tNetCDFObj grid(Grid("int-range-filled.nc", spec));
    EXPECT_EQ(grid.MaxDepthFile, 0);
}

TEST(NetCDFGrid, AValueBeyond16BitsIsAFailureOfTheLoadAndNoDepthForTheReadout)
{
    test::GridSpec spec;
    spec.ZType = NC_FLOAT;
    // One bad value at 5 E, 5 N. The header does not show it, so the grid opens and the load is
    // the first to meet it.
    spec.Stored = [](int32_t r, int32_t k) { return r == 85 && k == 185 ? 1e10 : -100.0; };
    tNetCDFObj grid(Grid("float-beyond.nc", spec));
    tAreaDefObj area(0, 0, 10, 10);
    grid.SizeCache(area);
    try {
        grid.LoadGrid();
        ADD_FAILURE() << "a value beyond 16 bits was loaded";
    } catch (const EnetCDFError& e) {
        EXPECT_EQ(std::string(e.what()), test::FixtureDir() + "float-beyond.nc: z holds 1e+10, not marked as no data; "
                                                              "only depths and heights within -32767 .. 32767 m can be read");
    }
    // The grid can still be read after the failed load: the bad point gives no data instead of
    // raising, and its neighbour keeps its depth.
    EXPECT_EQ(grid.ValueAt(5, 5), GridNoData);
    EXPECT_EQ(grid.ValueAt(6, 5), -100);
}

TEST(NetCDFGrid, TheHeaderAndTheValuesRoundAlike)
{
    // -10994.7 and -10995.5 (a tie) in "z_range" and in "z": the same whole metres.
    for (const double deepest : {-10994.7, -10995.5, -10994.5}) {
        // The ties are needed as a pair. Rounding half to even and half away from zero both take
        // -10995.5 to -10996, but they part at -10994.5, which becomes -10994 or -10995.
        SCOPED_TRACE(deepest);
        test::GridSpec spec;
        spec.ZType = NC_DOUBLE;
        spec.ZRangeType = NC_DOUBLE;
        spec.ZMin = deepest;
        spec.Stored = [deepest](int32_t r, int32_t k) { return r == 85 && k == 185 ? deepest : -100.0; };
        tNetCDFObj grid(Grid("rounded.nc", spec));
        tAreaDefObj area(0, 0, 10, 10);
        grid.SizeCache(area);
        grid.LoadGrid();
        // Three routes must agree: the header's z_range, the extremes of the loaded cache and the
        // single point at 5 E, 5 N.
        EXPECT_EQ(grid.GetMaxDepth(false), grid.GetMaxDepth(true));
        EXPECT_EQ(-grid.GetMaxDepth(false), grid.NearestValue(5, 5));
    }
}
