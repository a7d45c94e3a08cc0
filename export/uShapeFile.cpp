/*
 * Converts a segment file into the three files of a shapefile set, kept in step record by record.
 * The tShapeFile constructor writes provisional headers, Write turns segments into shapes, and
 * Close fills in the lengths and the box, which are known only then; the calls must come in that
 * order. AddRecord is the one place where a shape enters the set: it writes the index entry, the
 * shape record and the table row together. Offset and RecordNumber carry the state between
 * records, and Close derives both file lengths from them.
 */
#include "export/uShapeFile.h"

#include <vector>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "export/uSegmentConversion.h"
#include "export/uSegmentFormat.h"
#include "export/udBase.h"
#include "platform/Checked.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

tShapeFile* ShapeFileObj = nullptr;

namespace {

constexpr int HeaderBytes = 100;
constexpr int32_t FileCode = 9994;
constexpr int32_t Version = 1000;

// The name without its extension but with its dot.
std::string BaseName(const std::string& FileName)
{
    const size_t slash = FileName.find_last_of("\\/:");
    const size_t dot = FileName.rfind('.');
    // A dot before the last separator belongs to a folder: "a.b/chart" becomes "a.b/chart.", while
    // "out.shp" becomes "out.".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return FileName + ".";
    return FileName.substr(0, dot + 1);
}

} // namespace

int32_t SwapEndian(int32_t Value)
{
    // The shifts work on an unsigned value, since a negative one would drag its sign bits in from
    // the left. 0x0000270A becomes 0x0A270000.
    const auto v = static_cast<uint32_t>(Value);
    return static_cast<int32_t>((v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24));
}

std::array<std::string, 3> ShapeFileSetNames(const std::string& FileName)
{
    const std::string base = BaseName(FileName);
    return {base + "shp", base + "shx", base + "dbf"};
}

// ---- tShapeFileHdr ----

tShapeFileHdr::tShapeFileHdr(const std::string& FileName) : Bytes(HeaderBytes, 0), File(FileName)
{
    Trace("tShapeFileHdr.Create");
    if (!File.IsOpen()) ShowMessage(FileName + " is an invalid filename");
}

tShapeFileHdr::~tShapeFileHdr()
{
    Trace("tShapeFileHdr.Destroy");
}

void tShapeFileHdr::PutBigEndianInt(uint8_t Offset, int32_t Value)
{
    PutBigEndian32(Bytes, Offset, Value);
}

void tShapeFileHdr::PutInt(uint8_t Offset, int32_t Value)
{
    PutLittleEndian32(Bytes, Offset, Value);
}

void tShapeFileHdr::PutDouble(uint8_t Offset, double Value)
{
    PutLittleEndianDouble(Bytes, Offset, Value);
}

void tShapeFileHdr::WriteHeader()
{
    File.WriteAt(0, Bytes);
}

// ---- tShapeFile ----

tShapeFile::tShapeFile(const std::string& Name, uint8_t Type) : FileName(Name), ShapeType(Type)
{
    Trace("tShapeFile.Create");
    // The type is checked before any file is created, so a wrong one leaves nothing behind.
    if (Type != PointType && Type != PolyLineType)
        throw ERunError("Unknown ShapeFile Type : " + std::to_string(Type));
    const std::array<std::string, 3> names = ShapeFileSetNames(Name);

    shp_ = std::make_unique<tShapeFileHdr>(names[0]);
    shp_->PutBigEndianInt(0, FileCode);
    // Bytes 4 to 23 are unused fields that must be zero; the file length at 24 follows in Close.
    for (uint8_t at = 4; at <= 20; at += 4) shp_->PutBigEndianInt(at, 0);
    // The format mixes byte orders: file code and length are big-endian, while version, shape type
    // and box are little-endian.
    shp_->PutInt(28, Version);
    shp_->PutInt(32, Type);
    // Eight doubles fill bytes 36 to 99; Close sets the first four, and the Z and M ranges stay 0
    // for these flat shapes.
    for (uint8_t at = 36; at <= 92; at += 8) shp_->PutDouble(at, 0);  // the box comes with Close
    shp_->WriteHeader();

    shx_ = std::make_unique<tShapeFileHdr>(names[1]);
    // The index has the same header as the shapes file; in the end only the length field differs.
    shx_->Bytes = shp_->Bytes;
    shx_->WriteHeader();

    dbf_ = std::make_unique<tdBase>(names[2]);
    dbf_->WriteHeader();
}

tShapeFile::~tShapeFile()
{
    Trace("tShapeFile.Destroy");
}

void tShapeFile::AddRecord(int16_t Code, const tBytes& Content)
{
    // Lengths count 16-bit words and leave out the record's own 8-byte header: a Point of 20 bytes
    // has length 10.
    const auto length = static_cast<int32_t>(Content.size() / 2);
    tBytes index;
    // The index entry needs the position where this record starts, so it is built before Offset
    // moves on.
    AppendBigEndian32(index, Offset);
    AppendBigEndian32(index, length);
    shx_->File.Write(index);

    // Record numbers start at 1, hence the increment before use.
    RecordNumber = CheckedAdd(RecordNumber, 1);
    tBytes record;
    AppendBigEndian32(record, RecordNumber);
    AppendBigEndian32(record, length);
    record.insert(record.end(), Content.begin(), Content.end());
    shp_->File.Write(record);

    // The 4 is the record header in words. The first Point lies at 50, the second at 50 + 10 + 4 =
    // 64.
    Offset = CheckedAdd(Offset, CheckedAdd(length, 4));
    dbf_->AddRecord(Code);
}

void tShapeFile::Write(const std::string& SegmentFileName)
{
    RecordNumber = 0;
    // The 100-byte file header takes 50 words. The counters restart here while the files and box_
    // keep their contents, so one object converts one segment file.
    Offset = 50;
    if (!SegmentFileEmpty(SegmentFileName)) {
        tTextReader in(SegmentFileName);
        RecordNumber = 0;
        Offset = 50;
        std::vector<double> lat, lon;
        while (!in.Eof()) {
            int32_t code = 0;
            ReadSegmentForConversion(in, code, lat, lon);
            const auto depth = Narrow<int16_t>(code);
            const auto n = static_cast<int32_t>(lat.size());
            box_.Add(lat, lon);

            if (ShapeType == PointType) {
                // One Point record per point: a segment of several points (soundings
                // of one record) loses none of them.
                for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
                    tBytes content;
                    AppendLittleEndian32(content, PointType);
                    // X comes first in a shape, so longitude precedes latitude, the reverse of the
                    // segment lines.
                    AppendLittleEndianDouble(content, lon[i]);
                    AppendLittleEndianDouble(content, lat[i]);
                    AddRecord(depth, content);
                }
                continue;
            }
            if (n == 0) continue;  // a PolyLine needs at least one point
            double xMin = lon[0], xMax = lon[0], yMin = lat[0], yMax = lat[0];
            // Both limits start at the first point, so a value above the maximum cannot also be
            // below the minimum and else is enough.
            for (size_t i = 1; i < static_cast<size_t>(n); ++i) {
                if (lon[i] > xMax) xMax = lon[i];
                else if (lon[i] < xMin) xMin = lon[i];
                if (lat[i] > yMax) yMax = lat[i];
                else if (lat[i] < yMin) yMin = lat[i];
            }
            tBytes content;
            // The fixed part is 4 + 32 + 3 * 4 = 48 bytes, and each point adds 16: two points make
            // 80 bytes, a length of 40 words.
            content.reserve(48 + 16 * static_cast<size_t>(n));
            AppendLittleEndian32(content, PolyLineType);
            for (double v : {xMin, yMin, xMax, yMax}) AppendLittleEndianDouble(content, v);
            AppendLittleEndian32(content, 1);  // NumParts
            AppendLittleEndian32(content, n);  // NumPoints
            AppendLittleEndian32(content, 0);  // Parts[0]
            for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
                AppendLittleEndianDouble(content, lon[i]);
                AppendLittleEndianDouble(content, lat[i]);
            }
            AddRecord(depth, content);
        }
    }
    // The reader's block has ended, so the file is closed by now; Windows would refuse to delete
    // it while open. An exception above leaves the segment file in place.
    DeleteConvertedSegmentFile(SegmentFileName);
}

void tShapeFile::Close()
{
    const tBoundingBox header = HeaderBox(box_);
    const double box[4] = {header.West(), header.South(), header.East(), header.North()};
    for (uint8_t i = 0; i < 4; ++i) {
        shp_->PutDouble(static_cast<uint8_t>(36 + 8 * i), box[i]);
        shx_->PutDouble(static_cast<uint8_t>(36 + 8 * i), box[i]);
    }
    // After the last record Offset points just past it, which is the length of the whole file in
    // words; without records it is 50.
    shp_->PutBigEndianInt(24, Offset);
    shp_->WriteHeader();
    // An index entry is 8 bytes, or 4 words, so three records give 50 + 12 = 62.
    shx_->PutBigEndianInt(24, CheckedAdd(50, CheckedMul(4, RecordNumber)));
    shx_->WriteHeader();
    // All three are complete before any appears under its name.
    shp_->File.Finish();
    shx_->File.Finish();
    dbf_->Finish();
    shp_->File.Commit();
    shx_->File.Commit();
    dbf_->Commit();
}

} // namespace torva
