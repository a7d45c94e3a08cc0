/*
 * Writes a global relief grid as a netCDF file and checks whether an existing file already matches
 * a wanted layout. Writing goes from a check of the spec through the definitions and small
 * variables to the z rows, which the caller's row source supplies one at a time, so the whole grid
 * is never held in memory here. The value range is gathered on the way and stored last. The same
 * name and type tables drive both writing and checking, so the two agree on the layout.
 */
#include "GlobalGridFile.h"

#include "AtomicFile.h"
#include "Interrupt.h"
#include "NcFile.h"

#include <netcdf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <vector>

namespace torva::demo {

namespace {

// Variable ids in file order; the atlas finds several of them by position.
enum GridVar { kXRange, kYRange, kZRange, kSpacing, kDimension, kZ, kVarCount };
// Both tables are indexed by GridVar, so a change to the enum needs the same change in each of
// them.
constexpr std::array<const char*, kVarCount> kVarNames = {"x_range", "y_range", "z_range",
                                                          "spacing", "dimension", "z"};
constexpr std::array<nc_type, kVarCount> kVarTypes = {NC_DOUBLE, NC_DOUBLE, NC_SHORT,
                                                      NC_DOUBLE, NC_INT,    NC_SHORT};

// Multiplies as size_t. At 12 points per degree the grid has 4321 x 2161 = 9337681 values, both
// edge meridians and both poles included.
size_t ValueCount(const GlobalGridSpec& spec)
{
    return static_cast<size_t>(spec.Cols()) * static_cast<size_t>(spec.Rows());
}

// Throws on a spec the atlas could not read back, before any output exists.
void CheckSpec(const GlobalGridSpec& spec)
{
    if (spec.pointsPerDegree <= 0 || spec.pointsPerDegree > 120)
        throw std::invalid_argument("grid spacing out of range");
    if (spec.title.size() > 256 || spec.source.size() > 256)
        throw std::invalid_argument("grid title and source are read up to 256 characters");
    // The atlas derives its points per degree and column count from the stored spacing in
    // minutes with truncation; make sure they come back exactly.
    const double minutes = 1.0 / spec.pointsPerDegree * 60.0;
    // For 12 points per degree the spacing is 5 minutes, giving back 60 / 5 = 12 and 21600 / 5 =
    // 4320 columns. The casts cut off rather than round, so a quotient a hair below the whole
    // number would lose one; such a spacing is refused.
    if (static_cast<int>(60.0 / minutes) != spec.pointsPerDegree ||
        static_cast<int>(360 * 60 / minutes) != 360 * spec.pointsPerDegree)
        throw std::invalid_argument("grid spacing does not survive the round trip through minutes");
}

// Gives an empty string when the attribute is missing, is not text or cannot be read, so the
// comparison with a non-empty title or source simply fails.
std::string TextAttribute(int nc, int var, const char* name)
{
    nc_type type = NC_NAT;
    size_t length = 0;
    if (nc_inq_att(nc, var, name, &type, &length) != NC_NOERR || type != NC_CHAR)
        return {};
    std::string text(length, '\0');
    if (length > 0 && nc_get_att_text(nc, var, name, text.data()) != NC_NOERR)
        return {};
    return text;
}

// Reads a whole variable into two elements, so it may only be used on variables already known to
// have the length 2. A failed read counts as a difference.
template <typename T>
bool VarEquals(int nc, int var, std::array<T, 2> expected)
{
    std::array<T, 2> values{};
    int status = NC_NOERR;
    if constexpr (std::is_same_v<T, double>)
        status = nc_get_var_double(nc, var, values.data());
    else
        status = nc_get_var_int(nc, var, values.data());
    return status == NC_NOERR && values == expected;
}

// Compares everything the spec determines. The z values and z_range depend on the relief data and
// are not looked at.
bool HeaderMatches(int nc, const GlobalGridSpec& spec)
{
    int ndims = 0, nvars = 0, natts = 0, unlimited = -1;
    if (nc_inq(nc, &ndims, &nvars, &natts, &unlimited) != NC_NOERR || ndims != 2 || nvars != kVarCount)
        return false;
    size_t side = 0, xysize = 0;
    std::array<char, NC_MAX_NAME + 1> name{};
    // Has to come before the VarEquals calls below: they rely on "side" being 2 for the size of
    // their arrays.
    if (nc_inq_dim(nc, 0, name.data(), &side) != NC_NOERR || std::strcmp(name.data(), "side") != 0 || side != 2)
        return false;
    if (nc_inq_dim(nc, 1, name.data(), &xysize) != NC_NOERR || std::strcmp(name.data(), "xysize") != 0 ||
        xysize != ValueCount(spec))
        return false;
    // Ids must equal positions, so the right variables in another order are rejected. Each lies on
    // dimension 0, "side", except z, which lies on "xysize".
    for (int v = 0; v < kVarCount; ++v) {
        nc_type type = NC_NAT;
        int varDims = 0;
        int dim = -1;
        if (nc_inq_var(nc, v, name.data(), &type, &varDims, &dim, nullptr) != NC_NOERR ||
            std::strcmp(name.data(), kVarNames[v]) != 0 || type != kVarTypes[v] || varDims != 1 ||
            dim != (v == kZ ? 1 : 0))
            return false;
    }
    int nodeOffset = -1;
    if (nc_get_att_int(nc, kZ, "node_offset", &nodeOffset) != NC_NOERR || nodeOffset != 0)
        return false;
    const double spacing = 1.0 / spec.pointsPerDegree;
    // Exact comparison of doubles works because WriteGlobalGrid stores the result of the same
    // division: 1/12 is not exact in binary, but both sides round it alike.
    return VarEquals<double>(nc, kXRange, {-180.0, 180.0}) && VarEquals<double>(nc, kYRange, {-90.0, 90.0}) &&
           VarEquals<double>(nc, kSpacing, {spacing, spacing}) &&
           VarEquals<int>(nc, kDimension, {spec.Cols(), spec.Rows()}) &&
           TextAttribute(nc, NC_GLOBAL, "title") == spec.title &&
           TextAttribute(nc, NC_GLOBAL, "source") == spec.source;
}

void PutText(int nc, int var, const char* name, const std::string& text)
{
    NcCheck(nc_put_att_text(nc, var, name, text.size(), text.data()), std::string("writing attribute ") + name);
}

}  // namespace

bool IsGlobalGridCurrent(const std::filesystem::path& path, const GlobalGridSpec& spec)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A classic file whose data were cut off still opens (and reads zeros): check its size.
    if (error || size < ValueCount(spec) * sizeof(int16_t))
        return false;
    int nc = -1;
    if (nc_open(path.string().c_str(), NC_NOWRITE, &nc) != NC_NOERR)
        return false;
    const bool matches = HeaderMatches(nc, spec);
    nc_close(nc);
    return matches;
}

// Rows are asked for in order from 0, each once. An exception from the row source or a failed
// write leaves before Commit.
void WriteGlobalGrid(const std::filesystem::path& path, const GlobalGridSpec& spec, const GridRowSource& rows)
{
    CheckSpec(spec);
    // Declared before the netCDF file and so destroyed after it: when something throws, the NcFile
    // object goes first and the temporary file's owner last.
    AtomicFile out(path);
    NcFile file = NcFile::Create(out.TempPath());
    const int nc = file.Id();
    const std::string where = out.TempPath().string();

    int side = -1, xysize = -1;
    NcCheck(nc_def_dim(nc, "side", 2, &side), where);
    NcCheck(nc_def_dim(nc, "xysize", ValueCount(spec), &xysize), where);
    PutText(nc, NC_GLOBAL, "title", spec.title);
    PutText(nc, NC_GLOBAL, "source", spec.source);
    std::array<int, kVarCount> ids{};
    // netCDF numbers variables in the order they are defined, so this loop is what fixes their
    // positions in the file.
    for (int v = 0; v < kVarCount; ++v)
        NcCheck(nc_def_var(nc, kVarNames[v], kVarTypes[v], 1, v == kZ ? &xysize : &side, &ids[v]),
                std::string("defining ") + kVarNames[v]);
    PutText(nc, ids[kXRange], "units", "degrees");
    PutText(nc, ids[kYRange], "units", "degrees");
    PutText(nc, ids[kZRange], "units", "m");
    const double scale = 1.0, offset = 0.0;
    const int nodeOffset = 0;  // gridline registration
    NcCheck(nc_put_att_double(nc, ids[kZ], "scale_factor", NC_DOUBLE, 1, &scale), where);
    NcCheck(nc_put_att_double(nc, ids[kZ], "add_offset", NC_DOUBLE, 1, &offset), where);
    NcCheck(nc_put_att_int(nc, ids[kZ], "node_offset", NC_INT, 1, &nodeOffset), where);
    int oldFill = 0;
    NcCheck(nc_set_fill(nc, NC_NOFILL, &oldFill), where);  // every value is written below
    // Ends define mode; the data calls below are refused until then.
    NcCheck(nc_enddef(nc), where);

    const std::array<double, 2> xRange = {-180.0, 180.0};
    const std::array<double, 2> yRange = {-90.0, 90.0};
    const double step = 1.0 / spec.pointsPerDegree;
    const std::array<double, 2> spacing = {step, step};
    const std::array<int, 2> dimension = {spec.Cols(), spec.Rows()};
    NcCheck(nc_put_var_double(nc, ids[kXRange], xRange.data()), "writing x_range");
    NcCheck(nc_put_var_double(nc, ids[kYRange], yRange.data()), "writing y_range");
    NcCheck(nc_put_var_double(nc, ids[kSpacing], spacing.data()), "writing spacing");
    NcCheck(nc_put_var_int(nc, ids[kDimension], dimension.data()), "writing dimension");

    // Starts from the opposite extremes, so the first row replaces both.
    int16_t low = std::numeric_limits<int16_t>::max();
    int16_t high = std::numeric_limits<int16_t>::min();
    // One buffer serves all rows. The row source must set every element, or values of the row
    // before would be written again.
    std::vector<int16_t> row(static_cast<size_t>(spec.Cols()));
    for (int r = 0; r < spec.Rows(); ++r) {
        ThrowIfInterrupted();
        rows(r, row);
        const auto [lo, hi] = std::minmax_element(row.begin(), row.end());
        low = std::min(low, *lo);
        high = std::max(high, *hi);
        // z is one long dimension, so row r starts at r times the column count: row 1 of the
        // 5-minute grid at index 4321.
        const size_t start = static_cast<size_t>(r) * row.size();
        const size_t count = row.size();
        NcCheck(nc_put_vara_short(nc, ids[kZ], &start, &count, row.data()), "writing z");
    }
    const std::array<short, 2> zRange = {low, high};
    // Known only after the last row. The variable was defined before z, but values may be written
    // in any order.
    NcCheck(nc_put_var_short(nc, ids[kZRange], zRange.data()), "writing z_range");
    // The file must be closed before it is put in place, as netCDF may hold back data until then.
    file.Close();
    out.Commit();
}

}  // namespace torva::demo
