#pragma once
// Vector tiles: the reader of one ".VEC" tile at a time (header, code groups, cell
// directories, point records) and the plotter of contours, coastlines, ice features,
// tracklines and soundings that drives it. The contour query (uContour) and the
// vector export use the same reader.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/uVectorTile.h"

namespace torva {

class tVectorCanvas;

class tPlotVectorFile {
public:
    tPlotVectorFile();
    virtual ~tPlotVectorFile();
    tPlotVectorFile(const tPlotVectorFile&) = delete;
    tPlotVectorFile& operator=(const tPlotVectorFile&) = delete;

    std::array<int32_t, VecLayout::MaxGroups> GroupOffsets{};  // words from the file start
    std::array<int32_t, VecLayout::MaxGroups> Codes{};
    int32_t LonShift = 0;                                      // micro-degrees: 0 or +-360e6
    std::array<double, VecLayout::MaxGroups> LatEdges{};       // degrees
    std::array<double, VecLayout::MaxGroups> LonEdges{};       // degrees, shift included
    uint32_t PenColour = 0;
    uint8_t PenStyle = 0;
    std::unique_ptr<tVectorStream> Stream;  // the open tile, read whole
    std::string FileName;
    uint8_t IsSpecial = 0;                   // trackline tile: groups 22222..22224
    uint8_t UnselectedPen = 0;               // drawn with the unselected-contours layer
    int32_t LatCellLo = 0, LatCellHi = 0, LonCellLo = 0, LonCellHi = 0;
    int32_t LatOrigin = 0, LonOrigin = 0;
    int32_t HeaderWord20 = 0;                // read, never used
    int32_t CellSize = 0, LatCells = 0, LonCells = 0, GroupCount = 0;
    double PointUnit = 0;                    // degrees per offset step
    int32_t CellOffsets[VecLayout::MaxCells][VecLayout::MaxCells]{};  // [column][row], words

    // Where Plot draws; nullptr draws on the map window's drawing target.
    tVectorCanvas* Canvas = nullptr;

    // The export's name for UnselectedPen.
    uint8_t DrawUnselected() const { return UnselectedPen; }

    // --- Reader ---

    // Opens the tile at Path: sets FileName, reads the file whole into Stream, sets
    // IsSpecial and LonShift (from the tile's longitude index) and checks the tile.
    // False, with Stream freed, when the file does not exist (no message), cannot be
    // read ("Vector Data file not found : " and the path, or `notFoundText`) or is
    // damaged or no regular file ("Vector Data file damaged : " and the path, or the
    // drawing's one message about damaged tiles).
    bool OpenTile(const std::string& Path, int32_t LonTile, bool Special,
                  const std::string& notFoundText = "Vector Data file not found : ");
    // The same for bytes already in memory, named Name.
    bool UseTile(std::unique_ptr<tVectorStream> stream, const std::string& Name, int32_t LonTile,
                 bool Special);
    // Frees Stream.
    void CloseTile();

    void ReadHeader();
    // Cell ranges from the current chart area.
    void SetCellRange();
    // Cell ranges from an area (East carries +360 across the 180th meridian).
    void SetCellRange(double South, double West, double North, double East);
    void MakeCellGrid();
    uint8_t GetIsSpecial() const { return IsSpecial; }
    void SetIsSpecial(uint8_t value) { IsSpecial = value; }
    void ReadCellDirectory(int32_t Group);

    // Seeks to the record list of cell (Column, Row); false when its entry is 0.
    bool SeekCell(int32_t Column, int32_t Row);
    // Reads a record header at the current position: false at the end tag.
    bool ReadRecordHeader(uint16_t& Count)
    {
        if (Stream->ReadUInt16() == VecLayout::EndTag) return false;
        Count = Stream->ReadUInt16();
        return true;
    }
    // Reads the next point of a record of cell (Column, Row), in degrees.
    void ReadPoint(int32_t Column, int32_t Row, double& Lat, double& Lon)
    {
        const uint16_t dLat = Stream->ReadUInt16();
        const uint16_t dLon = Stream->ReadUInt16();
        Lat = LatEdges[static_cast<size_t>(Row)] + dLat * PointUnit;
        Lon = LonEdges[static_cast<size_t>(Column)] + dLon * PointUnit;
    }

    // The tile name without directory and extension ("170_140" for (-1, 5)).
    static std::string TileName(int32_t LonTile, int32_t LatTile);
    static void TileName(int32_t LonTile, int32_t LatTile, std::string& Name)
    {
        Name = TileName(LonTile, LatTile);
    }
    // Micro-degrees added to the longitudes of the tile of this longitude index.
    static int32_t LonShiftFor(int32_t LonTile);
    // Directory + "\" + TileName + ".VEC" as a native path.
    static std::string TilePath(const std::string& Directory, int32_t LonTile, int32_t LatTile);

    // --- Plotting ---

    // Plots every tile of the current area: contours, coastline, tracklines.
    void PlotArea();
    // Plots the open tile and frees Stream at the end.
    void Plot(bool AllCodes, bool IncludeCoast);
    // Whether group Group of the open tile is drawn; sets PenColour, PenStyle and
    // UnselectedPen and marks the code's depth entry as in use. LastEntry: the last
    // depth-code entry searched. IncludeCoast: code 0 and ice codes may be drawn.
    bool SelectStyle(uint8_t Group, uint8_t LastEntry, bool IncludeCoast);

    // --- Contour query (uContour) ---

    // Finds the contour vertex nearest the clicked position in the tile under it and
    // leaves the line in QueryContour, drawn and labelled; frees a previous one first.
    void FindContourAtPoint(double Lat, double Lon);
};

// Frees the reader's stream when the scope ends, however it ends.
class tTileCloser {
public:
    explicit tTileCloser(tPlotVectorFile& reader) : reader_(reader) {}
    ~tTileCloser() { reader_.CloseTile(); }
    tTileCloser(const tTileCloser&) = delete;
    tTileCloser& operator=(const tTileCloser&) = delete;

private:
    tPlotVectorFile& reader_;
};

// The only instantiated reader; adds nothing.
class tPlotVectorClass : public tPlotVectorFile {
public:
    tPlotVectorClass();
    ~tPlotVectorClass() override;
};

// The reader the export creates for its work (nil otherwise).
extern tPlotVectorClass* PlotVectorObj;

// The ice group of an ice code: 1 or 2 (0 for a code outside the thirteen).
uint8_t TrackLineClass(uint16_t Code);

// Which special sets of the trackline tiles the last pass met, by code 22222..22224.
class tSpecialSetSeen {
public:
    static constexpr int32_t First = 22222;
    static constexpr int32_t Last = 22224;
    uint8_t& operator[](int32_t code);
    void Clear() { seen_.fill(0); }

private:
    std::array<uint8_t, 3> seen_{};
};
extern tSpecialSetSeen SpecialSetSeen;

}  // namespace torva
