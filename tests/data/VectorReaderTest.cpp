// The tile reader on tiles made by the project's own tile writer.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>

#include "data/uVector.h"
#include "support/MessageRecorder.h"
#include "vectile/VecTileWriter.h"

namespace torva {
namespace {

using vectile::CellPoint;
using vectile::GeoPoint;
using vectile::VecTileWriter;

// The tile reaches the reader straight from memory, with no file on disk. UseTile takes over the
// unique_ptr, so a second reader needs a stream of its own.
std::unique_ptr<tVectorStream> StreamOf(const VecTileWriter& w)
{
    return std::make_unique<tVectorStream>(w.Bytes());
}

TEST(VectorReader, TileNames)
{
    // Indices count steps of ten degrees from 0 E and the equator, and the name shifts them to
    // start at zero: longitude -1 gives (-1 + 18) * 10 = 170, latitude 5 gives (5 + 9) * 10 = 140.
    // Longitude wraps round the globe, so 18 has the name of -18 and -19 that of 17.
    struct Case {
        int lon, lat;
        const char* name;
    } cases[] = {{-1, 5, "170_140"}, {-18, -9, "0_0"}, {17, 8, "350_170"},
                 {18, 0, "0_90"},    {-19, 0, "350_90"}, {0, -1, "180_80"}};
    for (const Case& c : cases) EXPECT_EQ(tPlotVectorFile::TileName(c.lon, c.lat), c.name) << c.lon;
    std::string name;
    tPlotVectorFile::TileName(-1, 5, name);
    EXPECT_EQ(name, "170_140");
    // Shifts are in millionths of a degree: a wrapped index needs a full turn added to or taken
    // from the longitudes in its file. Index 17 is the last one eastward without a shift.
    EXPECT_EQ(tPlotVectorFile::LonShiftFor(18), 360000000);
    EXPECT_EQ(tPlotVectorFile::LonShiftFor(-19), -360000000);
    EXPECT_EQ(tPlotVectorFile::LonShiftFor(17), 0);
    EXPECT_EQ(tPlotVectorFile::TilePath("/a/Qel_Con", -1, 5), "/a/Qel_Con/170_140.VEC");
}

TEST(VectorReader, CellRangeEdges)
{
    tPlotVectorClass r;
    // Set by hand in place of ReadHeader and in millionths of a degree: a tile of 30..40 N, 10..20
    // E with cells one degree wide.
    r.LatOrigin = 30000000;
    r.LonOrigin = 10000000;
    r.CellSize = 1000000;
    r.LatCells = r.LonCells = 10;
    // An upper bound exactly on a cell edge belongs to the cell before it: north 35 is (35 - 30) /
    // 1 = 5 and gives row 4, while 35.5 gives row 5. A box wholly outside the tile still yields
    // the nearest cell, as 45..50 N gives 9..9, so the range itself does not tell that nothing
    // overlaps.
    struct Case {
        double south, north, west, east;
        int latLo, latHi, lonLo, lonHi;
    } cases[] = {
        {29, 40, 10, 20, 0, 9, 0, 9},      // north on the tile edge: not the row above
        {29, 35, 5, 25, 0, 4, 0, 9},       // north on a cell edge
        {32.2, 35.5, 12.5, 13, 2, 5, 2, 2},
        {45, 50, 30, 40, 9, 9, 9, 9},      // clamped
    };
    for (const Case& c : cases) {
        // The arguments go south, west, north, east, unlike the order of the fields in Case.
        r.SetCellRange(c.south, c.west, c.north, c.east);
        EXPECT_EQ(r.LatCellLo, c.latLo) << c.south;
        EXPECT_EQ(r.LatCellHi, c.latHi) << c.north;
        EXPECT_EQ(r.LonCellLo, c.lonLo) << c.west;
        EXPECT_EQ(r.LonCellHi, c.lonHi) << c.east;
    }
}

TEST(VectorReader, ShiftedTileAcrossTheDateLine)
{
    // The tile of index 18 is the file of index -18, drawn 360 degrees further east.
    VecTileWriter w = VecTileWriter::ForTile(-18, 0);
    w.AddLine(200, {{0.5, -179.5}, {0.5, -175.5}});
    tPlotVectorClass r;
    ASSERT_TRUE(r.UseTile(StreamOf(w), "0_90.VEC", 18, false));
    EXPECT_EQ(r.LonShift, 360000000);
    r.ReadHeader();
    r.MakeCellGrid();
    // Ten cells have eleven edges, so index 10 is the far side of the last cell. The edges already
    // include the shift: -180 + 360 = 180.
    EXPECT_DOUBLE_EQ(r.LonEdges[0], 180.0);
    EXPECT_DOUBLE_EQ(r.LonEdges[10], 190.0);
    r.SetCellRange(-10, 170, 10, 190);  // 170 E .. 170 W
    EXPECT_EQ(r.LonCellLo, 0);
    EXPECT_EQ(r.LonCellHi, 9);
    // The order matters: the directory of a group must be read before one of its cells is sought,
    // and a record's header before its points, since each read goes on where the last one stopped.
    r.ReadCellDirectory(0);
    ASSERT_TRUE(r.SeekCell(0, 0));
    uint16_t count = 0;
    ASSERT_TRUE(r.ReadRecordHeader(count));
    EXPECT_EQ(count, 2);  // the line is cut at the cell edge 179 W = 181
    double lat, lon;
    r.ReadPoint(0, 0, lat, lon);
    EXPECT_NEAR(lon, 180.5, 1e-9);
    r.ReadPoint(0, 0, lat, lon);
    EXPECT_NEAR(lon, 181.0, 1e-9);
}

TEST(VectorReader, RoundTripOfLinesPointsAndEmptyRecords)
{
    VecTileWriter w = VecTileWriter::ForTile(-1, 5);
    // All three points lie within one cell, so the writer has no edge to cut the line at and it
    // comes back as a single record.
    w.AddLine(1000, {{55.25, -5.75}, {55.5, -5.5}, {55.75, -5.25}});
    w.AddPoint(22224, {51.125, -9.875});
    w.AddRecord(1000, 3, 3, {});  // a record of no points
    w.AddRecord(1000, 3, 3, {CellPoint{100, 200}, CellPoint{300, 400}});
    w.AddEmptyCell(3000, 9, 9);
    tPlotVectorClass r;
    ASSERT_TRUE(r.UseTile(StreamOf(w), "170_140.VEC", -1, false));
    r.ReadHeader();
    r.MakeCellGrid();
    // Five additions make three groups: the records of code 1000 share one, and the groups keep
    // the order in which their codes were first added, not a numeric one.
    ASSERT_EQ(r.GroupCount, 3);
    EXPECT_EQ(r.Codes[0], 1000);
    EXPECT_EQ(r.Codes[1], 22224);
    EXPECT_EQ(r.Codes[2], 3000);
    // A cell of one degree is divided into 50000 steps, which fit the 16 bits of a stored
    // coordinate; 0.25 degrees are 12500 steps.
    EXPECT_DOUBLE_EQ(r.PointUnit, 0.00002);
    EXPECT_DOUBLE_EQ(r.LatEdges[0], 50.0);
    EXPECT_DOUBLE_EQ(r.LonEdges[0], -10.0);

    r.ReadCellDirectory(0);
    // The longitude cell comes first, then the latitude cell: 6 W is (-6 + 10) = 4 and 55 N is (55
    // - 50) = 5. ReadPoint needs the same pair, because stored points count from the cell's
    // corner.
    ASSERT_TRUE(r.SeekCell(4, 5));  // 55..56 N, 6..5 W
    uint16_t count = 0;
    ASSERT_TRUE(r.ReadRecordHeader(count));
    ASSERT_EQ(count, 3);
    const double expected[3][2] = {{55.25, -5.75}, {55.5, -5.5}, {55.75, -5.25}};
    for (const auto& e : expected) {
        double lat, lon;
        r.ReadPoint(4, 5, lat, lon);
        EXPECT_NEAR(lat, e[0], 1e-9);
        EXPECT_NEAR(lon, e[1], 1e-9);
    }
    // False here means the end tag of the cell's list, the normal way for a walk over the records
    // to stop.
    EXPECT_FALSE(r.ReadRecordHeader(count));
    // The empty record is a record like any other: the walk goes on behind it.
    ASSERT_TRUE(r.SeekCell(3, 3));
    ASSERT_TRUE(r.ReadRecordHeader(count));
    EXPECT_EQ(count, 0);
    ASSERT_TRUE(r.ReadRecordHeader(count));
    EXPECT_EQ(count, 2);
    // Code 1000 has nothing in this cell, so there is no list to walk and SeekCell itself says no.
    EXPECT_FALSE(r.SeekCell(0, 0));

    r.ReadCellDirectory(1);
    ASSERT_TRUE(r.SeekCell(0, 1));
    ASSERT_TRUE(r.ReadRecordHeader(count));
    EXPECT_EQ(count, 1);
    double lat, lon;
    r.ReadPoint(0, 1, lat, lon);
    EXPECT_NEAR(lat, 51.125, 1e-9);
    EXPECT_NEAR(lon, -9.875, 1e-9);

    r.ReadCellDirectory(2);
    // A cell can also have a list without records: SeekCell succeeds, and only the first
    // ReadRecordHeader reports the end.
    ASSERT_TRUE(r.SeekCell(9, 9));
    EXPECT_FALSE(r.ReadRecordHeader(count));
}

// Byte positions in the tile the writer makes for one group with one cell.
struct DamagedCase {
    const char* what;
    size_t at;
    int32_t value;
    bool word;  // 32-bit value, else 16-bit
};

void Patch(std::vector<uint8_t>& bytes, const DamagedCase& c)
{
    // Going through unsigned gives negative values their two's complement bytes, written lowest
    // byte first: 1000 becomes E8 03 00 00, and -1 becomes four times FF.
    const uint32_t v = static_cast<uint32_t>(c.value);
    for (size_t i = 0; i < (c.word ? 4u : 2u); ++i) bytes[c.at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(VectorReader, DamagedTilesAreRefusedWithOneMessage)
{
    VecTileWriter w = VecTileWriter::ForTile(0, 0);
    w.AddRecord(500, 0, 0, {CellPoint{1, 1}, CellPoint{2, 2}});
    const std::vector<uint8_t> good = w.Bytes();
    // Layout: header 80, code 80, group offset 84 (= 22 words), directory 88..491,
    // the cell list at 492: record header, two points, end tag at 504.
    const size_t directory = 88, list = 492;
    const DamagedCase cases[] = {
        {"group count 0", 40, 0, true},
        {"group count 185", 40, 185, true},
        {"no cell rows", 28, 0, true},
        {"eleven cell columns", 32, 11, true},
        {"cell size 0", 24, 0, true},
        {"negative cell size", 24, -5, true},
        {"group offset past the end", 84, 1000, true},
        {"negative group offset", 84, -1, true},
        {"cell offset past the end", directory, 5000, true},
        {"negative cell offset", directory, -3, true},
        {"record longer than the file", list + 2, 40, false},
        {"record of 65535 points", list + 2, 65535, false},
        {"no end tag", list + 12, 0, false},
    };
    // Each case starts from the good bytes with a recorder and a reader of its own, so one damage
    // cannot hide another and the message count is that of this case alone.
    for (const DamagedCase& c : cases) {
        std::vector<uint8_t> bytes = good;
        Patch(bytes, c);
        test::MessageRecorder rec;
        tPlotVectorClass r;
        EXPECT_FALSE(r.UseTile(std::make_unique<tVectorStream>(bytes), "x/0_90.VEC", 0, false)) << c.what;
        EXPECT_EQ(r.Stream, nullptr);
        ASSERT_EQ(rec.Texts.size(), 1u) << c.what;
        // Finding the text at position 0 checks only the beginning of the message; what follows
        // the file name is left open.
        EXPECT_EQ(rec.Texts[0].rfind("Vector Data file damaged : x/0_90.VEC", 0), 0u) << rec.Texts[0];
    }
    // Cuts at the borders of the layout: an empty file, a header one byte short of its 80, an end
    // right before the group offset, and an end that loses part of the closing tag.
    for (size_t size : {size_t(0), size_t(79), size_t(84), good.size() - 3}) {
        test::MessageRecorder rec;
        tPlotVectorClass r;
        std::vector<uint8_t> cut(good.begin(), good.begin() + long(size));
        EXPECT_FALSE(r.UseTile(std::make_unique<tVectorStream>(cut), "cut.VEC", 0, false)) << size;
        EXPECT_EQ(rec.Texts.size(), 1u);
    }
    // The unpatched bytes must pass without a message, which shows that the refusals above came
    // from the damage.
    test::MessageRecorder rec;
    tPlotVectorClass r;
    EXPECT_TRUE(r.UseTile(std::make_unique<tVectorStream>(good), "good.VEC", 0, false));
    EXPECT_TRUE(rec.Texts.empty());
}

TEST(VectorReader, OpeningFiles)
{
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    test::MessageRecorder rec;
    tPlotVectorClass r;
    EXPECT_FALSE(r.OpenTile(base + "/missing.VEC", 0, false));
    EXPECT_TRUE(rec.Texts.empty());  // a missing tile is skipped silently

    VecTileWriter w = VecTileWriter::ForTile(2, 3);
    w.AddLine(0, {{30.5, 20.5}, {31.5, 21.5}});
    // The name follows from the indices: (2 + 18) * 10 = 200 and (3 + 9) * 10 = 120.
    w.Save(base + "/200_120.VEC");
    ASSERT_TRUE(r.OpenTile(base + "/200_120.VEC", 2, true));
    EXPECT_EQ(r.FileName, base + "/200_120.VEC");
    EXPECT_EQ(r.GetIsSpecial(), 1);
    r.ReadHeader();
    EXPECT_EQ(r.LatOrigin, 30000000);
    EXPECT_EQ(r.LonOrigin, 20000000);
    r.CloseTile();
    EXPECT_EQ(r.Stream, nullptr);

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // OpenTile reads it. The recorder has run since the start of the test, so the single message
    // also shows that the good tile gave none.
    std::ofstream(base + "/bad.VEC") << "not a tile";
    EXPECT_FALSE(r.OpenTile(base + "/bad.VEC", 0, false));
    ASSERT_EQ(rec.Texts.size(), 1u);
}

TEST(VectorReader, ReadsPastTheEndRaiseInsteadOfReading)
{
    tVectorStream s(std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(s.ReadUInt16(), 0x0201);
    // One byte is left after the first read, too few for a 16-bit value.
    EXPECT_THROW(s.ReadUInt16(), EInOutError);
    EXPECT_THROW(s.Seek(4), EInOutError);
    EXPECT_THROW(s.Seek(-1), EInOutError);
}

TEST(VectorReader, SpecialSetSeenAndTrackLineClass)
{
    // The set is shared by the whole program, so it is cleared before use and again afterwards, to
    // leave no mark for other tests.
    SpecialSetSeen.Clear();
    SpecialSetSeen[22223] = 1;
    EXPECT_EQ(SpecialSetSeen[22222], 0);
    EXPECT_EQ(SpecialSetSeen[22223], 1);
    EXPECT_THROW(SpecialSetSeen[22225], ERangeError);
    SpecialSetSeen.Clear();
    for (uint16_t code : {22010, 22011, 22012, 22013, 22020, 22021, 22022, 22023, 22090, 22100})
        EXPECT_EQ(TrackLineClass(code), 1) << code;
    for (uint16_t code : {22030, 22040, 22050}) EXPECT_EQ(TrackLineClass(code), 2) << code;
    // A code outside both lists has class 0.
    EXPECT_EQ(TrackLineClass(22060), 0);
}

}  // namespace
}  // namespace torva
