// The DXF writer: the whole text of a small drawing, entities, names and limits.
#include <gtest/gtest.h>

#include "ExportTestWorld.h"
#include "export/uArraySpace.h"
#include "export/uDXFFile.h"
#include "export/uSegmentFormat.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

using test::CrLf;
using test::ReadFile;
using test::WriteFile;
using Strings = std::vector<std::string>;

// The map 10 W..0, 50 N..60 N with the coastline, 200 m and 2000 m displayed.
struct DXFWorld : test::ExportTestWorld {
    DXFWorld() : ExportTestWorld(-10, 50, 0, 60)
    {
        CurrentChart->BathymetryDisplay = 1;
        for (int k : {0, 1, 3}) Entry(k).InUse = 1;
        Menu.SetChecked("DisplayCoastline", true);
    }
    std::string Segments() const { return Path("bay.$$$"); }
    // Writes the segment file and converts it to "bay.dxf"; the drawing's text.
    std::string Convert(const std::string& segments, bool closed = false)
    {
        WriteFile(Segments(), segments);
        tDXFFile dxf(Path("bay"));
        dxf.Closed = closed;
        dxf.Write(Segments());
        return ReadFile(Path("bay.dxf"));
    }
};

std::string Segment(int code, const std::vector<std::pair<double, double>>& points)
{
    Strings lines{SegmentHeaderLine(code, static_cast<int32_t>(points.size()))};
    for (auto [lat, lon] : points) lines.push_back(SegmentPointLine(lat, lon));
    return CrLf(lines);
}

// The lines of the entities section, up to ENDSEC.
Strings Entities(const std::string& dxf)
{
    const size_t at = dxf.find("ENTITIES\r\n") + 10;
    const std::string body = dxf.substr(at, dxf.rfind("  0\r\nENDSEC") - at);
    Strings lines;
    for (size_t p = 0; p < body.size();) {
        const size_t e = body.find("\r\n", p);
        lines.push_back(body.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

TEST(DXFFile, TwoLineDrawing)
{
    DXFWorld world;
    SpecialSetSeen[22222] = 1;
    world.Menu.SetChecked("DisplayTrackline", true);
    const std::string dxf = world.Convert(Segment(0, {{55.5, -5.5}, {56.25, -4.75}}) +
                                              Segment(200, {{51, -9}, {52, -8}, {51, -9}}),
                                          true);
    const Strings layer = {"  0", "LAYER", "  2"};
    auto layerOf = [](const char* name, const char* colour) {
        return Strings{"  0", "LAYER", "  2", name, " 70", "    0", " 62", colour, "  6", "CONTINUOUS"};
    };
    // The extent is the box around the shapes written.
    Strings expected = {"  0", "SECTION", "  2", "HEADER", "  9", "$EXTMIN", " 10", "  -9.0000", " 20", "  51.0000",
                        "  9", "$EXTMAX", " 10", "  -4.7500", " 20", "  56.2500", "  0", "ENDSEC", "  0", "SECTION",
                        "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "  2"};
    for (const Strings& l : {layerOf("00000", "    1"), layerOf("00200", "    2"), layerOf("02000", "    3"),
                             layerOf("22222", "    4")})
        expected.insert(expected.end(), l.begin(), l.end());
    const Strings rest = {
        "  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES",
        "  0", "POLYLINE", "  8", "00000", " 62", "    1", "  6", "CONTINUOUS", " 66", "     1",
        "  0", "VERTEX", "  8", "00000", " 10", "  -5.5000", " 20", " 55.5000",
        "  0", "VERTEX", "  8", "00000", " 10", "  -4.7500", " 20", " 56.2500",
        "  0", "SEQEND",
        "  0", "POLYLINE", "  8", "00200", " 62", "    2", "  6", "CONTINUOUS", " 66", "     1", " 70", "     1",
        "  0", "VERTEX", "  8", "00200", " 10", "  -9.0000", " 20", " 51.0000",
        "  0", "VERTEX", "  8", "00200", " 10", "  -8.0000", " 20", " 52.0000",
        "  0", "SEQEND",
        "  0", "ENDSEC", "  0", "EOF"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(dxf, CrLf(expected));
    EXPECT_FALSE(test::Exists(world.Segments()));  // converted and deleted
}

TEST(DXFFile, EntityRules)
{
    DXFWorld world;
    const std::string ring = Segment(200, {{51, -9}, {52, -8}, {51, -9}});
    // Closing off: the ring is an open polyline with every vertex.
    Strings open = Entities(world.Convert(ring, false));
    EXPECT_EQ(std::count(open.begin(), open.end(), "VERTEX"), 3);
    EXPECT_EQ(std::count(open.begin(), open.end(), " 70"), 0);
    // Ends that differ in the last stored digit are not closed.
    Strings near = Entities(world.Convert(Segment(200, {{51, -9}, {52, -8}, {51.0001, -9}}), true));
    EXPECT_EQ(std::count(near.begin(), near.end(), "VERTEX"), 3);
    // One point with closing on: a closed polyline without vertices.
    EXPECT_EQ(Entities(world.Convert(Segment(200, {{51, -9}}), true)),
              (Strings{"  0", "POLYLINE", "  8", "00200", " 62", "    2", "  6", "CONTINUOUS", " 66", "     1", " 70",
                       "     1", "  0", "SEQEND"}));
    // Soundings: one POINT each, no polyline.
    EXPECT_EQ(Entities(world.Convert(Segment(22224, {{51, -9}, {52, -8}}))),
              (Strings{"  0", "POINT", "  8", "22224", " 10", "  -9.0000", " 20", " 51.0000", "  0", "POINT", "  8",
                       "22224", " 10", "  -8.0000", " 20", " 52.0000"}));
    // A code without a layer takes its layer's colour; a segment of no points draws nothing.
    const Strings none = Entities(world.Convert(Segment(3000, {{51, -9}}) + Segment(200, {})));
    EXPECT_EQ(none[5], "  256");
    EXPECT_EQ(std::count(none.begin(), none.end(), "POLYLINE"), 1);
}

TEST(DXFFile, LayerTableRules)
{
    DXFWorld world;
    // No bathymetry: no count, coastline only; ice grouped into its class layers.
    CurrentChart->BathymetryDisplay = 0;
    std::string dxf = world.Convert("");
    EXPECT_NE(dxf.find("LAYER\r\n 70\r\n  0\r\n  0\r\nLAYER\r\n  2\r\n00000\r\n"), std::string::npos);
    EXPECT_EQ(dxf.find("00200"), std::string::npos);

    CurrentChart->BathymetryDisplay = 1;
    world.Entry(6).InUse = 1;  // 22030, class 2, in the first class's range of entries
    world.Entry(7).InUse = 1;  // 22050, class 2
    dxf = world.Convert("");
    // 00000, then class 1 (entries DepthCount+1..+8), 00200, 02000; class 2 not twice.
    for (const char* layer : {"00000\r\n 70\r\n    0\r\n 62\r\n    1", "00001\r\n 70\r\n    0\r\n 62\r\n    2",
                              "00200\r\n 70\r\n    0\r\n 62\r\n    3", "02000\r\n 70\r\n    0\r\n 62\r\n    4",
                              "00002\r\n 70\r\n    0\r\n 62\r\n    5"})
        EXPECT_NE(dxf.find(layer), std::string::npos) << layer;
    EXPECT_EQ(dxf.find("00002", dxf.find("00002") + 1), std::string::npos);

    // Separate ice codes: one layer per code.
    CurrentChart->SeparateIceCodes = 1;
    dxf = world.Convert("");
    EXPECT_NE(dxf.find("22030\r\n 70"), std::string::npos);
}

TEST(DXFFile, LineAcrossTheDateLine)
{
    // The export writes a line across 180 degrees on beyond it; the extent holds it.
    test::ExportTestWorld world(170, -10, -170, 10);
    test::WriteFile(world.Path("x.$$$"), Segment(200, {{1, 179.5}, {2, 180.5}}));
    tDXFFile dxf(world.Path("x.DXF"));
    dxf.Write(world.Path("x.$$$"));
    const std::string text = ReadFile(world.Path("x.DXF"));
    EXPECT_NE(text.find("$EXTMIN\r\n 10\r\n 179.5000\r\n 20\r\n   1.0000\r\n"), std::string::npos);
    EXPECT_NE(text.find("$EXTMAX\r\n 10\r\n 180.5000\r\n 20\r\n   2.0000\r\n"), std::string::npos);
}

TEST(DXFFile, OutputNames)
{
    EXPECT_EQ(tDXFFile("/a/bay").FileName, "/a/bay.dxf");
    EXPECT_EQ(tDXFFile("/a/bay.DxF").FileName, "/a/bay.DxF");
    EXPECT_EQ(tDXFFile("/a/bay.txt").FileName, "/a/bay.txt.dxf");
    EXPECT_EQ(tDXFFile("/a.b/bay").FileName, "/a.b/bay.dxf");
}

TEST(DXFFile, PointAsSeparatorUnderADecimalCommaLocale)
{
    DXFWorld world;
    const test::DecimalCommaLocale comma;
    const std::string dxf = world.Convert(Segment(200, {{51.5, -9.25}}));
    EXPECT_NE(dxf.find(" 10\r\n  -9.2500\r\n 20\r\n 51.5000\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("$EXTMIN\r\n 10\r\n  -9.2500\r\n"), std::string::npos);
    EXPECT_EQ(dxf.find(','), std::string::npos);
}

TEST(DXFFile, FailuresLeaveNoDrawing)
{
    DXFWorld world;
    test::MessageRecorder rec;
    // A segment longer than the array space converts like any other.
    WriteFile(world.Segments(), Segment(200, {{51, -9}, {52, -8}}) + Segment(200, {{51, -9}, {52, -8}, {53, -7}}));
    {
        const test::ScopedArraySpace space(2);
        tDXFFile dxf(world.Path("long"));
        dxf.Write(world.Segments());
    }
    EXPECT_TRUE(rec.Texts.empty());
    EXPECT_NE(ReadFile(world.Path("long.dxf")).find(" 20\r\n 53.0000"), std::string::npos);

    // A damaged segment file stops the conversion with an error; an older drawing
    // of that name stays as it was.
    WriteFile(world.Path("bay.dxf"), "old");
    WriteFile(world.Segments(), Segment(200, {{51, -9}}) + ">   200     2     \r\n 51.0000   -9.0000\r\n");
    {
        tDXFFile dxf(world.Path("bay"));
        EXPECT_THROW(dxf.Write(world.Segments()), EInOutError);
    }
    EXPECT_EQ(ReadFile(world.Path("bay.dxf")), "old");

    // An output that cannot be created: the message, and the segment file stays.
    rec.Texts.clear();
    tDXFFile bad(world.Path("none/bay"));
    bad.Write(world.Segments());
    EXPECT_EQ(rec.Texts, (Strings{world.Path("none/bay.dxf") + " is an invalid filename"}));
    EXPECT_TRUE(test::Exists(world.Segments()));
}

} // namespace
} // namespace torva
