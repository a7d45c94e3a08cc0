// The dBase table and the shapefile triple, read back by a small parser of their own.
#include <gtest/gtest.h>

#include <QDate>
#include <cstring>

#include "ExportTestWorld.h"
#include "export/uArraySpace.h"
#include "export/uSegmentFormat.h"
#include "export/uShapeFile.h"
#include "export/udBase.h"
#include "platform/RunError.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

using Bytes = std::vector<uint8_t>;
using test::CrLf;
using test::ReadBytes;
using test::WriteFile;

// Puts the low byte first, whatever the byte order of the machine. The bytes are widened to
// unsigned before the shift so that a high bit cannot reach the sign, and at() throws on a file
// that is too short instead of reading past its end.
int32_t Le32(const Bytes& b, size_t at)
{
    return static_cast<int32_t>(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                                uint32_t(b.at(at + 3)) << 24);
}
// The high byte comes first here. A shapefile mixes both orders: file code, lengths, offsets and
// record numbers are big-endian, while version, shape type, counts and coordinates are
// little-endian.
int32_t Be32(const Bytes& b, size_t at)
{
    return static_cast<int32_t>(uint32_t(b.at(at)) << 24 | uint32_t(b.at(at + 1)) << 16 |
                                uint32_t(b.at(at + 2)) << 8 | uint32_t(b.at(at + 3)));
}
// Starts at the highest byte, at + 7, and shifts down to the lowest, then copies the 64 bits into
// the double, so the result doesn't depend on the byte order of the machine.
double LeDouble(const Bytes& b, size_t at)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b.at(at + static_cast<size_t>(i));
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// Takes points as (lat, lon), the order of the segment lines; the shapes read back hold (lon,
// lat), so expected values in the tests appear swapped. The header's count is taken from the
// points and always fits them.
std::string Segment(int code, const std::vector<std::pair<double, double>>& points)
{
    std::vector<std::string> lines{SegmentHeaderLine(code, static_cast<int32_t>(points.size()))};
    for (auto [lat, lon] : points) lines.push_back(SegmentPointLine(lat, lon));
    return CrLf(lines);
}

// One shape read back: its type, box (PolyLine) and points as (lon, lat).
struct Shape {
    int32_t Type = 0;
    // Stays all zero for a point record, which stores no box.
    double Box[4] = {};
    std::vector<std::pair<double, double>> Points;
};

// Reads the ".shp" and ".shx" and checks that they agree with each other.
std::vector<Shape> ReadShapes(const Bytes& shp, const Bytes& shx)
{
    // Walks the records of the ".shp" from byte 100 and looks up the index entry of each by its
    // number. The checks don't stop the walk, but a read beyond the data throws from at().
    std::vector<Shape> shapes;
    EXPECT_EQ(Be32(shp, 0), 9994);
    EXPECT_EQ(Le32(shp, 28), 1000);
    // Lengths in both headers count 16-bit words and include the 100 header bytes, hence the
    // doubling.
    EXPECT_EQ(Be32(shp, 24) * 2, static_cast<int32_t>(shp.size()));
    EXPECT_EQ(Be32(shx, 24) * 2, static_cast<int32_t>(shx.size()));
    // The two headers may differ only in bytes 24 to 27, the file length, so the comparison leaves
    // these out.
    EXPECT_TRUE(std::equal(shp.begin(), shp.begin() + 24, shx.begin()));
    EXPECT_TRUE(std::equal(shp.begin() + 28, shp.begin() + 100, shx.begin() + 28));
    size_t at = 100;
    for (int32_t number = 1; at < shp.size(); ++number) {
        // Index entries are 8 bytes each, offset and length: record 1 has its entry at byte 100,
        // record 2 at 108.
        const size_t index = 100 + 8 * static_cast<size_t>(number - 1);
        EXPECT_EQ(Be32(shp, at), number);
        // Offsets count words from the start of the file, so the first record, at byte 100, is
        // entered as 50.
        EXPECT_EQ(Be32(shx, index), static_cast<int32_t>(at / 2));
        const int32_t words = Be32(shp, at + 4);
        EXPECT_EQ(Be32(shx, index + 4), words);
        Shape s;
        s.Type = Le32(shp, at + 8);
        if (s.Type == 1) {
            // The type takes 4 bytes and the two coordinates 16, together 20 bytes or 10 words.
            EXPECT_EQ(words, 10);
            s.Points.emplace_back(LeDouble(shp, at + 12), LeDouble(shp, at + 20));
        } else {
            // Any type other than 1 is read with the PolyLine layout: box at 12, number of parts
            // at 44, number of points at 48, start of the first part at 52, points from 56, all
            // counted from the record header.
            for (int i = 0; i < 4; ++i) s.Box[i] = LeDouble(shp, at + 12 + 8 * static_cast<size_t>(i));
            EXPECT_EQ(Le32(shp, at + 44), 1);
            const int32_t n = Le32(shp, at + 48);
            EXPECT_EQ(Le32(shp, at + 52), 0);
            // The fixed part is 4 + 32 + 4 + 4 + 4 = 48 bytes or 24 words, and each point adds 16
            // bytes or 8 words: 3 points give 48 words.
            EXPECT_EQ(words, 8 * n + 24);
            for (int32_t i = 0; i < n; ++i)
                s.Points.emplace_back(LeDouble(shp, at + 56 + 16 * static_cast<size_t>(i)),
                                      LeDouble(shp, at + 64 + 16 * static_cast<size_t>(i)));
        }
        shapes.push_back(s);
        // The length in a record leaves out the record's own 8-byte header. A line of 3 points at
        // byte 100 has 48 words, so the next record starts at 100 + 8 + 96 = 204.
        at += 8 + 2 * static_cast<size_t>(words);
    }
    // The last record has to end exactly at the end of the file; a wrong length would step past
    // it.
    EXPECT_EQ(at, shp.size());
    return shapes;
}

// The DEPTH values of a table.
std::vector<std::string> ReadDepths(const Bytes& dbf)
{
    std::vector<std::string> depths;
    const int32_t count = Le32(dbf, 4);
    // 65 bytes come before the records: 32 of table header, 32 for the one field and an end mark.
    // Each record has 6: a deletion flag and five characters.
    EXPECT_EQ(static_cast<int32_t>(dbf.size()), 65 + 6 * count);
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = 65 + 6 * static_cast<size_t>(i);
        EXPECT_EQ(dbf.at(at), ' ');
        // The flag is skipped and the padding kept, so 200 comes back as "  200".
        depths.emplace_back(dbf.begin() + static_cast<long>(at) + 1, dbf.begin() + static_cast<long>(at) + 6);
    }
    return depths;
}

TEST(dBase, HeaderAndRecords)
{
    test::ExportTestWorld world(-10, 50, 0, 60);
    const std::string name = world.Path("t.dbf");
    {
        tdBase table(name);
        table.WriteHeader();
        for (int16_t v : {200, 22224, -5}) table.AddRecord(v);
        table.Close();
    }
    const Bytes b = ReadBytes(name);
    // 65 bytes of header and 3 records of 6 make 83.
    ASSERT_EQ(b.size(), 83u);  // no end-of-file byte after the records
    const QDate today = QDate::currentDate();
    // Version 3, the date as year less 1900, month and day, then low byte first the record count 3
    // in four bytes, the header length 65 and the record length 6 in two each.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 12),
              (Bytes{3, uint8_t(today.year() - 1900), uint8_t(today.month()), uint8_t(today.day()), 3, 0, 0, 0, 65, 0,
                     6, 0}));
    EXPECT_TRUE(std::all_of(b.begin() + 12, b.begin() + 32, [](uint8_t c) { return c == 0; }));
    // The length 11 is given because the name is filled up with zeros, at which a plain C string
    // would end.
    EXPECT_EQ(std::string(b.begin() + 32, b.begin() + 43), std::string("DEPTH\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[43], 'N');
    EXPECT_EQ(b[48], 5);
    EXPECT_EQ(b[49], 0);
    EXPECT_EQ(b[64], 0x0D);
    // Each record starts with the blank deletion flag, followed by the number set to the right in
    // five places.
    EXPECT_EQ(std::string(b.begin() + 65, b.end()), "   200 22224    -5");
    EXPECT_NE(b.back(), 0x1A);
}

TEST(dBase, EmptyTableAndFieldType)
{
    test::ExportTestWorld world(-10, 50, 0, 60);
    {
        tdBase table(world.Path("e.dbf"));
        table.WriteHeader();
        table.Close();
    }
    const Bytes b = ReadBytes(world.Path("e.dbf"));
    EXPECT_EQ(b.size(), 65u);
    EXPECT_EQ(Le32(b, 4), 0);

    test::MessageRecorder rec;
    // A field type the table doesn't support is reported in a message before the exception, so the
    // recorder has to exist by now.
    EXPECT_THROW(tdBaseField("NAME", 'C'), EProgramEnd);
    EXPECT_EQ(rec.Texts, (std::vector<std::string>{"Unsupported (by OKAL) dBase FieldType"}));
}

struct ShapeWorld : test::ExportTestWorld {
    ShapeWorld(double West = -10, double South = 50, double East = 0, double North = 60)
        : ExportTestWorld(West, South, East, North)
    {
    }
    // Converts the segments into the triple of "bay.shp".
    std::vector<Shape> Convert(const std::string& segments, uint8_t type)
    {
        // Each call writes the same names, so a second conversion in one test replaces the triple
        // of the first.
        WriteFile(Path("bay.$$$"), segments);
        {
            // The inner block closes and destroys the writer before the files are read back.
            tShapeFile shapes(Path("bay.shp"), type);
            shapes.Write(Path("bay.$$$"));
            shapes.Close();
        }
        // The conversion uses up its input: the segment file is gone once the triple is complete.
        EXPECT_FALSE(test::Exists(Path("bay.$$$")));
        const Bytes shp = ReadBytes(Path("bay.shp"));
        EXPECT_EQ(Le32(shp, 32), type);
        return ReadShapes(shp, ReadBytes(Path("bay.shx")));
    }
};

TEST(ShapeFile, PolyLines)
{
    ShapeWorld world;
    const std::vector<Shape> shapes = world.Convert(
        Segment(200, {{51, -9}, {53, -8}, {52, -9.5}}) + Segment(0, {{55.5, -5.25}}), tShapeFile::PolyLineType);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].Type, 3);
    EXPECT_EQ(shapes[0].Points, (std::vector<std::pair<double, double>>{{-9, 51}, {-8, 53}, {-9.5, 52}}));
    // The box is west, south, east, north, taken over all points: the west edge comes from the
    // third point, the north edge from the second.
    EXPECT_EQ(std::vector<double>(shapes[0].Box, shapes[0].Box + 4), (std::vector<double>{-9.5, 51, -8, 53}));
    // One point: a box of no width and height.
    EXPECT_EQ(std::vector<double>(shapes[1].Box, shapes[1].Box + 4), (std::vector<double>{-5.25, 55.5, -5.25, 55.5}));

    const Bytes shp = ReadBytes(world.Path("bay.shp"));
    const Bytes shx = ReadBytes(world.Path("bay.shx"));
    // 3 points: 48 words; 1 point: 32 words; file 50 + 52 + 36 words; index 50 + 8.
    EXPECT_EQ(Be32(shp, 104), 48);
    // Each record adds 4 words for its own header: 48 + 4 = 52 and 32 + 4 = 36.
    EXPECT_EQ(Be32(shp, 24), 50 + 52 + 36);
    EXPECT_EQ(Be32(shx, 24), 58);
    EXPECT_EQ(Be32(shx, 100), 50);
    // The second record follows the first: 50 + 52 = 102 words.
    EXPECT_EQ(Be32(shx, 108), 102);
    // The header box holds the shapes written, in both headers.
    for (size_t i = 0; i < 4; ++i) {
        // This is the union of both shapes: west and south from the line, east and north from the
        // single point.
        EXPECT_EQ(LeDouble(shp, 36 + 8 * i), (std::vector<double>{-9.5, 51, -5.25, 55.5})[i]);
        EXPECT_EQ(LeDouble(shx, 36 + 8 * i), LeDouble(shp, 36 + 8 * i));
    }
    // The last four doubles of the header, the Z and M ranges, stay zero for these flat shapes.
    for (size_t at = 68; at < 100; at += 8) EXPECT_EQ(LeDouble(shp, at), 0);
    // The table has one row per shape, in the same order, holding the code from the segment
    // header.
    EXPECT_EQ(ReadDepths(ReadBytes(world.Path("bay.dbf"))), (std::vector<std::string>{"  200", "    0"}));
}

TEST(ShapeFile, Points)
{
    ShapeWorld world;
    // A segment of two soundings gives two point records.
    const std::vector<Shape> shapes =
        world.Convert(Segment(22224, {{51, -9}}) + Segment(22224, {{52, -8}, {53, -7}}), tShapeFile::PointType);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[2].Type, 1);
    EXPECT_EQ(shapes[2].Points, (std::vector<std::pair<double, double>>{{-7, 53}}));
    EXPECT_EQ(Be32(ReadBytes(world.Path("bay.shx")), 24), 50 + 4 * 3);
    // The table must keep step with the shapes, so the code of the second segment is written
    // twice, once for each of its points.
    EXPECT_EQ(ReadDepths(ReadBytes(world.Path("bay.dbf"))), (std::vector<std::string>(3, "22224")));
}

TEST(ShapeFile, EmptyAndAcrossTheDateLine)
{
    ShapeWorld world(170, -10, -170, 10);
    EXPECT_TRUE(world.Convert("", tShapeFile::PolyLineType).empty());
    const Bytes shp = ReadBytes(world.Path("bay.shp"));
    EXPECT_EQ(shp.size(), 100u);
    EXPECT_EQ(ReadBytes(world.Path("bay.shx")).size(), 100u);
    // The east edge is -170 + 360 = 190, which keeps it greater than the west edge at 170.
    EXPECT_EQ(ReadBytes(world.Path("bay.dbf")).size(), 65u);
    // No shapes: the header box is the area, east + 360 across the meridian.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(LeDouble(shp, 36 + 8 * i), (std::vector<double>{170, -10, 190, 10})[i]);

    // A line across 180 degrees, written on beyond it, and its box.
    const std::vector<Shape> shapes = world.Convert(Segment(200, {{1, 179.5}, {2, 180.5}}), tShapeFile::PolyLineType);
    ASSERT_EQ(shapes.size(), 1u);
    // The longitude 180.5 is kept and not turned into -179.5, which would stretch the box around
    // the globe.
    EXPECT_EQ(shapes[0].Points, (std::vector<std::pair<double, double>>{{179.5, 1}, {180.5, 2}}));
    const Bytes across = ReadBytes(world.Path("bay.shp"));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(LeDouble(across, 36 + 8 * i), (std::vector<double>{179.5, 1, 180.5, 2})[i]);
}

TEST(ShapeFile, NamesAndReplacing)
{
    ShapeWorld world;
    WriteFile(world.Path("bay.shx"), "old");
    WriteFile(world.Path("bay.$$$"), "");
    {
        tShapeFile shapes(world.Path("bay"), tShapeFile::PolyLineType);  // no extension: a dot is added
        shapes.Write(world.Path("bay.$$$"));
        shapes.Close();
    }
    for (const char* ext : {"shp", "shx", "dbf"}) EXPECT_TRUE(test::Exists(world.Path(std::string("bay.") + ext)));
    // The three bytes "old" have been replaced by a bare header of 100 bytes.
    EXPECT_EQ(ReadBytes(world.Path("bay.shx")).size(), 100u);
    EXPECT_EQ(SwapEndian(0x01020304), 0x04030201);
}

TEST(ShapeFile, FailuresLeaveNoFiles)
{
    ShapeWorld world;
    test::MessageRecorder rec;
    // Type 5 is neither of the two types used here; the constructor throws at once and shows no
    // message.
    EXPECT_THROW(tShapeFile(world.Path("bay.shp"), 5), ERunError);
    EXPECT_TRUE(rec.Texts.empty());

    // Longer than the array space: converted like any other segment.
    WriteFile(world.Path("long.$$$"), Segment(200, {{51, -9}, {52, -8}}) + Segment(200, {{51, -9}, {52, -8}, {53, -7}}));
    {
        // The first segment just fills the space of two points and the second, with three, exceeds
        // it. The index length below proves that both were written.
        const test::ScopedArraySpace space(2);
        tShapeFile shapes(world.Path("long.shp"), tShapeFile::PolyLineType);
        shapes.Write(world.Path("long.$$$"));
        shapes.Close();
    }
    EXPECT_TRUE(rec.Texts.empty());
    EXPECT_EQ(Be32(ReadBytes(world.Path("long.shx")), 24), 50 + 4 * 2);

    // A damaged segment file half-way: the old triple stays whole, no part file is
    // left.
    for (const char* ext : {"shp", "shx", "dbf"}) WriteFile(world.Path(std::string("bay.") + ext), ext);
    // The first segment is whole and the second promises two points but has one, so the error
    // comes after a shape has already been read.
    WriteFile(world.Path("bay.$$$"), Segment(200, {{51, -9}, {52, -8}}) + ">   200     2     \r\n 51.0000   -9.0000\r\n");
    {
        // Close isn't reached after the failure; leaving the block destroys the writer, and only
        // then are the files checked.
        tShapeFile shapes(world.Path("bay.shp"), tShapeFile::PolyLineType);
        EXPECT_THROW(shapes.Write(world.Path("bay.$$$")), EInOutError);
    }
    for (const char* ext : {"shp", "shx", "dbf"}) EXPECT_EQ(test::ReadFile(world.Path(std::string("bay.") + ext)), ext);
    for (const auto& entry : std::filesystem::directory_iterator(world.Path("")))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();

    // A folder that does not exist: the three messages, then the first write fails.
    rec.Texts.clear();
    EXPECT_THROW(tShapeFile(world.Path("none/bay.shp"), tShapeFile::PointType), EInOutError);
    EXPECT_EQ(rec.Texts, (std::vector<std::string>{world.Path("none/bay.shp") + " is an invalid filename"}));
}

} // namespace
} // namespace torva
