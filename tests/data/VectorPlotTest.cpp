// The vector plotting on generated tiles, recorded call by call.
#include <gtest/gtest.h>

#include "data/uVector.h"
#include "data/uVectorScale.h"
#include "support/MessageRecorder.h"
#include "VectorTestWorld.h"

namespace torva {
namespace {

using test::RecordingCanvas;
using test::VectorTestWorld;
using vectile::CellPoint;
using vectile::GeoPoint;
using vectile::VecTileWriter;
using Ops = std::vector<std::string>;

const char* const Contours = "Atlas/Vector/Qel_Con";

// Plots the current area with a recorder; returns the recorder.
RecordingCanvas PlotWorld()
{
    RecordingCanvas rec;
    tPlotVectorClass plotter;
    // The chart and its area come from globals that a test's world has set up, so a world must
    // exist before this is called. The plotter holds a pointer to the local recorder and ends with
    // the function.
    plotter.Canvas = &rec;
    plotter.PlotArea();
    return rec;
}

// The map 10 W..0, 50 N..60 N on 100 x 100 pixels: ten pixels a degree.
struct NorthAtlantic : VectorTestWorld {
    NorthAtlantic() : VectorTestWorld(-10, 50, 0, 60, 100, 100)
    {
        CurrentChart->BathymetryDisplay = 1;
        Entry(1).Colour = 0x0000FF;  // 200 m
    }
};

TEST(VectorPlot, ContourVerticesInTheArea)
{
    NorthAtlantic world;
    // Tiles span ten degrees and are named from their south-west corner, counted from 180 W and 90
    // S: column -1, row 5 starts at 10 W, 50 N, which gives 170_140.
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    // With ten pixels a degree, (55.5, -5.5) lands at x (-5.5 + 10) * 10 = 45 and y (60 - 55.5) *
    // 10 = 45.
    tile.AddLine(200, {{55.5, -5.5}, {55.5, -5.2}, {55.8, -5.2}});
    tile.AddLine(3000, {{51.5, -9.5}, {52.5, -9.5}});  // crosses a cell edge: two records
    world.Entry(4).PenStyle = 0;
    world.Save(tile, Contours, "170_140");
    // The tile north of the area is not opened: its north bound lies on the tile edge.
    VecTileWriter north = VecTileWriter::ForTile(-1, 6);
    north.AddLine(200, {{60.5, -5.5}, {61.5, -5.5}});
    world.Save(north, Contours, "170_150");

    const RecordingCanvas rec = PlotWorld();
    // The line from 51.5 to 52.5 is cut at 52 N, pixel row 80. The pen is set once for an entry
    // and again for each of its records, so two records give three pen calls.
    EXPECT_EQ(rec.Ops, (Ops{"pen 0000FF", "pen 0000FF", "M45,45", "L48,45", "L48,42",
                            "pen " + RecordingCanvas::Hex(world.Entry(4).Colour),
                            "pen " + RecordingCanvas::Hex(world.Entry(4).Colour), "M5,85", "L5,80",
                            "pen " + RecordingCanvas::Hex(world.Entry(4).Colour), "M5,80", "L5,75"}));
    EXPECT_EQ(world.Entry(1).InUse, 1);
    EXPECT_EQ(world.Entry(2).InUse, 0);
}

TEST(VectorPlot, OnlyTheCellsOfTheAreaAreRead)
{
    VectorTestWorld world(-10, 50, -7.5, 52.5, 100, 100);  // 40 pixels a degree
    CurrentChart->BathymetryDisplay = 1;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(200, {{50.5, -9.5}, {50.5, -9.25}});  // cell (0, 0): read
    tile.AddLine(200, {{53.5, -9.5}, {53.5, -9.25}});  // row 3: outside the area
    tile.AddLine(200, {{50.5, -6.5}, {50.5, -6.25}});  // column 3: outside
    world.Save(tile, Contours, "170_140");
    // Half a degree from the west bound at 40 pixels a degree is x 20, and 52.5 - 50.5 = 2 degrees
    // below the north bound is y 80.
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"M20,80", "L30,80"}));
}

TEST(VectorPlot, TilesAcrossThe180thMeridian)
{
    // 170 E .. 170 W: tile column 17 ("350_90") and column 18, read from "0_90" and
    // drawn 360 degrees further east.
    VectorTestWorld world(170, 0, -170, 10, 200, 100);
    CurrentChart->BathymetryDisplay = 1;
    VecTileWriter west = VecTileWriter::ForTile(17, 0);
    west.AddLine(200, {{5.5, 179.5}, {5.5, 179.9}});
    world.Save(west, Contours, "350_90");
    VecTileWriter east = VecTileWriter::ForTile(-18, 0);
    // -179.9 becomes 180.1 once shifted by 360, which is 10.1 degrees from the west bound and so x
    // 101.
    east.AddLine(200, {{5.5, -179.9}, {5.5, -179.5}});
    world.Save(east, Contours, "0_90");
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"M95,45", "L99,45", "M101,45", "L105,45"}));
}

TEST(VectorPlot, TileRanges)
{
    struct Case {
        double s, w, n, e;
        tTileRange r;
    } cases[] = {
        {50, -10, 60, 0, {5, 5, -1, -1}},
        {0, 0, 10, 10, {0, 0, 0, 0}},          // bounds on tile edges take no neighbour
        {-5, 170, 5, 190, {-1, 0, 17, 18}},    // across the 180th meridian
        {-90, -180, 90, 180, {-9, 8, -18, 17}},
    };
    for (const Case& c : cases) {
        // The lower index rounds down, also below zero: -5 gives -1, not 0. An upper bound on a
        // tile edge belongs to the tile before it, so 60 gives 5 and 0 gives -1. East may run past
        // 180: 190 gives 18.
        const tTileRange r = VectorTileRange(c.s, c.w, c.n, c.e);
        EXPECT_EQ(r.LatLo, c.r.LatLo) << c.s;
        EXPECT_EQ(r.LatHi, c.r.LatHi) << c.n;
        EXPECT_EQ(r.LonLo, c.r.LonLo) << c.w;
        EXPECT_EQ(r.LonHi, c.r.LonHi) << c.e;
    }
}

TEST(VectorPlot, AutomaticCoastlineScale)
{
    InMemoryMenuItems menu;
    // The menu is a local object behind a global pointer, so it has to be uninstalled before the
    // test returns.
    InstallMenuItems(&menu);
    menu.SetChecked("WVSAutoRes1", true);
    struct Case {
        double lat, lon;
        int slot;
    } cases[] = {
        {5, 5, 0},     {5.01, 20, 1}, {10, 20, 1},  {15, 15, 1},   {15.5, 16, 2},  {60, 80, 2},
        {70, 70, 3},   {150, 150, 3}, {170, 200, 4}, {170, 360, 4}, {600, 600, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(CoastlineScale(c.lat, c.lon), c.slot) << c.lat << " x " << c.lon;
    // A fixed scale wins over the automatic one; without either, full resolution.
    menu.SetChecked("WVSRes5", true);
    // WVSAutoRes1 is still checked here, and the automatic choice gives slot 0 for 5 x 5 degrees,
    // so the 5 comes from the fixed entry.
    EXPECT_EQ(CoastlineScale(1, 1), 5);
    menu.SetChecked("WVSRes5", false);
    menu.SetChecked("WVSAutoRes1", false);
    EXPECT_EQ(CoastlineScale(170, 200), 0);
    InstallMenuItems(nullptr);
}

TEST(VectorPlot, CoastlinePassReadsTheScaleFoldersAndRestoresTheCoastlineEntry)
{
    VectorTestWorld world(-20, 0, 0, 10, 200, 100);  // 20 x 10 degrees: 1:250 000
    CurrentChart->CoastlineDisplay = 1;
    world.Menu.SetChecked("WVSAutoRes1", true);
    world.Entry(0).Colour = 0x00FF00;
    VecTileWriter wvs = VecTileWriter::ForTile(-1, 0);
    wvs.AddLine(0, {{5.5, -5.5}, {5.5, -5.0}});
    wvs.AddLine(200, {{6.5, -5.5}, {6.5, -5.0}});  // not a coastline set's code to draw
    world.Save(wvs, "Atlas/Vector/WVS/1to250k", "170_90");
    // A decoy: at this scale the full set must not be read, and its line would show up at 185, 85.
    VecTileWriter full = VecTileWriter::ForTile(-1, 0);
    full.AddLine(0, {{1.5, -1.5}, {1.5, -1.0}});
    world.Save(full, "Atlas/Vector/WVS/Full", "170_90");
    VecTileWriter scar = VecTileWriter::ForTile(-2, 0);  // SCAR 1:250 000 is "SCAR Full"
    scar.AddLine(22010, {{2.5, -15.5}, {2.5, -15.0}});
    world.Save(scar, "Atlas/Vector/SCAR/Full", "160_90");
    CurrentChart->Ice[14].Visible = 1;
    CurrentChart->Ice[14].Colour = 0xFF0000;

    // The pass draws the coastline with the entry switched off as well as on, and leaves the flag
    // as it found it.
    for (uint8_t enabled : {uint8_t{0}, uint8_t{1}}) {
        world.Entry(0).Enabled = enabled;
        const RecordingCanvas rec = PlotWorld();
        EXPECT_EQ(rec.Ops, (Ops{"pen FF0000", "pen FF0000", "M45,75", "L50,75", "pen 00FF00", "pen 00FF00",
                                "M145,45", "L150,45"}));
        EXPECT_EQ(world.Entry(0).Enabled, enabled);
    }
}

TEST(VectorPlot, ContourSetCoastlineWithNotWVS)
{
    NorthAtlantic world;
    CurrentChart->BathymetryDisplay = 0;
    CurrentChart->CoastlineDisplay = 1;
    // With this item the coastline is taken from code 0 of the contour tiles instead of the WVS
    // folders.
    world.Menu.SetChecked("NotWVSRes1", true);
    world.Entry(0).Colour = 0x00FF00;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(0, {{55.5, -5.5}, {55.5, -5.0}});
    tile.AddLine(200, {{56.5, -5.5}, {56.5, -5.0}});  // contours are off
    world.Save(tile, Contours, "170_140");
    EXPECT_EQ(PlotWorld().Ops, (Ops{"pen 00FF00", "pen 00FF00", "M45,45", "L50,45"}));
}

TEST(VectorPlot, IBCMContourSet)
{
    NorthAtlantic world;
    VecTileWriter main = VecTileWriter::ForTile(-1, 5);
    main.AddLine(200, {{55.5, -5.5}, {55.5, -5.0}});
    world.Save(main, Contours, "170_140");
    // Both sets have a tile of the same name with lines at different latitudes, so rows 75 and 45
    // tell which was read. One set replaces the other.
    VecTileWriter ibcm = VecTileWriter::ForTile(-1, 5);
    ibcm.AddLine(200, {{52.5, -5.5}, {52.5, -5.0}});
    world.Save(ibcm, "Atlas/Vector/Ibcm_Con", "170_140");
    world.Menu.SetChecked("IBCMMap", true);
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"M45,75", "L50,75"}));
    world.Menu.SetChecked("IBCMMap", false);
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"M45,45", "L50,45"}));
}

TEST(VectorPlot, OnePointRecordsAreSoundingsAndEmptyRecordsDrawNothing)
{
    NorthAtlantic world;
    CurrentChart->Trackline4.Style = 7;
    CurrentChart->Trackline4.Colour = 0x123456;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddPoint(200, {55.5, -5.5});
    tile.AddRecord(200, 4, 5, {});  // no points: no phantom point
    // The record sits in column 4, row 5, whose corner 6 W, 55 N is pixel 40, 50. The first value
    // of a cell point runs north, and 25000 is half a degree, five pixels up.
    tile.AddRecord(200, 4, 5, {CellPoint{0, 0}, CellPoint{25000, 0}});
    world.Save(tile, Contours, "170_140");
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"S45,45 #7 123456", "M40,50", "L40,45"}));
}

TEST(VectorPlot, TracklinePass)
{
    NorthAtlantic world;
    CurrentChart->BathymetryDisplay = 0;
    CurrentChart->UseTORVATracklines = 1;
    CurrentChart->Trackline2 = {};
    CurrentChart->Trackline2.Visible = 1;
    CurrentChart->Trackline2.Colour = 0x0000AA;
    CurrentChart->Trackline4.Visible = 1;
    CurrentChart->Trackline4.Style = 3;
    CurrentChart->Trackline4.Colour = 0x00AA00;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(22222, {{55.5, -5.5}, {55.5, -5.0}});
    tile.AddLine(22223, {{52.5, -5.5}, {52.5, -5.0}});  // survey boxes are hidden
    tile.AddPoint(22224, {51.5, -8.5});
    world.Save(tile, "Atlas/Vector/Qel_Trk", "170_140");
    // The marks are global and may remain from earlier plots, so they are cleared first. A code is
    // marked even when its display is off, as 22223 shows.
    SpecialSetSeen.Clear();
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"M45,45", "L50,45", "S15,85 #3 00AA00"}));
    EXPECT_EQ(SpecialSetSeen[22222], 1);
    EXPECT_EQ(SpecialSetSeen[22223], 1);
    EXPECT_EQ(SpecialSetSeen[22224], 1);

    // On the IBCM series the tracklines and soundings are not drawn.
    CurrentChart->SetIBCM();
    EXPECT_EQ(PlotWorld().Strokes(), Ops{});
}

TEST(VectorPlot, DashedContourFollowsThePattern)
{
    NorthAtlantic world;
    // The expected strokes start and end where dashes do, not at the vertices of the line; the
    // last dash is cut at pixel 10, where the line stops.
    world.Entry(1).PenStyle = 1;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(200, {{55.5, -10}, {55.5, -9}});  // ten pixels, one cell
    world.Save(tile, Contours, "170_140");
    // gap 0..3, dash 3..6, gap 6..9, dash 9..10
    EXPECT_EQ(PlotWorld().Strokes(), (Ops{"M3,45", "L6,45", "M9,45", "L10,45"}));
}

TEST(VectorPlot, DamagedTileIsSkippedWithOneMessageAndTheOthersDrawn)
{
    NorthAtlantic world;
    // Widens the area to two tile columns, -2 and -1, so that one plot needs both the damaged tile
    // and the good one.
    CurrentChart->Area->SetWest(-20);
    VecTileWriter good = VecTileWriter::ForTile(-1, 5);
    good.AddLine(200, {{55.5, -5.5}, {55.5, -5.0}});
    world.Save(good, Contours, "170_140");
    std::filesystem::create_directories(world.Path(Contours));
    std::ofstream(world.Path(Contours) + "/160_140.VEC", std::ios::binary) << std::string(100, '\x7f');
    test::MessageRecorder messages;
    const RecordingCanvas rec = PlotWorld();
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_NE(messages.Texts[0].find("160_140.VEC"), std::string::npos);
    // One move and one line from the good tile. Positions are not compared, since the wider area
    // changes the scale.
    EXPECT_EQ(rec.Strokes().size(), 2u);
}

}  // namespace
}  // namespace torva
