#pragma once
// Writes one ".VEC" vector tile: code groups, each with a 10 x 10 cell directory and
// per cell a list of point records, in the layout the tile reader reads.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace torva::vectile {

struct GeoPoint {
    double Lat = 0;
    double Lon = 0;
};

// One point of a record: offsets from the cell's south-west corner in point units.
struct CellPoint {
    uint16_t dLat = 0;
    uint16_t dLon = 0;
};

struct TileGeometry {
    int32_t LatOrigin = 0;       // micro-degrees, south edge
    int32_t LonOrigin = 0;       // micro-degrees, west edge
    int32_t CellSize = 1000000;  // micro-degrees
    int32_t LatCells = 10;
    int32_t LonCells = 10;
    int32_t PointUnit = 20;      // micro-degrees per offset step
};

class VecTileWriter {
public:
    explicit VecTileWriter(const TileGeometry& geometry);
    // The standard 10-degree tile of the given tile indexes, one-degree cells.
    static VecTileWriter ForTile(int lonTile, int latTile);

    const TileGeometry& Geometry() const { return geometry_; }

    // Declares a group (groups are written in the order they are first named).
    void AddGroup(int32_t code);
    // A raw record in a cell (column and row 0..9); an empty point list writes a
    // record of point count 0.
    void AddRecord(int32_t code, int column, int row, std::vector<CellPoint> points);
    // A cell whose record list holds only the end tag.
    void AddEmptyCell(int32_t code, int column, int row);
    // A line in degrees: cut at the cell edges into one record per piece, pieces
    // outside the tile dropped, records longer than 65534 points split.
    void AddLine(int32_t code, const std::vector<GeoPoint>& line);
    // An isolated point (a one-point record); ignored outside the tile.
    void AddPoint(int32_t code, GeoPoint point);

    bool Empty() const { return groups_.empty(); }
    std::vector<uint8_t> Bytes() const;
    // Writes the tile; throws std::runtime_error when the file cannot be written.
    void Save(const std::string& path) const;

private:
    struct Cell {
        std::vector<std::vector<CellPoint>> Records;
    };
    struct Group {
        int32_t Code = 0;
        std::map<std::pair<int, int>, Cell> Cells;  // (column, row)
    };
    Group& GroupOf(int32_t code);
    void AddPiece(int32_t code, int column, int row, const std::vector<GeoPoint>& piece);
    CellPoint ToCell(int column, int row, GeoPoint p) const;

    TileGeometry geometry_;
    std::vector<Group> groups_;
};

}  // namespace torva::vectile
