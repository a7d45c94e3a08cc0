// A global gridline-registered relief grid in memory, in the atlas's orientation:
// row 0 at latitude 90 running south, column 0 at longitude -180 running east,
// 360 p + 1 columns and 180 p + 1 rows for p points per degree; metres, negative below sea level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace torva::demo {

class ReliefGrid {
public:
    explicit ReliefGrid(int pointsPerDegree);

    int PointsPerDegree() const { return p_; }
    int Cols() const { return 360 * p_ + 1; }
    int Rows() const { return 180 * p_ + 1; }
    int16_t At(int row, int col) const { return values_[Index(row, col)]; }
    void Set(int row, int col, int16_t value) { values_[Index(row, col)] = value; }
    std::span<const int16_t> Row(int row) const
    {
        return {values_.data() + Index(row, 0), static_cast<size_t>(Cols())};
    }

private:
    size_t Index(int row, int col) const { return static_cast<size_t>(row) * Cols() + col; }
    int p_;
    std::vector<int16_t> values_;
};

// Reads the 5-minute ETOPO5 relief as Debian's ferret-datasets ships it ("etopo5.cdf":
// variable ROSE(ETOPO05_Y, ETOPO05_X), longitudes 0..360 east, latitudes -90..90).
ReliefGrid ReadEtopo5(const std::filesystem::path& path);

// Fills one row of a grid of targetPointsPerDegree (a multiple of the source's) by bilinear
// interpolation between the source's grid points; values are rounded half to even.
class BilinearResampler {
public:
    BilinearResampler(const ReliefGrid& source, int targetPointsPerDegree);
    int Cols() const { return 360 * targetP_ + 1; }
    int Rows() const { return 180 * targetP_ + 1; }
    void FillRow(int row, std::span<int16_t> out) const;

private:
    const ReliefGrid& source_;
    int targetP_;
    int factor_;                 // target points per source interval
    std::vector<int> col0_;      // source column left of each target column
    std::vector<double> colW_;   // weight of the column right of it
};

}  // namespace torva::demo
