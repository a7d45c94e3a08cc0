/*
 * Checks the two tests that compare a classic netCDF header with the size of its file: one finds
 * values cut off at the end, the other a header that claims more than the file holds. Whole files
 * come from the netCDF library in several formats and are then shortened, while the damaged
 * headers are written byte by byte. The last test also opens the damaged files as grids, to show
 * that the constructor turns them down with its own message.
 */
#include <gtest/gtest.h>

#include <netcdf.h>

#include <filesystem>
#include <fstream>

#include "GridFixture.h"
#include "data/pasNetCDF.h"
#include "data/uNcLayout.h"
#include "data/uNetCDFObj.h"

using namespace torva;

namespace {

std::string WriteFile(const std::string& name, int format)
{
    const std::string path = test::FixtureDir() + name;
    int nc = 0, dim = 0, small = 0, big = 0;
    nc_create(path.c_str(), NC_CLOBBER | format, &nc);
    nc_def_dim(nc, "n", 1000, &dim);
    nc_def_var(nc, "small", NC_DOUBLE, 0, nullptr, &small);
    // "big" is defined last, so its values end the file; 1000 shorts are 2000 bytes, a multiple of
    // 4, so no padding follows and a cut of one byte already loses data.
    nc_def_var(nc, "big", NC_SHORT, 1, &dim, &big);
    nc_enddef(nc);
    std::vector<short> values(1000, -7);
    nc_put_var_short(nc, big, values.data());
    nc_close(nc);
    return path;
}

} // namespace

TEST(NcLayout, ShortClassicFilesAreFoundInEveryClassicFormat)
{
    const struct {
        const char* name;
        int format;
    } formats[] = {{"cdf1.nc", 0}, {"cdf2.nc", NC_64BIT_OFFSET}, {"cdf5.nc", NC_64BIT_DATA}};
    for (const auto& f : formats) {
        const std::string path = WriteFile(f.name, f.format);
        EXPECT_FALSE(NcClassicFileIsShort(path)) << f.name;
        // The uncut file has just passed, so one byte less checks the exact limit.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
        EXPECT_TRUE(NcClassicFileIsShort(path)) << f.name;
    }
}

TEST(NcLayout, OtherFilesAreLeftToTheLibrary)
{
    const std::string netcdf4 = WriteFile("hdf.nc", NC_NETCDF4);
    // False does not prove a file whole: an HDF5 file, a missing file and a header cut at 20 bytes
    // all give it, and finding their errors is left to the open that follows.
    EXPECT_FALSE(NcClassicFileIsShort(netcdf4));
    EXPECT_FALSE(NcClassicFileIsShort(test::FixtureDir() + "no-such-file.nc"));
    const std::string header = WriteFile("header.nc", 0);
    std::filesystem::resize_file(header, 20);  // cut inside the header
    EXPECT_FALSE(NcClassicFileIsShort(header));
}

TEST(NcLayout, AHeaderThatClaimsMoreThanTheFileHoldsIsRefusedBeforeTheLibraryReadsIt)
{
    for (const int format : {0, NC_64BIT_OFFSET, NC_64BIT_DATA})
        EXPECT_FALSE(NcClassicHeaderRunsPastTheFile(WriteFile("whole.nc", format))) << format;

    const struct {
        const char* Name;
        std::vector<unsigned char> Bytes;
    } claims[] = {
        // A global text attribute of 4278190080 characters in a file of 40 bytes.
        {"claims.nc",
         {'C', 'D', 'F', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0C,
          0, 0, 0, 1, 0, 0, 0, 1, 't', 0, 0, 0, 0, 0, 0, 2, 0xFF, 0, 0, 0}},
        // CDF-5: a global attribute of 2^62 + 1 doubles, whose bytes wrap round 64 bits
        // to 8, and 8 bytes of values.
        {"wraps.nc",
         {'C', 'D', 'F', 5, 0, 0, 0, 0, 0, 0, 0, 0,                        // records
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                              // no dimensions
          0, 0, 0, 0x0C, 0, 0, 0, 0, 0, 0, 0, 1,                           // one attribute
          0, 0, 0, 0, 0, 0, 0, 1, 't', 0, 0, 0, 0, 0, 0, 6,                // "t", double
          0x40, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,               // its count, 8 bytes
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                            // no variables
    };
    for (const auto& claim : claims) {
        const std::string path = test::FixtureDir() + claim.Name;
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before it is read.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(claim.Bytes.data()), std::streamsize(claim.Bytes.size()));
        // The second claim defeats a check that multiplies count by size before comparing: the
        // wrapped product, 8, matches the bytes present.
        EXPECT_TRUE(NcClassicHeaderRunsPastTheFile(path)) << claim.Name;
        try {
            tNetCDFObj grid(path);
            ADD_FAILURE() << claim.Name << ": the damaged grid was opened";
        } catch (const EnetCDFError& e) {
            EXPECT_EQ(std::string(e.what()), path + " is damaged: its header does not fit the file");
        }
    }
}
