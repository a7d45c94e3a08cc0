#pragma once
// Synthetic global grid files in the atlas's netCDF layout, written by the tests.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace torva::test {

struct GridSpec {
    double SpacingDegrees = 1.0;
    bool Gridline = true;              // node_offset 0; false writes 1
    bool WithNodeOffset = true;        // false leaves the attribute out
    // Value of grid row r, column k; RowColValue by default.
    std::function<int16_t(int32_t r, int32_t k)> Value;
    // The value as stored (NaN, a no-data mark), in place of Value when set.
    std::function<double(int32_t r, int32_t k)> Stored;
    // "z_range", of the type ZRangeType.
    double ZMin = -11000;
    double ZMax = 8000;
    int ZRangeType = 3; // NC_SHORT
    // "x_range".
    double West = -180;
    double East = 180;
    bool SpacingOnOtherDimension = false;
    bool WithGlobalAttributes = true;
    // Writes only this many values of "z" (0: the whole grid): a file for header tests.
    size_t ZLength = 0;
    // nc_create's mode: NC_CLOBBER writes CDF-1; or NC_64BIT_OFFSET, NC_64BIT_DATA, NC_NETCDF4.
    int CreateMode = 0;
    // The type "z" is stored as (the same values): NC_SHORT, NC_FLOAT, NC_INT ...
    int ZType = 3; // NC_SHORT
    // Attributes of "z" of its own type marking values without data: {"_FillValue",
    // -9999} writes "_FillValue = -9999s" for a short "z".
    std::vector<std::pair<std::string, double>> NoDataMarks;
    // Other attributes of "z": {"valid_range", {-11000, 9000}, NC_FLOAT}; type 0 is
    // z's own.
    struct Attribute {
        std::string Name;
        std::vector<double> Values;
        int Type = 0;
    };
    std::vector<Attribute> ZAttributes;
    // Points of "z" never written (the library's fill stands there).
    std::function<bool(int32_t r, int32_t k)> Unwritten;
    // The packing attributes of "z", of the type PackingType: stored values are
    // depths in metres only with 1 and 0.
    double ScaleFactor = 1.0;
    double AddOffset = 0.0;
    int PackingType = 6; // NC_DOUBLE
};

// A value that tells row and column apart within 90 rows: -(1 + k + 361 (r mod 90)).
int16_t RowColValue(int32_t r, int32_t k);

// Writes the grid file; returns its path.
std::string WriteGrid(const std::string& path, const GridSpec& spec);

// A fresh temporary directory for the test's files (removed by the test run's end).
std::string FixtureDir();

} // namespace torva::test
