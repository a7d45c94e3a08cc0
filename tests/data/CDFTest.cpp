/*
 * Checks the tables that tCDF builds when it opens a netCDF file: dimensions, variables and
 * attributes. The input is written by the tests themselves, either as a grid from the shared
 * fixture or as a small file made with the netCDF C API, and the tables are compared with what was
 * put in. The second constructor argument chooses between reading an existing file (false) and
 * creating an empty one (true).
 */
#include <gtest/gtest.h>

#include <netcdf.h>

#include <filesystem>
#include <fstream>

#include "GridFixture.h"
#include "data/uCDF.h"
#include "support/MessageRecorder.h"

using namespace torva;

namespace {

// A file with the attributes and variables the reader must handle.
std::string WriteOddFile(bool twoDimensional)
{
    const std::string path = test::FixtureDir() + (twoDimensional ? "twodim.nc" : "odd.nc");
    int nc = 0, a = 0, b = 0, scalar = 0, line = 0, plane = 0;
    nc_create(path.c_str(), NC_CLOBBER, &nc);
    // Ids are given in order of definition, so "a" is 0 and "b" is 1, and "line" is expected to
    // report DimId 1.
    nc_def_dim(nc, "a", 3, &a);
    nc_def_dim(nc, "b", 4, &b);
    nc_def_var(nc, "scalar", NC_INT, 0, nullptr, &scalar);
    nc_def_var(nc, "line", NC_SHORT, 1, &b, &line);
    const signed char byteValue = -5;
    const short shortValue = -300;
    nc_put_att_schar(nc, line, "byte", NC_BYTE, 1, &byteValue);
    nc_put_att_short(nc, line, "short", NC_SHORT, 1, &shortValue);
    // One text is exactly 256 characters, the other longer: the reader is expected to keep the
    // first whole and cut the second to 256.
    const std::string exact(256, 'e'), longer(300, 'l');
    nc_put_att_text(nc, line, "exact", exact.size(), exact.data());
    nc_put_att_text(nc, line, "longer", longer.size(), longer.data());
    if (twoDimensional) {
        const int dims[2] = {a, b};
        nc_def_var(nc, "plane", NC_SHORT, 2, dims, &plane);
    }
    // The file is still in define mode; nc_close ends that mode and writes the header.
    nc_close(nc);
    return path;
}

} // namespace

TEST(CDFReader, GridFileTables)
{
    test::GridSpec spec;
    const std::string path = test::WriteGrid(test::FixtureDir() + "cdf-grid.nc", spec);
    tCDF cdf(path, false);
    ASSERT_EQ(cdf.NDims, 2);
    EXPECT_EQ(cdf.Dims[0].Name, "side");
    EXPECT_EQ(cdf.Dims[0].Len, 2u);
    EXPECT_EQ(cdf.Dims[1].Name, "xysize");
    EXPECT_EQ(cdf.Dims[1].Len, 361u * 181u);
    ASSERT_EQ(cdf.NVars, 6);
    // The first five variables lie on "side" and so hold two values; "z" alone runs over the 65341
    // nodes of "xysize".
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(cdf.Vars[v].DimId, 0) << v;
    EXPECT_EQ(cdf.Vars[5].Name, "z");
    EXPECT_EQ(cdf.Vars[5].DimId, 1);
    EXPECT_EQ(cdf.Vars[5].NAtts, 3);
    ASSERT_EQ(cdf.NGAtts, 2);
    EXPECT_EQ(cdf.GAtts[0].Name, "title");
    EXPECT_EQ(cdf.GAtts[0].AttType, NC_CHAR);
    EXPECT_EQ(cdf.GAtts[0].Text, "Test grid");
    EXPECT_EQ(cdf.GAtts[1].Text, "Made by the tests");
}

TEST(CDFReader, NoGlobalAttributes)
{
    test::GridSpec spec;
    spec.WithGlobalAttributes = false;
    tCDF cdf(test::WriteGrid(test::FixtureDir() + "cdf-noatts.nc", spec), false);
    EXPECT_EQ(cdf.NGAtts, 0);
    EXPECT_TRUE(cdf.GAtts.empty());
}

TEST(CDFReader, AttributeValuesScalarAndTextLength)
{
    tCDF cdf(WriteOddFile(false), false);
    EXPECT_EQ(cdf.Vars[0].DimId, -1);  // scalar
    const tCDFVar& line = cdf.Vars[1];
    EXPECT_EQ(line.DimId, 1);
    ASSERT_EQ(line.NAtts, 4);
    EXPECT_EQ(line.Atts[0].ByteValue, -5);
    EXPECT_EQ(line.Atts[1].ShortValue, -300);
    EXPECT_EQ(line.Atts[2].Text, std::string(256, 'e'));
    EXPECT_EQ(line.Atts[3].Text, std::string(256, 'l'));
}

TEST(CDFReader, TwoDimensionalVariableIsRefusedNotFatal)
{
    test::MessageRecorder rec;
    const std::string path = WriteOddFile(true);
    try {
        tCDF cdf(path, false);
        // FAIL returns from the test without throwing, so the handler below cannot hide it.
        FAIL() << "no error raised";
    } catch (const EnetCDFError& e) {
        EXPECT_STREQ(e.what(), "This version is set for single dimension variables");
    }
    // The file was closed again: it can be opened as often as before.
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(tCDF(path, false), EnetCDFError);
}

TEST(CDFReader, CreateReplacesFileAndLeavesTablesEmpty)
{
    const std::string path = test::FixtureDir() + "new.nc";
    {
        // Plain text is no netCDF file, so the create mode has to replace it and not open it.
        std::ofstream out(path);
        out << "old contents";
    }
    {
        tCDF cdf(path, true);
        EXPECT_EQ(cdf.NDims, 0);
        EXPECT_EQ(cdf.NVars, 0);
        EXPECT_EQ(cdf.NGAtts, 0);
        cdf.Close();
    }
    tCDF reread(path, false);
    EXPECT_EQ(reread.NVars, 0);
}
