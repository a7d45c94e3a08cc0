#pragma once
// The global depth grid read from a netCDF grid file.
//
// File layout (classic netCDF; the reader finds variables by position):
//   dimensions 0 "side" (2), 1 "xysize" (columns x rows);
//   variables 0 "x_range", 1 "y_range" (double), 2 "z_range" (short), 3 "spacing"
//   (double), 4 "dimension" (int), all on "side"; 5 "z" (short) on "xysize", rows
//   north to south, each west to east, with "node_offset" 0 for gridline
//   registration (a row holds 360 p + 1 values) or 1 for pixel registration (360 p).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/uCDF.h"
#include "data/uVirtualGrid.h"

namespace torva {

class GridLog;
class tCanvasClass;
class tGridColours;
class tNcShortReader;
class tZValues;

class tNetCDFObj : public tVGridObj {
public:
    // Opens the grid file and reads its header. Raises EnetCDFError naming the file when
    // it cannot be read, holds a variable of more than one dimension, is past the
    // header reader's limits, is shorter than its header says, holds depths packed by a
    // "scale_factor" other than 1 or an "add_offset" other than 0, holds "z" values
    // that are no numbers, gives a "z_range" beyond 16 bits or no usable spacing: no
    // half-made grid is returned.
    explicit tNetCDFObj(const std::string& Path);
    ~tNetCDFObj() override;

    void ReadRow(uint16_t Row) override;
    bool LoadGrid() override;
    bool Draw(bool UseBaseMapRange) override;
    uint16_t GetMaxDepth(bool InView) override;
    uint16_t GetMaxHeight(bool InView) override;
    // Reads the one value of the nearest node from the file: the nearest grid line
    // (gridline registration) or the cell the position lies in (pixel registration).
    int16_t NearestValue(double Lon, double Lat) override;
    void SetArea(const tAreaDefObj& Area) override;
    // The grid inside the current chart area, at full resolution, into the file the
    // export settings (ExportObj) name: a netCDF grid file, or text in the layout of
    // GridFormat 0..5 (data/uGridExport*.cpp).
    void ExportNetCDF() override;
    void ExportAscii() override;

    // The window for an area given by its bounds (East + 360 across the 180th meridian).
    void SetAreaBounds(double North, double South, double West, double East);

    // Grid spacing in minutes (0 when "spacing" does not lie on dimension 0).
    double GetSpacingMinutes() const;
    // Column intervals of a global row (21600 for one minute, 43200 for 30 seconds).
    uint16_t GetGridCols() const;
    // Values in one row of the file.
    int32_t RowLength() const;
    int32_t GetNcId() const { return CDF->NcId; }

    // The reads of "z" that loading the current window makes, in their order, each as
    // Count values from value First: a window of whole rows at step 1 is read
    // ReadValuesAtOnce values at a time, any other a cached row at a time, in one
    // piece or two across the 180th meridian.
    void ForEachLoadRead(const std::function<void(uint64_t First, size_t Count)>& Read) const;
    // Values read at once over whole rows: each read stays small enough to be
    // converted while it is still in the processor's cache.
    static constexpr uint64_t ReadValuesAtOnce = 128 * 1024;

    std::unique_ptr<tCDF> CDF;
    std::string Source = "Unknown";
    std::string Title = "Unknown";
    uint8_t GridlineRegistered = 0;

private:
    void Open(const std::string& Path);
    // Raises EnetCDFError when the depths are packed: the reader takes the stored
    // values as metres.
    void RefusePackedDepths() const;
    void ReadHeader(const std::string& Path);
    void ReadRegistration();
    // One cached row into the colour image (non-polar maps); PrevY2 carries the
    // last pixel row painted from row to row.
    void DrawLine(const tGridColours& Colours, int32_t r, int32_t& PrevY2, GridLog& Log);
    // The whole polar map, pixel by pixel through the projection.
    bool DrawPolar(const tGridColours& Colours, tCanvasClass& Target);
    double ReadSideValue(int32_t VarId, size_t Index) const;
    // Value Index of "z_range" as stored (NaN when the file has none on "side").
    double ReadZRange(size_t Index) const;
    // Raises EnetCDFError when the file is now shorter than when it was opened: the
    // library reads zeros past the end of a file cut short after it opened it.
    void RefuseFileCutShort() const;
    // Value is one the file marks as without data.
    bool IsNoDataValue(double Value) const;
    // Raises EnetCDFError when "z_range" holds a value, other than one without data,
    // beyond what a 16-bit grid value holds: the values are not all checked before
    // they are read.
    void RefuseValuesBeyond16Bits() const;

    // Loading the view (uNetCDFObjLoad.cpp). Values of "z" come as the file stores
    // them (big-endian) through zReader_, in host order through the library otherwise
    // (made metres by zValues_ unless they are shorts to be taken as they are); one
    // pass converts them, stores them and takes in their extremes.
    struct tRowExtremes {
        int16_t Lowest = 0;
        int16_t Highest = 0;
    };
    // Values First .. First + Count - 1 of "z", in the reader's order, into Out.
    void ReadValues(uint64_t First, size_t Count, int16_t* Out) const;
    // One value of "z" in host order.
    int16_t ReadValue(uint64_t Index) const;
    // The window's columns of grid row Row, unthinned (ColCount() + 1 of them), into
    // Out in the reader's order.
    void ReadWindow(uint16_t Row, int16_t* Out) const;
    // The pieces of grid row Row that hold the window's columns: Piece(First, Count,
    // Pos) for Count values from value First, the window's columns Pos .. onward.
    template <typename Piece>
    void ForEachWindowPiece(uint16_t Row, Piece piece) const;
    // The window is whole rows at step 1 (every column from column 0, as cached).
    bool LoadsWholeRows() const;
    // The grid row of cached row r.
    uint16_t CachedGridRow(int32_t r) const;
    // The window's number of columns; raises ERangeError beyond one row.
    int32_t WindowSpan() const;
    // Values read into host order in place, their extremes taken in.
    void ToHost(int16_t* Values, size_t Count, tRowExtremes& Extremes) const;
    // Count values read into host order in place with their extremes, and every
    // Step-th of them (Width of them) into Out.
    void Thin(int16_t* Raw, size_t Count, int16_t* Out, size_t Width, tRowExtremes& Extremes) const;
    void AddViewExtremes(const tRowExtremes& Extremes);
    // Rows r .. of the cache; r is the next row to write when a read fails.
    void LoadRows(int32_t& r);

    uintmax_t openedSize_ = 0;
    double spacingMinutes_ = 0;
    uint16_t gridCols_ = 0;
    bool zReadable_ = false;
    // How the stored values of "z" become metres.
    std::unique_ptr<tZValues> zValues_;
    // Set when the values are shorts to be taken as they are, in a classic file.
    std::unique_ptr<tNcShortReader> zReader_;
    // Values of another type as read, before they become metres.
    mutable std::vector<double> storedValues_;
    // One window row as read, before thinning.
    std::vector<int16_t> rawRow_;
};

} // namespace torva
