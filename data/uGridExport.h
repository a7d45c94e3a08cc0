#pragma once
// The steps the two grid exports share: the output name with its replace question,
// the output written under a temporary name that replaces the target only when
// complete, the second grid object over the current chart area, and the title and
// source texts.
#include <memory>
#include <optional>
#include <string>

#include "data/uNetCDFObj.h"
#include "data/uPartFile.h"

namespace torva {

struct tExport;

// The export settings of the running export; raises ERunError when none exist.
const tExport& ExportSettings();

// MakeValidFileName of the grid output name with Extension. When the file exists,
// asks name + " already exists. Do you want to replace it ?"; nothing on No.
std::optional<std::string> GridExportTarget(const std::string& Extension);

// The export's view of the grid: a second grid object of Self's file set to the
// current chart area, every grid point, one row of the window at a time.
class tGridExportSource {
public:
    // Nothing (after the grid layer's message) when Self's file is missing.
    static std::unique_ptr<tGridExportSource> Open(const tNetCDFObj& Self);

    tNetCDFObj& Grid() { return *grid_; }
    uint16_t FirstRow() const { return grid_->FirstRow; }
    uint16_t LastRow() const { return grid_->LastRow; }
    int32_t FirstCol() const { return grid_->FirstCol; }
    int32_t LastCol() const { return grid_->LastCol; }
    int32_t Cols() const { return cols_; }   // n: columns of the window
    int32_t Rows() const { return rows_; }   // m: rows of the window
    double PointsPerDegree() const { return grid_->PointsPerDegree; }
    bool Gridline() const { return grid_->GridlineRegistered != 0; }

    // The bounds of the window in degrees: the outer edges of its cells under pixel
    // registration, its outer grid lines under gridline registration.
    double West() const;
    double East() const;
    double South() const;
    double North() const;

    // Reads grid row Row of the window.
    void SetUpRow(int32_t Row);
    // Position k (0 .. n - 1) of the row set up last; the position equal to the
    // grid's column count repeats position 0.
    int16_t Value(int32_t k) const;

private:
    std::unique_ptr<tNetCDFObj> grid_;
    int32_t cols_ = 0;
    int32_t rows_ = 0;
};

// Title and source of an export: Self's, replaced by the text global attributes
// "title" and "source" of File (at most their first 256 characters).
void ExportTitleAndSource(const tNetCDFObj& Self, const tCDF& File, std::string& Title,
                          std::string& Source);

// One coordinate of the longitude, latitude and depth list, Value already nudged:
// decimal degrees, degrees and decimal minutes, or degrees, minutes and decimal
// seconds by DMSFormat, Width the width of the whole degrees, with the system's
// decimal separator. A value between -1 and 0 keeps its minus sign before the 0
// degrees; minutes or seconds that round to 60 carry into the next unit.
std::string FormatXYZCoordinate(double Value, int Width, const tExport& Settings);

} // namespace torva
