/*
 * Holds a global relief grid of 16-bit heights, loads it from a regular 5-minute netCDF file and
 * interpolates it to finer spacings. ReadEtopo5 checks both axes and the layout of ROSE before it
 * copies a value, because the copy loop finds positions by index alone; it flips the rows and
 * rotates the columns into the grid's orientation. BilinearResampler works out column positions
 * and weights once in its constructor, and FillRow reuses them for each row.
 */
#include "ReliefGrid.h"

#include "NcFile.h"

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace torva::demo {

ReliefGrid::ReliefGrid(int pointsPerDegree) : p_(pointsPerDegree)
{
    if (p_ <= 0)
        throw std::invalid_argument("points per degree must be positive");
    values_.assign(static_cast<size_t>(Rows()) * Cols(), 0);
}

namespace {

constexpr int kEtopo5PointsPerDegree = 12;

std::vector<double> ReadAxis(int nc, const char* name, size_t expectedLength, const std::string& file)
{
    int dim = -1;
    NcCheck(nc_inq_dimid(nc, name, &dim), file + ": no dimension " + name);
    size_t length = 0;
    NcCheck(nc_inq_dimlen(nc, dim, &length), file + ": dimension " + name);
    if (length != expectedLength)
        throw std::runtime_error(file + ": " + name + " has " + std::to_string(length) + " points, expected " +
                                 std::to_string(expectedLength));
    int var = -1;
    NcCheck(nc_inq_varid(nc, name, &var), file + ": no axis variable " + name);
    std::vector<double> axis(length);
    NcCheck(nc_get_var_double(nc, var, axis.data()), file + ": reading " + name);
    return axis;
}

// The file's axis values carry rounding noise; accept them when each lies well within
// a tenth of an interval of the regular position.
void CheckRegularAxis(const std::vector<double>& axis, double first, const char* name, const std::string& file)
{
    // A step is 1/12 degree, about 0.0833, so a value may be off by about 0.0083 degrees.
    // Positions are computed from the index, not summed, so rounding errors do not build up.
    const double step = 1.0 / kEtopo5PointsPerDegree;
    for (size_t i = 0; i < axis.size(); ++i)
        if (std::abs(axis[i] - (first + static_cast<double>(i) * step)) > 0.1 * step)
            throw std::runtime_error(file + ": " + name + " is not a regular 5-minute axis starting at " +
                                     std::to_string(first));
}

}  // namespace

ReliefGrid ReadEtopo5(const std::filesystem::path& path)
{
    const std::string file = path.string();
    NcFile nc = NcFile::OpenRead(path);
    const int p = kEtopo5PointsPerDegree;
    const size_t lonCount = 360 * p;      // 0 .. 360 - 1/p; 360 repeats 0
    const size_t latCount = 180 * p + 1;  // -90 .. 90
    CheckRegularAxis(ReadAxis(nc.Id(), "ETOPO05_X", lonCount, file), 0.0, "ETOPO05_X", file);
    CheckRegularAxis(ReadAxis(nc.Id(), "ETOPO05_Y", latCount, file), -90.0, "ETOPO05_Y", file);

    int var = -1;
    NcCheck(nc_inq_varid(nc.Id(), "ROSE", &var), file + ": no variable ROSE");
    int ndims = 0;
    int dims[NC_MAX_VAR_DIMS] = {};
    NcCheck(nc_inq_var(nc.Id(), var, nullptr, nullptr, &ndims, dims, nullptr), file + ": ROSE");
    int latDim = -1, lonDim = -1;
    NcCheck(nc_inq_dimid(nc.Id(), "ETOPO05_Y", &latDim), file);
    NcCheck(nc_inq_dimid(nc.Id(), "ETOPO05_X", &lonDim), file);
    // The start and count arrays below give the latitude index first, so a file with the
    // dimensions swapped would be read wrongly.
    if (ndims != 2 || dims[0] != latDim || dims[1] != lonDim)
        throw std::runtime_error(file + ": ROSE is not laid out as (ETOPO05_Y, ETOPO05_X)");

    std::vector<float> row(lonCount);
    ReliefGrid grid(p);
    const int half = 180 * p;  // source column of longitude 180 (= -180)
    for (size_t srcRow = 0; srcRow < latCount; ++srcRow) {
        const size_t start[2] = {srcRow, 0};
        const size_t count[2] = {1, lonCount};
        NcCheck(nc_get_vara_float(nc.Id(), var, start, count, row.data()), file + ": reading ROSE");
        const int gridRow = static_cast<int>(latCount - 1 - srcRow);  // north first
        // With p = 12, half is 2160: column 0 reads source column 2160 (longitude 180), column
        // 2160 wraps to source column 0 (longitude 0), and the last column, 4320, reads 2160
        // again, so both edges of the grid hold the same meridian.
        for (int col = 0; col < grid.Cols(); ++col) {
            const float v = row[static_cast<size_t>((col + half) % static_cast<int>(lonCount))];
            // NaN would pass the magnitude test, as comparisons with it are false, hence the
            // separate finite test. The bound keeps the cast to int16_t below in range.
            if (!std::isfinite(v) || std::abs(v) > 32767.0f)
                throw std::runtime_error(file + ": ROSE holds a missing or out-of-range value at row " +
                                         std::to_string(srcRow));
            grid.Set(gridRow, col, static_cast<int16_t>(std::lrint(v)));
        }
    }
    nc.Close();
    return grid;
}

// Keeps a reference to the source grid, which must outlive the resampler.
BilinearResampler::BilinearResampler(const ReliefGrid& source, int targetPointsPerDegree)
    : source_(source), targetP_(targetPointsPerDegree)
{
    // The first test also rejects zero and negative targets, which the remainder test alone could
    // let through.
    if (targetP_ < source.PointsPerDegree() || targetP_ % source.PointsPerDegree() != 0)
        throw std::invalid_argument("target spacing must divide the source spacing");
    factor_ = targetP_ / source.PointsPerDegree();
    col0_.resize(static_cast<size_t>(Cols()));
    colW_.resize(static_cast<size_t>(Cols()));
    for (int c = 0; c < Cols(); ++c) {
        // The last column has no right neighbour, so it is taken from the last interval with
        // weight 1. From 12 to 24 points per degree, factor_ is 2 and column 8640 gives min(4320,
        // 4319) = 4319 and a weight of (8640 - 8638) / 2 = 1.
        col0_[static_cast<size_t>(c)] = std::min(c / factor_, source.Cols() - 2);
        colW_[static_cast<size_t>(c)] = static_cast<double>(c - col0_[static_cast<size_t>(c)] * factor_) / factor_;
    }
}

void BilinearResampler::FillRow(int row, std::span<int16_t> out) const
{
    if (row < 0 || row >= Rows() || out.size() != static_cast<size_t>(Cols()))
        throw std::out_of_range("resampled row out of range");
    // Rows are clamped like the columns, so r0 + 1 stays inside the source and the south pole row
    // gets wy = 1.
    const int r0 = std::min(row / factor_, source_.Rows() - 2);
    const double wy = static_cast<double>(row - r0 * factor_) / factor_;
    const auto upper = source_.Row(r0);
    const auto lower = source_.Row(r0 + 1);
    for (size_t c = 0; c < out.size(); ++c) {
        const int c0 = col0_[c];
        const double wx = colW_[c];
        const double top = upper[c0] + wx * (upper[c0 + 1] - upper[c0]);
        const double bottom = lower[c0] + wx * (lower[c0 + 1] - lower[c0]);
        // A weighted mean of four 16-bit values stays within their range.
        out[c] = static_cast<int16_t>(std::lrint(top + wy * (bottom - top)));
    }
}

}  // namespace torva::demo
