/*
 * Checks the thin wrappers round the netCDF library. A call that fails raises EnetCDFError and
 * leaves the library's code in NcStatus, which is 0 after a success. The attribute readers must
 * size their results from the length stored in the file, so the test file is written with plain
 * library calls.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GridFixture.h"
#include "data/pasNetCDF.h"

using namespace torva;

TEST(NetCDFCalls, NonNetCDFFileRaisesWithLibraryText)
{
    const std::string path = test::FixtureDir() + "not-netcdf.nc";
    std::ofstream(path) << "this is plain text, not a netCDF file\n";
    try {
        NcOpen(path, NC_NOWRITE);
        FAIL() << "no error raised";
    } catch (const EnetCDFError& e) {
        // The expected text is built from NcStatus, so the code must still be there when the
        // handler runs.
        EXPECT_EQ(std::string(e.what()), std::string("NetCDF error: ") + nc_strerror(NcStatus));
        EXPECT_NE(NcStatus, 0);
    }
}

TEST(NetCDFCalls, SuccessLeavesStatusZero)
{
    test::GridSpec spec;
    const std::string path = test::WriteGrid(test::FixtureDir() + "calls.nc", spec);
    const int32_t nc = NcOpen(path, NC_NOWRITE);
    EXPECT_EQ(NcStatus, 0);
    int32_t ndims = 0;
    EXPECT_EQ(NcInqNDims(nc, ndims), 0);
    EXPECT_EQ(ndims, 2);
    EXPECT_EQ(NcClose(nc), 0);
    // The first close gave the id up, so a second one is an error and raises.
    EXPECT_THROW(NcClose(nc), EnetCDFError);
}

TEST(NetCDFCalls, AttributesAreReadWithTheirRealLength)
{
    const std::string path = test::FixtureDir() + "atts.nc";
    int nc = 0;
    ASSERT_EQ(nc_create(path.c_str(), NC_CLOBBER, &nc), NC_NOERR);
    const std::string ten = "0123456789";
    const std::string long_(600, 'x');
    const double many[5] = {1, 2, 3, 4, 5};
    nc_put_att_text(nc, NC_GLOBAL, "ten", ten.size(), ten.data());
    nc_put_att_text(nc, NC_GLOBAL, "long", long_.size(), long_.data());
    nc_put_att_double(nc, NC_GLOBAL, "many", NC_DOUBLE, 5, many);
    ASSERT_EQ(nc_close(nc), NC_NOERR);

    nc = NcOpen(path, NC_NOWRITE);
    std::string text;
    NcGetAttText(nc, NC_GLOBAL, "ten", text);
    EXPECT_EQ(text, ten);
    // The same string is filled again: it must grow from 10 to 600 characters and keep nothing of
    // the earlier text.
    NcGetAttText(nc, NC_GLOBAL, "long", text);
    EXPECT_EQ(text, long_);
    std::vector<double> values;
    NcGetAttDouble(nc, NC_GLOBAL, "many", values);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 5}));
    std::vector<int16_t> shorts;
    // The attribute is stored as doubles, so this read also converts the type; the count must stay
    // 5.
    NcGetAttShort(nc, NC_GLOBAL, "many", shorts);
    EXPECT_EQ(shorts.size(), 5u);
    NcClose(nc);
}
