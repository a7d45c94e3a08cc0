#pragma once
// The ".VEC" tile file: its layout, the bytes of one tile held in memory (read with
// one buffered read) and the check that every header value, offset and record lies
// inside the file before anything else reads it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RunError.h"

namespace torva {

// Layout of a tile (all integers little-endian; offsets in 4-byte words).
namespace VecLayout {
constexpr int64_t LatOriginAt = 12;   // then LonOrigin, unused word, CellSize, LatCells,
                                      // LonCells, PointUnit, GroupCount
constexpr int64_t CodesAt = 80;       // GroupCount codes, then GroupCount group offsets
constexpr int32_t MaxGroups = 184;
constexpr int32_t MaxCells = 10;
constexpr int32_t DirectoryWords = 101;  // 100 cell entries and one word never used
constexpr uint16_t EndTag = 0xFFFF;
constexpr uint16_t MaxPoints = 65534;
}  // namespace VecLayout

// The file name of a tile without directory and extension: the decimal texts of
// 10 x LonTile + 180 and 10 x LatTile + 90 joined by "_"; a longitude index below -18
// has 36 added, one above 17 has 36 subtracted ("170_140" for (-1, 5)).
inline std::string VectorTileName(int32_t LonTile, int32_t LatTile)
{
    if (LonTile < -18) LonTile += 36;
    if (LonTile > 17) LonTile -= 36;
    return std::to_string(10 * LonTile + 180) + "_" + std::to_string(10 * LatTile + 90);
}

// A read past the end of a tile's bytes.
class EVectorRead : public EInOutError {
public:
    EVectorRead() : EInOutError(100, "Stream read error") {}
};

// The bytes of one tile with a read position. Reads are bounds-checked: a read past
// the end raises EVectorRead and never touches memory outside the bytes.
class tVectorStream {
public:
    explicit tVectorStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Reads the whole file (ReadInputFile); nullptr when it cannot be opened, is no
    // regular file or cannot be read.
    static std::unique_ptr<tVectorStream> FromFile(const std::string& path);

    int64_t Size() const { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const { return pos_; }
    void Seek(int64_t position)
    {
        if (position < 0 || position > Size()) throw EVectorRead();
        pos_ = position;
    }
    // Whether `count` more bytes can be read from the current position.
    bool Has(int64_t count) const { return count >= 0 && count <= Size() - pos_; }

    uint16_t ReadUInt16()
    {
        if (!Has(2)) throw EVectorRead();
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += 2;
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    int32_t ReadInt32()
    {
        if (!Has(4)) throw EVectorRead();
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += 4;
        return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                    (static_cast<uint32_t>(p[2]) << 16) |
                                    (static_cast<uint32_t>(p[3]) << 24));
    }

private:
    std::vector<uint8_t> bytes_;
    int64_t pos_ = 0;
};

// Checks a tile before use: group count 1..184, cells 1..10 each way, cell size above
// 0, every group directory and every cell's record list inside the file, each list
// ended by the end tag, no record of more than 65534 points. Returns an empty string
// for a sound tile, else what is wrong. Runs in time proportional to the file size;
// leaves the read position where it was.
std::string CheckVectorTile(tVectorStream& tile);

}  // namespace torva
