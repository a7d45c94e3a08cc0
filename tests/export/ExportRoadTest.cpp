// The vector export road over generated tiles: unordered and ordered output, the
// join of ordered output, the replace question and the temporary files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QtGlobal>

#include "ExportTestWorld.h"
#include "core/uExportSettings.h"
#include "core/uRegistry.h"
#include "data/uVector.h"
#include "export/uExportRoad.h"
#include "support/MessageRecorder.h"
#include "vectile/VecTileWriter.h"

namespace torva {
namespace {

using test::ReadFile;
using Strings = std::vector<std::string>;

// The area 7.5 W..2.5 W, 52 N..58 N; one contour tile with a 2000 m line before a
// 200 m line that crosses a cell edge, the temporary directory in the world.
struct RoadWorld : test::ExportTestWorld {
    explicit RoadWorld(int shallowCode = 200) : ExportTestWorld(-7.5, 52, -2.5, 58)
    {
        CurrentChart->BathymetryDisplay = 1;
        RegObj->BathymetryDirectory = Path("Con");
        std::filesystem::create_directories(Path("Con"));
        std::filesystem::create_directories(Path("tmp"));
        vectile::VecTileWriter tile = vectile::VecTileWriter::ForTile(-1, 5);
        tile.AddLine(2000, {{54.25, -6.75}, {54.75, -6.25}});
        // The depth table gets the same code as the line in the tile, so that the line still
        // matches an entry when a test asks for another depth.
        Entry(1).Code = static_cast<uint16_t>(shallowCode);
        // Crosses the cell edge at 4 W, so the tile holds it as two records.
        tile.AddLine(shallowCode, {{55.25, -4.75}, {55.25, -3.75}});
        tile.Save(tPlotVectorFile::TilePath(Path("Con"), -1, 5));
        // What the last drawing met: 200, 2000 and 3000 m (no line of its own).
        for (int k : {1, 3, 4}) Entry(k).InUse = 1;
        oldTemp_ = qgetenv("TEMP");
        qputenv("TEMP", QByteArray::fromStdString(Path("tmp")));
        // The road takes its settings from this global object. The world owns it, and the
        // destructor clears the pointer after deleting so that no later test meets a dead object.
        ExportObj = new tExport;
        // Given without an extension; the output is out.asc.
        ExportObj->VectorFileName = Path("out");
    }
    ~RoadWorld() override
    {
        delete ExportObj;
        ExportObj = nullptr;
        qputenv("TEMP", oldTemp_);
    }
    void Export(bool ordered, bool contiguous)
    {
        ExportObj->Ordered = ordered;
        ExportObj->Contiguous = contiguous;
        ExportVectorData();
    }
    bool TempEmpty() const { return std::filesystem::is_empty(Path("tmp")); }

private:
    QByteArray oldTemp_;
};

const std::string Line2000 = ">  2000     2     \r\n"
                             " 54.2500   -6.7500\r\n"
                             " 54.7500   -6.2500\r\n";
const std::string Line200Cut = ">   200     2     \r\n"
                               " 55.2500   -4.7500\r\n"
                               " 55.2500   -4.0000\r\n"
                               ">   200     2     \r\n"
                               " 55.2500   -4.0000\r\n"
                               " 55.2500   -3.7500\r\n";
const std::string Line200Joined = ">   200     3     \r\n"
                                  " 55.2500   -4.7500\r\n"
                                  " 55.2500   -4.0000\r\n"
                                  " 55.2500   -3.7500\r\n";

TEST(ExportRoad, UnorderedFollowsTheTile)
{
    RoadWorld world;
    test::MessageRecorder rec;
    world.Export(false, false);
    // The 2000 m line comes first, as it does in the tile, and the crossing line stays in two
    // pieces.
    EXPECT_EQ(ReadFile(world.Path("out.asc")), Line2000 + Line200Cut);
    EXPECT_TRUE(rec.Texts.empty());
    EXPECT_EQ(PlotVectorObj, nullptr);
}

TEST(ExportRoad, OrderedWritesCodesInDepthTableOrder)
{
    RoadWorld world;
    test::MessageRecorder rec;
    world.Export(true, false);
    // The 200 m line now comes first, as entry 1 precedes entry 3. The 3000 m entry is in use too
    // but has no line, and it leaves nothing in the output.
    EXPECT_EQ(ReadFile(world.Path("out.asc")), Line200Cut + Line2000);
    EXPECT_TRUE(world.TempEmpty());
    EXPECT_TRUE(rec.Texts.empty());

    // Contiguous: the cut line joined again; the second run asks before replacing.
    rec.Answer = mbYes;
    world.Export(true, true);
    EXPECT_EQ(ReadFile(world.Path("out.asc")), Line200Joined + Line2000);
    // One question for two runs: out.asc did not exist at the first.
    EXPECT_EQ(rec.Texts, (Strings{world.Path("out.asc") + ReplaceQuestion}));
    EXPECT_TRUE(world.TempEmpty());
}

TEST(ExportRoad, ReplaceAnsweredNoKeepsTheOldFile)
{
    RoadWorld world;
    test::MessageRecorder rec(mbNo);
    test::WriteFile(world.Path("out.asc"), "old");
    // Ordered and unordered output ask once each, which makes the two questions counted below.
    for (bool ordered : {false, true}) {
        world.Export(ordered, false);
        EXPECT_EQ(ReadFile(world.Path("out.asc")), "old");
    }
    EXPECT_EQ(rec.Texts.size(), 2u);
    EXPECT_TRUE(world.TempEmpty());
}

TEST(ExportRoad, AnUnwritableTargetIsNamedBeforeAnyTileIsRead)
{
    RoadWorld world;
    test::MessageRecorder rec;
    ExportObj->VectorFileName = world.Path("missing/out");
    world.Export(true, false);
    // A single message, and the reason in it is the system's own text for a path that does not
    // exist.
    EXPECT_EQ(rec.Texts, (Strings{"Cannot create " + world.Path("missing/out.asc") + ": " + std::string(std::strerror(ENOENT))}));
    EXPECT_TRUE(world.TempEmpty());
    // The road does not create the folder that is lacking.
    EXPECT_FALSE(test::Exists(world.Path("missing")));
}

TEST(ExportRoad, SpecialSetKeepsApartFromADepthCodeOfItsNumber)
{
    // A depth code of 1 m and the ship tracklines (set 1) both want "TORVA1.$$$".
    RoadWorld world(1);
    test::MessageRecorder rec;
    CurrentChart->Trackline2.Visible = 1;
    // The set is shown and marked as met, so it asks for its temporary file although the world's
    // one tile holds no line of it.
    SpecialSetSeen[22222] = 1;
    world.Export(true, false);
    EXPECT_TRUE(rec.Texts.empty());
    std::string line1 = Line200Cut;
    // Rewrites both headers for code 1. The replacement has the same 7 characters, so the columns
    // stay in place, and it does not contain the searched text, so the loop ends.
    for (size_t at; (at = line1.find(">   200")) != std::string::npos;) line1.replace(at, 7, ">     1");
    EXPECT_EQ(ReadFile(world.Path("out.asc")), line1 + Line2000);
    EXPECT_TRUE(world.TempEmpty());
}

} // namespace
} // namespace torva
