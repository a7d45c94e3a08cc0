// Clipping generated tiles into segment files, and joining what the clipping cut.
#include <gtest/gtest.h>

#include <QDir>

#include "ExportTestWorld.h"
#include "data/uVector.h"
#include "export/uArraySpace.h"
#include "export/uExportFile.h"
#include "export/uExportTextFiles.h"
#include "export/uJoin.h"
#include "support/MessageRecorder.h"
#include "vectile/VecTileWriter.h"

namespace torva {
namespace {

using test::CrLf;
using test::ReadFile;
using vectile::GeoPoint;
using vectile::VecTileWriter;
using Strings = std::vector<std::string>;

// The area 7.5 W..2.5 W, 52 N..58 N inside the tile 10 W..0, 50 N..60 N.
struct ClipWorld : test::ExportTestWorld {
    ClipWorld(double West = -7.5, double South = 52, double East = -2.5, double North = 58)
        : ExportTestWorld(West, South, East, North)
    {
        CurrentChart->BathymetryDisplay = 1;
    }
    // The text files are a table outside this object, so the writers a test opened must not be
    // left in it for the next one.
    ~ClipWorld() { ResetExportTextFiles(); }

    // Opens entry Index of the export's text files on a file of this folder.
    void Open(int Index, const std::string& name)
    {
        ExportTextFiles[static_cast<size_t>(Index)].Name = Path(name);
        ExportTextFiles[static_cast<size_t>(Index)].Writer =
            std::make_unique<tTextWriter>(Path(name), tTextWriter::tMode::Create);
    }
    // Comes before the file is read back, since the text counts as written once it is committed.
    void Finish(int Index) { ExportTextFiles[static_cast<size_t>(Index)].Writer->Commit(); }

    // Runs the export's pass over a tile.
    void Clip(const VecTileWriter& tile, int lonTile, bool ordered, bool allCodes, bool withCoastline,
              bool special = false)
    {
        tPlotVectorClass reader;
        // A failed check returns from this function alone; the calling test goes on, with
        // Completed left as it was.
        ASSERT_TRUE(reader.UseTile(std::make_unique<tVectorStream>(tile.Bytes()), "tile", lonTile, special));
        Completed = ExportFile(reader, ordered, allCodes, withCoastline);
    }
    bool Completed = false;
};

std::string Seg(int code, const std::vector<std::pair<double, double>>& points)
{
    Strings lines{SegmentHeaderLine(code, static_cast<int32_t>(points.size()))};
    for (auto [lat, lon] : points) lines.push_back(SegmentPointLine(lat, lon));
    return CrLf(lines);
}

TEST(ExportFile, LineCutByCellsAndAreaThenJoined)
{
    ClipWorld world;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    // Cells are one degree wide here, so this is stored as ten records. Those wholly outside 7.5
    // W..2.5 W vanish and the two across its edges are shortened, which leaves the six segments
    // expected below.
    tile.AddLine(200, {{55.5, -9.5}, {55.5, -0.5}});  // one record per cell
    tile.AddLine(1000, {{54.5, -6.5}, {54.5, -5.5}});  // disabled: not exported
    tile.AddLine(2000, {{59.5, -6.5}, {59.5, -5.5}});  // outside the area
    world.Open(0, "out.asc");
    world.Clip(tile, -1, false, false, false);
    world.Finish(0);
    EXPECT_EQ(ReadFile(world.Path("out.asc")),
              Seg(200, {{55.5, -7.5}, {55.5, -7}}) + Seg(200, {{55.5, -7}, {55.5, -6}}) +
                  Seg(200, {{55.5, -6}, {55.5, -5}}) + Seg(200, {{55.5, -5}, {55.5, -4}}) +
                  Seg(200, {{55.5, -4}, {55.5, -3}}) + Seg(200, {{55.5, -3}, {55.5, -2.5}}));
    EXPECT_EQ(world.Entry(1).InUse, 1);

    // Six segments of two points meet at five shared ends, so joining them gives 12 - 5 = 7
    // points.
    ASSERT_TRUE(JoinSegments(world.Path("out.asc"), world.Path("joined.asc")));
    EXPECT_EQ(ReadFile(world.Path("joined.asc")),
              Seg(200, {{55.5, -7.5}, {55.5, -7}, {55.5, -6}, {55.5, -5}, {55.5, -4}, {55.5, -3}, {55.5, -2.5}}));
}

TEST(ExportFile, OrderedFilesByCode)
{
    ClipWorld world;
    CurrentChart->Trackline4.Visible = 1;
    // Entries past the depth table belong to the special sets: 22222 is set 1, so 22224 is set 3
    // and uses entry count + 3.
    const int count = CurrentChart->Depths->Count();
    world.Open(1, "TORVA200.$$$");
    world.Open(3, "TORVA2000.$$$");
    world.Open(count + 3, "TORVA3.$$$");
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(2000, {{53.5, -5.5}, {53.6, -5.4}});
    tile.AddLine(200, {{55.5, -5.5}, {55.6, -5.4}});
    tile.AddLine(3000, {{56.5, -5.5}, {56.6, -5.4}});  // its file is not open: not written
    world.Clip(tile, -1, true, false, false);
    VecTileWriter special = VecTileWriter::ForTile(-1, 5);
    special.AddPoint(22224, {55.25, -4.75});
    world.Clip(special, -1, true, false, false, true);
    for (int k : {1, 3, count + 3}) world.Finish(k);
    EXPECT_EQ(ReadFile(world.Path("TORVA200.$$$")), Seg(200, {{55.5, -5.5}, {55.6, -5.4}}));
    EXPECT_EQ(ReadFile(world.Path("TORVA2000.$$$")), Seg(2000, {{53.5, -5.5}, {53.6, -5.4}}));
    // The file is named after the set's number, but the segment header keeps the full code 22224.
    EXPECT_EQ(ReadFile(world.Path("TORVA3.$$$")), Seg(22224, {{55.25, -4.75}}));
    EXPECT_EQ(SpecialSetSeen[22224], 1);
}

TEST(ExportFile, IceCodesAndLongitudeRange)
{
    ClipWorld world;
    CurrentChart->Ice[15].Visible = 1;  // the second ice group
    // Longitudes are now written eastward, so 5.5 W becomes -5.5 + 360 = 354.5.
    CurrentChart->GraticuleEast = 1;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(22030, {{55.5, -5.5}, {55.6, -5.4}});
    tile.AddLine(0, {{54.5, -5.5}, {54.6, -5.4}});
    world.Open(0, "out.asc");
    // Without the coastline flag neither the coastline nor the ice is selected.
    world.Clip(tile, -1, false, true, false);
    // Both passes write to the same file. As each line turns up once in it, the first pass added
    // nothing. The 22030 line is written under its class, 2.
    world.Clip(tile, -1, false, true, true);
    world.Finish(0);
    EXPECT_EQ(ReadFile(world.Path("out.asc")),
              Seg(2, {{55.5, 354.5}, {55.6, 354.6}}) + Seg(0, {{54.5, 354.5}, {54.6, 354.6}}));

    CurrentChart->SeparateIceCodes = 1;
    CurrentChart->GraticuleEast = 0;
    world.Open(0, "sep.asc");
    world.Clip(tile, -1, false, true, true);
    world.Finish(0);
    // The first 20 characters are the header line: 18 of text and the line end.
    EXPECT_EQ(ReadFile(world.Path("sep.asc")).substr(0, 20), SegmentHeaderLine(22030, 2) + "\r\n");
}

TEST(ExportFile, SegmentCodes)
{
    struct Case {
        int32_t group;
        bool separate;
        int32_t code;
    };
    // 22010 and 22100 give class 1 while 22030 between them gives 2, so the class does not follow
    // the order of the codes.
    for (const Case& c : {Case{200, false, 200}, Case{0, false, 0}, Case{22010, false, 1}, Case{22030, false, 2},
                          Case{22100, false, 1}, Case{22030, true, 22030}, Case{22222, false, 22222},
                          Case{22224, false, 22224}})
        EXPECT_EQ(SegmentCode(c.group, c.separate), c.code) << c.group;
}

TEST(ExportFile, AcrossTheDateLine)
{
    ClipWorld world(175, -5, -175, 5);
    // Column 18 is read from the tile of column -18, shifted by 360 degrees.
    VecTileWriter tile = VecTileWriter::ForTile(-18, -1);
    // Shifted by 360 this runs from 180.5 to 189.5, and the area's east edge, carried on in the
    // same way, lies at 185.
    tile.AddLine(200, {{-2.5, -179.5}, {-2.5, -170.5}});
    world.Open(0, "out.asc");
    world.Clip(tile, 18, false, false, false);
    world.Finish(0);
    // The area's line runs on beyond 180 degrees: no step of 360 inside it.
    const std::string out = ReadFile(world.Path("out.asc"));
    // 40 characters cover the header and the first point, at 20 each with their line ends.
    EXPECT_EQ(out.substr(0, 40), Seg(200, {{-2.5, 180.5}, {-2.5, 181}}).substr(0, 40));
    EXPECT_NE(out.find(SegmentPointLine(-2.5, 185)), std::string::npos);
    // An unshifted longitude would show up here as -179.5 or the like.
    EXPECT_EQ(out.find(" -17"), std::string::npos);
}

TEST(ExportFile, SegmentsKeepTheirLongitudesContinuous)
{
    struct Case {
        double west;
        bool graticuleEast;
        double shift;
    };
    // One shift is chosen from the area's west edge: -10 with east longitudes becomes 350, 190
    // without them becomes -170, and an edge already in range gets 0.
    for (const Case& c : {Case{170, false, 0}, Case{-10, true, 360}, Case{190, false, -360}, Case{10, true, 0}})
        EXPECT_EQ(AreaLongitudeShift(c.west, c.graticuleEast), c.shift) << c.west;
    // A segment of an area across the meridian, written with the area's one shift.
    const std::string name = QDir::temp().filePath("continuous.asc").toStdString();
    {
        tTextWriter out(name, tTextWriter::tMode::Create);
        // Normalising point by point would turn 180.5 into -179.5 and tear the segment apart; one
        // shift for the whole area, here 0, keeps neighbouring points close.
        WriteSegment(out, 200, {{1, 2, 3}, {179.5, 180, 180.5}}, AreaLongitudeShift(170, false));
        out.Commit();
    }
    EXPECT_EQ(ReadFile(name), Seg(200, {{1, 179.5}, {2, 180}, {3, 180.5}}));
    std::filesystem::remove(name);
}

TEST(ExportFile, ArraySpaceStopsTheExport)
{
    ClipWorld world;
    test::MessageRecorder rec;
    const test::ScopedArraySpace space(3);
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(200, {{55.1, -5.9}, {55.2, -5.8}});
    // Four points in one cell, against a space of 3. The line before it has two and fits; the one
    // after it would fit as well, but the export has stopped by then.
    tile.AddLine(2000, {{55.1, -4.9}, {55.2, -4.8}, {55.3, -4.7}, {55.4, -4.6}});
    tile.AddLine(3000, {{55.1, -3.9}, {55.2, -3.8}});
    world.Entry(3).InUse = 0;
    world.Open(0, "out.asc");
    world.Clip(tile, -1, false, false, false);
    world.Finish(0);
    EXPECT_EQ(rec.Texts, (Strings{InsufficientArraySpaceText(false)}));
    EXPECT_FALSE(world.Completed);
    // What was written before the stop stays, and the line that ran over leaves no part of itself.
    EXPECT_EQ(ReadFile(world.Path("out.asc")), Seg(200, {{55.1, -5.9}, {55.2, -5.8}}));
}

} // namespace
} // namespace torva
