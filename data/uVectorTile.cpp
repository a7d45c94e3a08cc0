/*
 * Loads a tile into memory and checks its structure from the outside in: header, group table, cell
 * directories, then record lists. Each stage relies on the bounds proved by the one before, so
 * their order matters. The first failure ends the check and its text is passed up unchanged. Word
 * offsets are widened to 64 bits before they are multiplied by 4, as a large one would overflow 32
 * bits.
 */
#include "data/uVectorTile.h"

#include <iterator>

#include "platform/InputFile.h"

namespace torva {

std::unique_ptr<tVectorStream> tVectorStream::FromFile(const std::string& path)
{
    std::string bytes;
    std::string reason;
    // The reason is dropped here; the caller learns only that there is no tile.
    if (!ReadInputFile(path, bytes, reason)) return nullptr;
    return std::make_unique<tVectorStream>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

namespace {

// Walks one record list from word offset `entry`. Positions already walked (marked in
// `seen`, one flag per word) were checked by an earlier walk that ended soundly, so
// the walk stops there: every word is walked at most once per tile.
std::string CheckRecordList(tVectorStream& s, int32_t entry, std::vector<uint8_t>& seen)
{
    if (entry < 0) return "negative cell offset";
    int64_t pos = int64_t{entry} * 4;
    if (pos >= s.Size()) return "cell offset beyond the end of the file";
    std::vector<int64_t> walked;
    for (;;) {
        const size_t word = static_cast<size_t>(pos / 4);
        // Cells may share a list or join one midway; the rest of it is then known to be sound.
        if (word < seen.size() && seen[word]) break;
        walked.push_back(pos);
        s.Seek(pos);
        if (!s.Has(2)) return "record list runs past the end of the file";
        const uint16_t tag = s.ReadUInt16();
        // Tested before the count is read, because an end tag may be the last two bytes of the
        // file.
        if (tag == VecLayout::EndTag) break;
        if (!s.Has(2)) return "record header runs past the end of the file";
        const uint16_t count = s.ReadUInt16();
        if (count > VecLayout::MaxPoints) return "record of more than 65534 points";
        if (!s.Has(int64_t{count} * 4)) return "record runs past the end of the file";
        // Moves on by whole words, at least one, so the walk stays aligned and must end: 3 points
        // take 4 + 12 = 16 bytes.
        pos += 4 + int64_t{count} * 4;
    }
    // Marked only once the end was reached, so a mark always stands for a list that ends properly.
    for (int64_t p : walked) seen[static_cast<size_t>(p / 4)] = 1;
    return {};
}

std::string CheckTile(tVectorStream& s)
{
    // The eight header integers end at byte 44, so after this test none of their reads can fail.
    if (s.Size() < VecLayout::CodesAt) return "header shorter than 80 bytes";
    s.Seek(VecLayout::LatOriginAt);
    s.ReadInt32();  // LatOrigin
    s.ReadInt32();  // LonOrigin
    s.ReadInt32();  // not used
    const int32_t cellSize = s.ReadInt32();
    const int32_t latCells = s.ReadInt32();
    const int32_t lonCells = s.ReadInt32();
    s.ReadInt32();  // PointUnit
    const int32_t groups = s.ReadInt32();
    if (groups < 1 || groups > VecLayout::MaxGroups) return "group count outside 1..184";
    if (latCells < 1 || latCells > VecLayout::MaxCells || lonCells < 1 ||
        lonCells > VecLayout::MaxCells)
        return "cell count outside 1..10";
    if (cellSize <= 0) return "cell size not above 0";
    if (s.Size() < VecLayout::CodesAt + int64_t{groups} * 8) return "group table past the end of the file";

    // One flag per word, rounded up: 81 bytes need 21 flags.
    std::vector<uint8_t> seen(static_cast<size_t>((s.Size() + 3) / 4), 0);
    // Skips the codes: with 3 groups the offsets start at 80 + 12 = 92.
    s.Seek(VecLayout::CodesAt + int64_t{groups} * 4);
    std::vector<int32_t> offsets(static_cast<size_t>(groups));
    for (int32_t& offset : offsets) offset = s.ReadInt32();
    for (int32_t offset : offsets) {
        if (offset < 0) return "negative group offset";
        const int64_t at = int64_t{offset} * 4;
        // All 101 words must be present, although only the 100 cell entries are read.
        if (at + int64_t{VecLayout::DirectoryWords} * 4 > s.Size())
            return "cell directory past the end of the file";
        for (int cell = 0; cell < VecLayout::MaxCells * VecLayout::MaxCells; ++cell) {
            // The record walk moves the read position, so each entry is sought afresh.
            s.Seek(at + int64_t{cell} * 4);
            const int32_t entry = s.ReadInt32();
            // Zero marks a cell without records.
            if (entry == 0) continue;
            if (std::string why = CheckRecordList(s, entry, seen); !why.empty()) return why;
        }
    }
    return {};
}

}  // namespace

std::string CheckVectorTile(tVectorStream& s)
{
    const int64_t position = s.Position();
    std::string why = CheckTile(s);
    s.Seek(position);
    return why;
}

}  // namespace torva
