// The atlas's global grid file: netCDF classic, dimensions "side" (2) and "xysize",
// variables x_range, y_range, z_range, spacing, dimension and z (in that order), global
// text attributes "title" and "source"; gridline registration ("node_offset" 0).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace torva::demo {

struct GlobalGridSpec {
    int pointsPerDegree = 12;
    std::string title;   // at most 256 characters, as the atlas reads them
    std::string source;  // at most 256 characters
    int Cols() const { return 360 * pointsPerDegree + 1; }
    int Rows() const { return 180 * pointsPerDegree + 1; }
};

// Fills grid row `row` (0 at latitude 90) with Cols() values from longitude -180 eastward.
using GridRowSource = std::function<void(int row, std::span<int16_t> out)>;

// True when `path` is a complete global grid of exactly this layout, spacing and texts.
bool IsGlobalGridCurrent(const std::filesystem::path& path, const GlobalGridSpec& spec);

// Writes the grid atomically (a temporary file renamed into place). z_range holds the
// smallest and largest value written.
void WriteGlobalGrid(const std::filesystem::path& path, const GlobalGridSpec& spec, const GridRowSource& rows);

}  // namespace torva::demo
