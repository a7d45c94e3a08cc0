/*
 * Turns a segment file into a DXF drawing: a header with the extent, a layer table, then the
 * entities. Write reads the segment file twice, first for the extent and then for the entities,
 * because the header comes before the points. WriteHeader fills layers_, and the polylines later
 * find their colour number by a code's place in it. DXF text is a sequence of pairs, a group code
 * line followed by a value line, so the calls of Line must stay paired.
 */
#include "export/uDXFFile.h"

#include <algorithm>
#include <cstdio>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "data/uVector.h"
#include "export/uSegmentConversion.h"
#include "export/uSegmentFormat.h"
#include "platform/Checked.h"
#include "platform/LocaleNumbers.h"
#include "platform/Messages.h"
#include "platform/MenuItems.h"

namespace torva {

tDXFFile* DXFFileObj = nullptr;

namespace {

constexpr uint16_t SoundingCode = 22224;
// First and last entry of each class, both inclusive: with a DepthCount of 20, the first class
// covers items 21 to 28 and the second 29 to 31.
constexpr int IceClassEntries[2][2] = {{1, 8}, {9, 11}};  // entries after DepthCount

// Pads with zeros to five digits, so code 7 becomes "00007"; the largest 16-bit code, 65535, just
// fills them.
std::string LayerName(uint16_t Code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%5.5d", static_cast<int>(Code));
    return buffer;
}

std::string IntText(int Value, const char* format)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, Value);
    return buffer;
}

std::string UpperExtension(const std::string& name)
{
    const size_t slash = name.find_last_of("\\/:");
    const size_t dot = name.rfind('.');
    // A dot before the last separator belongs to a folder: "maps.v2/coast" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = name.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return ext;
}

} // namespace

tDXFFile::tDXFFile(const std::string& Name) : FileName(Name)
{
    // Another extension is kept and extended: "chart.txt" becomes "chart.txt.dxf", while
    // "chart.Dxf" stays as it is.
    if (UpperExtension(FileName) != ".DXF") FileName += ".dxf";
    Trace("tDXFFile.Create");
}

tDXFFile::~tDXFFile()
{
    Trace("tDXFFile.Destroy");
}

void tDXFFile::Line(const std::string& Text)
{
    out_->WriteLine(Text);
}

// The place in layers_ counted from 1, which matches the colour WriteLayer gave the layer; 0 means
// that the code has no layer.
uint8_t tDXFFile::FindLayer(uint16_t Code) const
{
    const auto it = std::find(layers_.begin(), layers_.end(), Code);
    return it == layers_.end() ? 0 : static_cast<uint8_t>(it - layers_.begin() + 1);
}

void tDXFFile::WriteLayer(uint16_t Code, uint16_t& Counter)
{
    // Adding the code and raising Counter belong together: if one happened without the other,
    // FindLayer would no longer return the layer's colour.
    layers_.push_back(Code);
    for (const char* text : {"  0", "LAYER", "  2"}) Line(text);
    Line(LayerName(Code));
    Line(" 70");
    Line("    0");
    Line(" 62");
    Line(IntText(Counter, "%5d"));
    Line("  6");
    Line("CONTINUOUS");
    ++Counter;
}

void tDXFFile::WriteHeader()
{
    const tChartObj& chart = *CurrentChart;
    const tVectorDepthObj& depths = *chart.Depths;
    // The highest item index to visit, not a number of items: the loops below include it.
    const int count = std::min<int>(depths.Count(), MaxDepthEntries - 1);
    auto displayed = [&](int k) { return depths.Items[static_cast<size_t>(k)].IsDisplayed(); };

    for (const char* text : {"  0", "SECTION", "  2", "HEADER", "  9", "$EXTMIN", " 10"}) Line(text);
    Line(FormatFixedHalfAway(box_.West(), 9, 4));
    Line(" 20");
    Line(FormatFixedHalfAway(box_.South(), 9, 4));
    for (const char* text : {"  9", "$EXTMAX", " 10"}) Line(text);
    Line(FormatFixedHalfAway(box_.East(), 9, 4));
    Line(" 20");
    Line(FormatFixedHalfAway(box_.North(), 9, 4));
    for (const char* text : {"  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70"})
        Line(text);
    int layerCount = 0;
    if (chart.BathymetryDisplay)
        for (int k = 1; k <= count; ++k) layerCount += displayed(k) ? 1 : 0;
    Line(IntText(layerCount, "%3d"));

    layers_.clear();
    uint16_t counter = 1;
    auto enter = [&](uint16_t code) {
        // Different items can lead to the same code, and each layer may stand in the table only
        // once.
        if (FindLayer(code) == 0) WriteLayer(code, counter);
    };
    const bool coastline = MenuItems().Checked("DisplayCoastline");
    const bool contourCoast = MenuItems().Checked("NotWVSRes1");
    int first = 1;
    // With DisplayCoastline checked and NotWVSRes1 not, item 0 gets layer 0 whatever its own code,
    // and the ice classes get layers 1 and 2. With both checked, item 0 joins the loop below and
    // is entered under its own code.
    if (coastline && !contourCoast) {
        if (displayed(0)) enter(0);
        if (chart.BathymetryDisplay && depths.IceCount > 0) {
            for (int cls = 0; cls < 2; ++cls) {
                bool any = false;
                for (int k = depths.DepthCount + IceClassEntries[cls][0];
                     k <= std::min(count, depths.DepthCount + IceClassEntries[cls][1]); ++k)
                    any = any || displayed(k);
                if (any) enter(static_cast<uint16_t>(cls + 1));
            }
        }
    } else if (coastline && contourCoast) {
        first = 0;
    }
    for (int k = first; k <= count; ++k) {
        // Item 0 does not depend on BathymetryDisplay; the other items do.
        if (!((chart.BathymetryDisplay || k == 0) && displayed(k))) continue;
        const uint16_t code = depths.Items[static_cast<size_t>(k)].Code;
        // Ice codes get their own layers only with SeparateIceCodes. Otherwise they share the
        // layer of their class, and a code of class 0 gets none.
        if (code < FirstIceCode || chart.SeparateIceCodes) {
            enter(code);
        } else if (const uint8_t cls = TrackLineClass(code); cls != 0) {
            enter(cls);
        }
    }
    // One checked item of the three is enough to enter all the special codes seen, not just those
    // of that item.
    if (MenuItems().Checked("DisplayTrackline") || MenuItems().Checked("DisplayAreaOutline") ||
        MenuItems().Checked("DisplayIsolatedSounding"))
        for (int32_t code = tSpecialSetSeen::First; code <= tSpecialSetSeen::Last; ++code)
            if (SpecialSetSeen[code]) enter(static_cast<uint16_t>(code));

    for (const char* text : {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) Line(text);
}

void tDXFFile::WritePosition(const char* Kind, double Lon, double Lat)
{
    Line("  0");
    Line(Kind);
    Line("  8");
    Line(LayerName(code_));
    Line(" 10");
    Line(FormatFixedHalfAway(Lon, 9, 4));
    Line(" 20");
    Line(FormatFixedHalfAway(Lat, 8, 4));
}

void tDXFFile::WritePoint(double Lon, double Lat)
{
    WritePosition("POINT", Lon, Lat);
}

void tDXFFile::WritePolylineStart(bool IsClosed)
{
    Line("  0");
    Line("POLYLINE");
    Line("  8");
    Line(LayerName(code_));
    Line(" 62");
    // A code without a layer takes the colour of its layer (256, "by layer").
    const uint8_t colour = FindLayer(code_);
    Line(IntText(colour != 0 ? colour : 256, "%5d"));
    Line("  6");
    Line("CONTINUOUS");
    // Group 66 announces that VERTEX entities follow, so the vertices and WriteSeqEnd must come
    // after this start.
    Line(" 66");
    Line("     1");
    if (IsClosed) {
        Line(" 70");
        Line("     1");
    }
}

void tDXFFile::WriteVertex(double Lon, double Lat)
{
    WritePosition("VERTEX", Lon, Lat);
}

void tDXFFile::WriteSeqEnd()
{
    Line("  0");
    Line("SEQEND");
}

void tDXFFile::WriteEndOfFile()
{
    for (const char* text : {"  0", "ENDSEC", "  0", "EOF"}) Line(text);
}

void tDXFFile::WriteSegment(const std::vector<double>& Lat, const std::vector<double>& Lon)
{
    const size_t n = Lat.size();
    if (n == 0) return;  // a segment without points draws nothing
    // Soundings are separate places, so each becomes a POINT of its own with no line between them.
    if (code_ == SoundingCode) {
        for (size_t i = 0; i < n; ++i) WritePoint(Lon[i], Lat[i]);
        return;
    }
    // The closed flag draws the last side, so the repeated end point is left out: A, B, C, A is
    // written as A, B, C. The comparison is exact, and without Closed the points are written as an
    // open line.
    const bool ring = Closed && Lat[0] == Lat[n - 1] && Lon[0] == Lon[n - 1];
    WritePolylineStart(ring);
    for (size_t i = 0; i < (ring ? n - 1 : n); ++i) WriteVertex(Lon[i], Lat[i]);
    WriteSeqEnd();
}

void tDXFFile::Write(const std::string& SegmentFileName)
{
    out_ = std::make_unique<tTextWriter>(FileName, tTextWriter::tMode::Create);
    if (!out_->IsOpen()) {
        out_.reset();
        ShowMessage(FileName + " is an invalid filename");
        return;
    }
    // Its destructor runs on every way out of Write, exceptions included, so out_ does not outlive
    // the call.
    struct tReset {
        std::unique_ptr<tTextWriter>& out;
        ~tReset() { out.reset(); }  // an unfinished drawing is removed
    } reset{out_};

    // An empty segment file still gives a complete drawing, with header and layer table but no
    // entities.
    const bool empty = SegmentFileEmpty(SegmentFileName);
    std::vector<double> lat, lon;
    box_ = {};
    if (!empty) {
        // The header's extent first: the box around every point.
        tTextReader in(SegmentFileName);
        int32_t code = 0;
        while (!in.Eof()) {
            ReadSegmentForConversion(in, code, lat, lon);
            box_.Add(lat, lon);
        }
    }
    box_ = HeaderBox(box_);
    WriteHeader();
    if (!empty) {
        tTextReader in(SegmentFileName);
        while (!in.Eof()) {
            int32_t code = 0;
            ReadSegmentForConversion(in, code, lat, lon);
            // The entity writers take the layer name from code_, so it must be set before
            // WriteSegment.
            code_ = Narrow<uint16_t>(code);
            WriteSegment(lat, lon);
        }
    }
    WriteEndOfFile();
    out_->Commit();
    // Comes after Commit, so an exception up to that point leaves the segment file in place for
    // another conversion.
    DeleteConvertedSegmentFile(SegmentFileName);
}

} // namespace torva
