/*
 * Reads one vector tile at a time, from its header down to the cell that holds the wanted records.
 * OpenTile or UseTile supplies a checked stream, and ReadHeader must follow, since the cell
 * ranges, the grid and the group directories are worked out from its values. ReadCellDirectory
 * then loads the offsets of one group, and SeekCell places the stream on a cell's records. All
 * steps share the members of the reader and the single stream position, so a seek by one step
 * moves the others too.
 */
#include "data/uVector.h"

#include <algorithm>
#include <filesystem>

#include "core/uDebug.h"
#include "data/uDamagedTiles.h"
#include "platform/Checked.h"
#include "platform/InputFile.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

namespace torva {

tPlotVectorClass* PlotVectorObj = nullptr;
tSpecialSetSeen SpecialSetSeen;

// Code 22222 is slot 0 and 22224 slot 2; other codes throw instead of reaching outside the array.
// The reference lets callers both test and set a mark.
uint8_t& tSpecialSetSeen::operator[](int32_t code)
{
    if (code < First || code > Last) throw ERangeError();
    return seen_[static_cast<size_t>(code - First)];
}

tPlotVectorFile::tPlotVectorFile() = default;
tPlotVectorFile::~tPlotVectorFile() = default;
tPlotVectorClass::tPlotVectorClass()
{
    Trace("tPlotVectorClass.Create");
}

tPlotVectorClass::~tPlotVectorClass()
{
    Trace("tPlotVectorClass.Destroy");
}

bool tPlotVectorFile::OpenTile(const std::string& Path, int32_t LonTile, bool Special,
                               const std::string& notFoundText)
{
    // The previous tile is freed first, so every early return leaves the reader without a stream.
    Stream.reset();
    FileName = Path;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(Path, ec)) return false;
    // Something else than a file (a named pipe, a device) is left out like a damaged
    // tile: one message for the drawing, however many there are.
    if (const std::string kind = NotAFile(Path); !kind.empty()) {
        NoteDamagedTile(Path, NotAFileReason(kind));
        return false;
    }
    std::unique_ptr<tVectorStream> stream = tVectorStream::FromFile(Path);
    if (!stream) {
        MessageDlg(notFoundText + Path, TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    return UseTile(std::move(stream), Path, LonTile, Special);
}

// Takes ownership of the stream, which must not be null because the check dereferences it. A tile
// that fails the check is freed and noted.
bool tPlotVectorFile::UseTile(std::unique_ptr<tVectorStream> stream, const std::string& Name,
                              int32_t LonTile, bool Special)
{
    FileName = Name;
    Stream = std::move(stream);
    SetIsSpecial(Special ? 1 : 0);
    LonShift = LonShiftFor(LonTile);
    if (const std::string why = CheckVectorTile(*Stream); !why.empty()) {
        Stream.reset();
        NoteDamagedTile(Name, why);
        return false;
    }
    return true;
}

void tPlotVectorFile::CloseTile()
{
    Stream.reset();
}

void tPlotVectorFile::ReadHeader()
{
    // The fields are read one after another from this position, so the order of these reads is the
    // file layout.
    Stream->Seek(VecLayout::LatOriginAt);
    LatOrigin = Stream->ReadInt32();
    LonOrigin = Stream->ReadInt32();
    HeaderWord20 = Stream->ReadInt32();
    CellSize = Stream->ReadInt32();
    LatCells = Stream->ReadInt32();
    LonCells = Stream->ReadInt32();
    // The stored step is in millionths of a degree: 100 becomes 0.0001 degrees.
    PointUnit = Stream->ReadInt32() / 1000000.0;
    GroupCount = Stream->ReadInt32();
    // The count is checked before the loops because both arrays hold MaxGroups entries.
    if (GroupCount < 1 || GroupCount > VecLayout::MaxGroups) throw ERangeError();
    Stream->Seek(VecLayout::CodesAt);
    for (int32_t g = 0; g < GroupCount; ++g) Codes[static_cast<size_t>(g)] = Stream->ReadInt32();
    for (int32_t g = 0; g < GroupCount; ++g) GroupOffsets[static_cast<size_t>(g)] = Stream->ReadInt32();
}

namespace {

// (value - origin) div size, toward zero, clamped to 0..cells - 1; one less first
// when `exclusive` and the difference is an exact multiple (an upper bound on a cell
// edge does not take the cell beyond it).
int32_t CellIndex(double degrees, int64_t origin, int32_t size, int32_t cells, bool exclusive)
{
    const int64_t difference = Round64(degrees * 1000000.0) - origin;
    int64_t index = difference / size;
    // With origin 9000000 and size 250000, 10 degrees lies 1000000 from the origin and gives index
    // 4. As an upper bound it gives 3, since cell 4 only begins there.
    if (exclusive && difference % size == 0) --index;
    return static_cast<int32_t>(std::clamp<int64_t>(index, 0, cells - 1));
}

}  // namespace

void tPlotVectorFile::SetCellRange(double South, double West, double North, double East)
{
    // A zero size would divide by zero, and a cell count below 1 would give the clamp an upper
    // limit below its lower one.
    if (CellSize <= 0 || LatCells < 1 || LonCells < 1) throw ERangeError();
    const int64_t lonOrigin = int64_t{LonOrigin} + LonShift;
    LatCellLo = CellIndex(South, LatOrigin, CellSize, LatCells, false);
    LatCellHi = CellIndex(North, LatOrigin, CellSize, LatCells, true);
    LonCellLo = CellIndex(West, lonOrigin, CellSize, LonCells, false);
    LonCellHi = CellIndex(East, lonOrigin, CellSize, LonCells, true);
}

// There is one more edge than there are cells, so a count equal to MaxGroups is already too large.
// The longitudes use LonShift, which UseTile sets, so the tile must be in place first.
void tPlotVectorFile::MakeCellGrid()
{
    if (LatCells < 0 || LatCells >= VecLayout::MaxGroups || LonCells < 0 || LonCells >= VecLayout::MaxGroups)
        throw ERangeError();
    for (int32_t j = 0; j <= LatCells; ++j)
        LatEdges[static_cast<size_t>(j)] = double(int64_t{LatOrigin} + int64_t{j} * CellSize) / 1000000.0;
    for (int32_t i = 0; i <= LonCells; ++i)
        LonEdges[static_cast<size_t>(i)] =
            double(int64_t{LonOrigin} + LonShift + int64_t{i} * CellSize) / 1000000.0;
}

void tPlotVectorFile::ReadCellDirectory(int32_t Group)
{
    if (Group < 0 || Group >= GroupCount) throw ERangeError();
    // Offsets count 32-bit words, hence the factor 4: word 300 is byte 1200. The whole directory
    // is stored column by column and replaces that of the previous group.
    Stream->Seek(int64_t{GroupOffsets[static_cast<size_t>(Group)]} * 4);
    for (auto& column : CellOffsets)
        for (int32_t& entry : column) entry = Stream->ReadInt32();
    Stream->ReadInt32();  // the word after the directory is not used
}

bool tPlotVectorFile::SeekCell(int32_t Column, int32_t Row)
{
    if (Column < 0 || Column >= VecLayout::MaxCells || Row < 0 || Row >= VecLayout::MaxCells)
        throw ERangeError();
    const int32_t entry = CellOffsets[Column][Row];
    // Entry 0 marks a cell without records; the stream is not moved. Otherwise ReadRecordHeader
    // can follow directly.
    if (entry == 0) return false;
    Stream->Seek(int64_t{entry} * 4);
    return true;
}

std::string tPlotVectorFile::TileName(int32_t LonTile, int32_t LatTile)
{
    return VectorTileName(LonTile, LatTile);
}

// Indexes outside -18..17 lie beyond the 180th meridian. At index 18 an edge stored as -175
// degrees is placed at 185, so it continues eastward.
int32_t tPlotVectorFile::LonShiftFor(int32_t LonTile)
{
    if (LonTile < -18) return -360000000;
    if (LonTile > 17) return 360000000;
    return 0;
}

std::string tPlotVectorFile::TilePath(const std::string& Directory, int32_t LonTile, int32_t LatTile)
{
    std::string path = Directory;
    // An empty directory gets no separator, which would turn the bare name into a path from the
    // root. NativePath comes last because the join may have added a backslash.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return NativePath(path + TileName(LonTile, LatTile) + ".VEC");
}

}  // namespace torva
