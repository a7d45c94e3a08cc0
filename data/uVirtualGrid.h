#pragma once
// The global depth grid as the map sees it: a window of grid rows and columns over
// the current chart area, a view cache of one signed 16-bit value per cached point,
// a colour image of the same area, and the largest depth and land height of the
// file and of the view.
//
// Grid coordinates: row 0 lies at latitude 90 and rows run south; column 0 lies at
// longitude -180 and columns run east; row r is at 90 - r / PointsPerDegree and
// column k at k / PointsPerDegree - 180. Values are metres, negative below sea level;
// GridNoData (the fill value of 16-bit grids) marks a point without data.
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace torva {

class tAreaDefObj;

// A grid point without data: no depth, left out of every extreme, drawn as no data.
inline constexpr int16_t GridNoData = -32768;

// The view cache: Height rows of Width values, row y holding grid row
// FirstRow + y * Step at the columns FirstCol + x * Step.
class tGridCache {
public:
    // Sets the size without writing the values, which the load then writes once: a
    // value not written since holds 0 or a value of an earlier view. The memory is
    // kept while the cache does not grow nor shrink below a quarter of it.
    void SetSize(int32_t Width, int32_t Height);
    void Fill(int16_t Value);
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int16_t* Row(int32_t y) { return values_.get() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const int16_t* Row(int32_t y) const { return values_.get() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

private:
    struct Free {
        void operator()(int16_t* p) const { std::free(p); }
    };
    int32_t width_ = 0;
    int32_t height_ = 0;
    size_t capacity_ = 0;
    // From calloc: fresh memory comes zeroed from the system without a pass over it.
    std::unique_ptr<int16_t[], Free> values_;
};

class tVGridObj {
public:
    tVGridObj();
    // Clears GlobalGrid when it names this object.
    virtual ~tVGridObj();
    tVGridObj(const tVGridObj&) = delete;
    tVGridObj& operator=(const tVGridObj&) = delete;

    // Slots in their order.
    virtual void ReadRow(uint16_t Row) = 0;
    virtual bool LoadGrid() = 0;
    virtual bool Draw(bool UseBaseMapRange) = 0;
    virtual uint16_t GetMaxDepth(bool InView) = 0;
    virtual uint16_t GetMaxHeight(bool InView) = 0;
    virtual void SetArea(const tAreaDefObj& Area) = 0;
    virtual void ExportNetCDF() = 0;
    virtual void ExportAscii() = 0;

    // One grid row; ReadRow leaves the window's cached columns at its front.
    std::vector<int16_t> RowBuffer;
    uint16_t PointsPerDegree = 0;
    int32_t Step = 1;
    int32_t PixelsPerDataPt = 1;
    tGridCache fDataBitMap;
    QImage ColourBitMap{0, 0, QImage::Format_RGB888};
    // The map's width in pixels as SizeColourImage found it; the colour image is
    // narrowed to the cache's width when that differs, and stretched back on drawing.
    int32_t ColourMapWidth = 0;
    uint16_t MaxDepthFile = 0;
    uint16_t MaxDepthView = 0;
    uint16_t MaxHeightFile = 0;
    uint16_t MaxHeightView = 0;
    std::string FileName;
    QPoint StoredPoint{0, 0};
    uint16_t FirstRow = 0;
    uint16_t LastRow = 0;
    // Columns are 32-bit: LastCol runs past the grid's last column when the window
    // crosses the 180th meridian, beyond 16 bits on a 30-second grid.
    int32_t FirstCol = 0;
    int32_t LastCol = 0;

    void SetFirstRow(uint16_t Value) { FirstRow = Value; }
    uint16_t GetFirstRow() const { return FirstRow; }
    void SetLastRow(uint16_t Value) { LastRow = Value; }
    uint16_t GetLastRow() const { return LastRow; }
    void SetFirstCol(int32_t Value) { FirstCol = Value; }
    int32_t GetFirstCol() const { return FirstCol; }
    void SetLastCol(int32_t Value) { LastCol = Value; }
    int32_t GetLastCol() const { return LastCol; }
    const std::string& GetFileName() const { return FileName; }
    void SetFileName(const std::string& Value) { FileName = Value; }
    uint16_t GetColourHeight() const;
    QPoint GetStoredPoint() const { return StoredPoint; }

    void ClearViewMaxDepth() { MaxDepthView = 0; }

    // Columns from the first to the last of the window (one less than their number).
    int32_t ColCount() const;

    // Sets the window for Area, clears the view's largest depth and sizes the cache:
    // (LastRow - FirstRow) div Step + 1 rows of ColCount div Step + 1 values.
    void SizeCache(const tAreaDefObj& Area);
    // The same for the current chart's area.
    void SizeCache();

    // Prepares the view for the current area and drawing target and loads it.
    void Update();
    // Chooses Step and PixelsPerDataPt for the screen scale (non-polar maps).
    void ComputeStep();
    // Chooses Step for the polar map's scale: the smallest that gives a cached row
    // at least one pixel.
    void ComputePolarStep();
    // Makes the map fit the available height by thinning further.
    void FitHeight();
    // Sizes the colour image to the map; false when that fails.
    bool SizeColourImage();

    // The value of the grid node nearest the position of pixel (X, Y) of the map
    // (NearestValue), so it agrees with the colour drawn there at full resolution;
    // 0 off the view's window. Never raises nor shows a message: it runs on every
    // mouse move and for every profile sample.
    int16_t getPoint(int32_t X, int32_t Y);
    // The same for a position: NearestValue, GridNoData where it cannot be read.
    int16_t ValueAt(double Lon, double Lat);
    // The value of the grid node nearest a position, in the window's columns or 360
    // degrees on; 0 more than half a node beyond the window's nodes. This one reads
    // the nearest cached point; a grid with a file reads the node itself.
    virtual int16_t NearestValue(double Lon, double Lat);
};

// The open grid, or nullptr while none is open.
extern tVGridObj* GlobalGrid;

// When Grid is nullptr: opens "Grid\" + the settings store's GriddedFile beside the
// program into it. A missing file shows "The Gridded data file (<name>) does not
// exist"; a file that cannot be used as a grid shows why; Grid stays nullptr then.
void OpenGlobalGrid(tVGridObj*& Grid);

} // namespace torva
