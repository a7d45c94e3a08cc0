#include <gtest/gtest.h>

#include <netcdf.h>

#include <filesystem>

#include "GridFixture.h"
#include "data/uNcLayout.h"

using namespace torva;

namespace {

std::string WriteFile(const std::string& name, int format)
{
    const std::string path = test::FixtureDir() + name;
    int nc = 0, dim = 0, small = 0, big = 0;
    nc_create(path.c_str(), NC_CLOBBER | format, &nc);
    nc_def_dim(nc, "n", 1000, &dim);
    nc_def_var(nc, "small", NC_DOUBLE, 0, nullptr, &small);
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
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
        EXPECT_TRUE(NcClassicFileIsShort(path)) << f.name;
    }
}

TEST(NcLayout, OtherFilesAreLeftToTheLibrary)
{
    const std::string netcdf4 = WriteFile("hdf.nc", NC_NETCDF4);
    EXPECT_FALSE(NcClassicFileIsShort(netcdf4));
    EXPECT_FALSE(NcClassicFileIsShort(test::FixtureDir() + "no-such-file.nc"));
    const std::string header = WriteFile("header.nc", 0);
    std::filesystem::resize_file(header, 20);  // cut inside the header
    EXPECT_FALSE(NcClassicFileIsShort(header));
}
