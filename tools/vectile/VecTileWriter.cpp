/*
 * Collects points and lines into groups and cells in memory, then serialises the whole tile in one
 * pass. Lines are cut at cell edges, converted to 16-bit offsets from the cell corner and stored
 * through AddRecord, which raw records also use. Bytes lays out header, codes, group offsets, and
 * then each group's directory followed by its records, filling in offsets as positions become
 * known. All numbers are little-endian, and offsets count 4-byte words from the start of the tile,
 * so every block must keep a length divisible by four.
 */
#include "vectile/VecTileWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "data/uVectorTile.h"

namespace torva::vectile {

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 24));
}

void PutUInt16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Overwrites four bytes that must already exist; Bytes reserves zeroed slots first and fills them
// once the target's position is known.
void SetInt32(std::vector<uint8_t>& out, size_t at, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t Words(size_t bytes)
{
    if (bytes % 4 != 0 || bytes / 4 > 0x7FFFFFFF) throw std::runtime_error("tile too large");
    return static_cast<int32_t>(bytes / 4);
}

}  // namespace

VecTileWriter::VecTileWriter(const TileGeometry& geometry) : geometry_(geometry)
{
    // The sign tests come first because they guard the division. The quotient limit keeps a cell's
    // far edge within a 16-bit offset: the default 1000000 / 20 gives 50000.
    if (geometry.CellSize <= 0 || geometry.PointUnit <= 0 || geometry.LatCells < 1 ||
        geometry.LatCells > VecLayout::MaxCells || geometry.LonCells < 1 ||
        geometry.LonCells > VecLayout::MaxCells || geometry.CellSize / geometry.PointUnit > 65535)
        throw std::invalid_argument("unusable tile geometry");
}

VecTileWriter VecTileWriter::ForTile(int lonTile, int latTile)
{
    TileGeometry g;
    g.LatOrigin = latTile * 10 * 1000000;
    g.LonOrigin = lonTile * 10 * 1000000;
    return VecTileWriter(g);
}

// Finds the group or appends it, so a repeated code joins the existing group and first use fixes
// the file order. The reference points into a vector and is valid only until another group is
// added.
VecTileWriter::Group& VecTileWriter::GroupOf(int32_t code)
{
    for (Group& g : groups_)
        if (g.Code == code) return g;
    if (static_cast<int32_t>(groups_.size()) == VecLayout::MaxGroups)
        throw std::length_error("more than 184 groups in a tile");
    groups_.push_back(Group{code, {}});
    return groups_.back();
}

void VecTileWriter::AddGroup(int32_t code)
{
    GroupOf(code);
}

void VecTileWriter::AddRecord(int32_t code, int column, int row, std::vector<CellPoint> points)
{
    // The bounds are those of the fixed directory, not the LatCells and LonCells of the geometry.
    if (column < 0 || column >= VecLayout::MaxCells || row < 0 || row >= VecLayout::MaxCells)
        throw std::out_of_range("cell outside 0..9");
    if (points.size() > VecLayout::MaxPoints) throw std::length_error("record of more than 65534 points");
    GroupOf(code).Cells[{column, row}].Records.push_back(std::move(points));
}

void VecTileWriter::AddEmptyCell(int32_t code, int column, int row)
{
    if (column < 0 || column >= VecLayout::MaxCells || row < 0 || row >= VecLayout::MaxCells)
        throw std::out_of_range("cell outside 0..9");
    // Indexing the map creates the cell if it is absent; records already in it are kept.
    GroupOf(code).Cells[{column, row}];
}

CellPoint VecTileWriter::ToCell(int column, int row, GeoPoint p) const
{
    const double south = double(geometry_.LatOrigin) + double(row) * geometry_.CellSize;
    const double west = double(geometry_.LonOrigin) + double(column) * geometry_.CellSize;
    auto step = [&](double micro, double edge) {
        // Rounds to the nearest step, then clamps, because a point on an edge can land slightly
        // outside through floating-point error. With a south edge at 40 degrees and a unit of 20,
        // latitude 40.25 becomes 250000 / 20 = 12500.
        const double s = std::nearbyint((micro - edge) / geometry_.PointUnit);
        return static_cast<uint16_t>(std::clamp(s, 0.0, 65535.0));
    };
    return CellPoint{step(p.Lat * 1e6, south), step(p.Lon * 1e6, west)};
}

void VecTileWriter::AddPiece(int32_t code, int column, int row, const std::vector<GeoPoint>& piece)
{
    std::vector<CellPoint> record;
    for (size_t i = 0; i < piece.size(); ++i) {
        record.push_back(ToCell(column, row, piece[i]));
        // A full record is closed only if more points follow, and its last point opens the next
        // one so the line stays joined. With 65535 points the first record holds 65534 and the
        // second holds 2, never a single leftover point.
        if (record.size() == VecLayout::MaxPoints && i + 1 < piece.size()) {
            const CellPoint last = record.back();
            AddRecord(code, column, row, std::move(record));
            record = {last};
        }
    }
    if (record.size() >= 2) AddRecord(code, column, row, std::move(record));
}

void VecTileWriter::AddLine(int32_t code, const std::vector<GeoPoint>& line)
{
    // Declares the group even when no part of the line falls inside the tile.
    GroupOf(code);
    const TileGeometry& g = geometry_;
    std::vector<GeoPoint> run;
    int runColumn = -1, runRow = -1;
    auto flush = [&] {
        if (run.size() >= 2) AddPiece(code, runColumn, runRow, run);
        run.clear();
    };
    for (size_t i = 1; i < line.size(); ++i) {
        const GeoPoint a = line[i - 1], b = line[i];
        // Parameters where the segment crosses a cell edge.
        std::vector<double> cuts{0.0, 1.0};
        auto addCuts = [&](double from, double to, int32_t origin, int cells) {
            // A segment that runs along this axis crosses none of its edges, and the division
            // below would be by zero.
            if (from == to) return;
            // Runs to cells inclusive so the tile's outer edges cut too; each piece then lies
            // wholly inside or outside the tile.
            for (int k = 0; k <= cells; ++k) {
                const double edge = (double(origin) + double(k) * g.CellSize) / 1e6;
                const double t = (edge - from) / (to - from);
                if (t > 0.0 && t < 1.0) cuts.push_back(t);
            }
        };
        addCuts(a.Lat, b.Lat, g.LatOrigin, g.LatCells);
        addCuts(a.Lon, b.Lon, g.LonOrigin, g.LonCells);
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 1; k < cuts.size(); ++k) {
            auto at = [&](double t) { return GeoPoint{a.Lat + t * (b.Lat - a.Lat), a.Lon + t * (b.Lon - a.Lon)}; };
            const GeoPoint p = at(cuts[k - 1]), q = at(cuts[k]);
            // The middle decides the cell because the ends may lie exactly on an edge shared by
            // two. From latitude 40.5 to 41.5 in a tile starting at 40, the cut is at t = 0.5 and
            // the middles 40.75 and 41.25 give rows 0 and 1. The shared point is stored as 50000
            // in row 0 and as 0 in row 1.
            const GeoPoint mid = at((cuts[k - 1] + cuts[k]) / 2);
            const int row = int(std::floor((mid.Lat * 1e6 - g.LatOrigin) / g.CellSize));
            const int column = int(std::floor((mid.Lon * 1e6 - g.LonOrigin) / g.CellSize));
            if (row < 0 || row >= g.LatCells || column < 0 || column >= g.LonCells) {
                flush();
                continue;
            }
            // Pieces staying in one cell extend the same run, where p already stands as the
            // previous q. Only a new run has to store its start.
            if (run.empty() || column != runColumn || row != runRow) {
                flush();
                runColumn = column;
                runRow = row;
                run.push_back(p);
            }
            run.push_back(q);
        }
    }
    flush();
}

void VecTileWriter::AddPoint(int32_t code, GeoPoint point)
{
    const TileGeometry& g = geometry_;
    // Floor, unlike a plain cast, sends a point just south of the tile to row -1 instead of 0. A
    // cell owns its south and west edges, so a point on the tile's north edge is dropped, and
    // dropping it does not declare the group.
    const int row = int(std::floor((point.Lat * 1e6 - g.LatOrigin) / g.CellSize));
    const int column = int(std::floor((point.Lon * 1e6 - g.LonOrigin) / g.CellSize));
    if (row < 0 || row >= g.LatCells || column < 0 || column >= g.LonCells) return;
    AddRecord(code, column, row, {ToCell(column, row, point)});
}

std::vector<uint8_t> VecTileWriter::Bytes() const
{
    if (groups_.empty()) throw std::logic_error("a tile needs at least one group");
    const TileGeometry& g = geometry_;
    // Bytes 0..11 are never read: a mark for people looking at the file.
    static constexpr char mark[] = "TORVA VEC 1";
    std::vector<uint8_t> out;
    out.reserve(VecLayout::CodesAt + groups_.size() * (8 + VecLayout::DirectoryWords * 4));
    // The loop includes the terminating null, making 11 + 1 = 12 bytes, so the numbers start at
    // byte 12.
    for (char c : mark) out.push_back(static_cast<uint8_t>(c));
    PutInt32(out, g.LatOrigin);
    PutInt32(out, g.LonOrigin);
    PutInt32(out, 0);
    PutInt32(out, g.CellSize);
    PutInt32(out, g.LatCells);
    PutInt32(out, g.LonCells);
    PutInt32(out, g.PointUnit);
    PutInt32(out, static_cast<int32_t>(groups_.size()));
    out.resize(VecLayout::CodesAt, 0);
    for (const Group& group : groups_) PutInt32(out, group.Code);
    const size_t offsetsAt = out.size();
    out.resize(out.size() + groups_.size() * 4, 0);

    for (size_t gi = 0; gi < groups_.size(); ++gi) {
        const Group& group = groups_[gi];
        const size_t directoryAt = out.size();
        SetInt32(out, offsetsAt + gi * 4, Words(directoryAt));
        // Entries start at zero and stay so for cells the group does not have.
        out.resize(out.size() + VecLayout::DirectoryWords * 4, 0);
        for (const auto& [cell, content] : group.Cells) {
            const auto [column, row] = cell;
            // Entries run by column first: column 3, row 4 is entry 34.
            SetInt32(out, directoryAt + size_t(column * VecLayout::MaxCells + row) * 4, Words(out.size()));
            for (const std::vector<CellPoint>& record : content.Records) {
                PutUInt16(out, 0);
                // The cast cannot lose bits because AddRecord limits the count. Header and points
                // take 4 bytes each, so a two-point record is 12 bytes, or 3 words.
                PutUInt16(out, static_cast<uint16_t>(record.size()));
                for (const CellPoint& p : record) {
                    PutUInt16(out, p.dLat);
                    PutUInt16(out, p.dLon);
                }
            }
            PutUInt16(out, VecLayout::EndTag);
            PutUInt16(out, 0);
        }
    }
    return out;
}

void VecTileWriter::Save(const std::string& path) const
{
    // Built before the file is opened, since opening truncates it: a tile that cannot be encoded
    // leaves an existing file as it was.
    const std::vector<uint8_t> bytes = Bytes();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace torva::vectile
