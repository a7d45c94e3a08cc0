#pragma once
// The export settings record: every choice of the export dialog, kept between runs
// in section "Export" of the settings store (ReadExport / WriteExport of tRegObj).
// The export dialog owns the one instance, ExportObj, while an export runs; the
// grid and vector exports read it.
#include <cstdint>
#include <string>

namespace torva {

struct tExport {
    uint8_t VectorFormat = 0;    // 0 ASCII, 1 DXF, 2 shapefile
    bool Ordered = false;        // group the output by depth code
    bool Contiguous = false;     // join segments into continuous lines
    bool Closed = false;         // DXF: closed lines as closed polylines
    std::string VectorFileName;  // vector output name without extension
    uint8_t GridFormat = 0;      // grid layout 0..5 (text), 6 netCDF
    uint8_t GridSpacing = 0;     // 1 for one minute, 30 for 30 seconds; not stored
    std::string GridFileName;    // grid output name without extension
    uint8_t DMSFormat = 0;       // 0 decimal degrees, 1 degrees and minutes, 2 with seconds
    uint8_t LongitudeRange = 0;  // 0 for 0..360, 1 for -180..180, 2 for 180..0..180 E/W
    uint8_t LatitudeRange = 0;   // 0 for 90..-90, 1 for 90..0..90 N/S
    uint8_t DegreeDecimals = 0;
    uint8_t MinuteDecimals = 0;
    uint8_t SecondDecimals = 0;

    // The vector output name; an empty one first becomes the documents folder
    // followed by "Default".
    const std::string& GetFileName();
    void SetFileName(const std::string& Name) { VectorFileName = Name; }
    const std::string& GetGridFileName() const { return GridFileName; }
};

// Grid layouts of tExport::GridFormat.
enum : uint8_t {
    GridFormatXYZ = 0,
    GridFormatOnePerLine = 1,
    GridFormatCommaRows = 2,
    GridFormatBlankRows = 3,
    GridFormatFixedRows = 4,
    GridFormatESRI = 5,
    GridFormatNetCDF = 6,
};

// The export settings of the running export, or nullptr while none runs.
extern tExport* ExportObj;

} // namespace torva
