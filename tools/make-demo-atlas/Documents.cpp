// ASCIIDOC/: the plain-text documents the atlas's Info menu lists, short texts of our own
// about the demo data: the export formats, each sheet of the main series, the IBCM
// series, the two trackline sources, the two coastlines and the feature names.
#include "ChartSheets.h"
#include "DemoTree.h"
#include "TextFile.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace torva::demo {

namespace {

constexpr const char* DemoNote = "Demo data, made for trying the atlas out: not for navigation.";

// Turns the sign into a hemisphere letter, so -60 reads "60 S". The equator has no hemisphere and
// is spelled out.
std::string Latitude(double lat)
{
    if (lat == 0)
        return "the equator";
    return Number(lat < 0 ? -lat : lat) + (lat < 0 ? " S" : " N");
}

// Accepts longitudes that run on past 180, as a sheet across the date line has them: 190 becomes
// -170 and reads "170 W".
std::string Longitude(double lon)
{
    if (lon > 180)
        lon -= 360;
    // 0 and 180 belong to neither hemisphere, so they get no letter. 360 also ends here, since it
    // was reduced to 0 above.
    if (lon == 0 || lon == 180 || lon == -180)
        return Number(lon < 0 ? -lon : lon);
    return Number(lon < 0 ? -lon : lon) + (lon < 0 ? " W" : " E");
}

// Ends every line with CR LF, the separator Reflowed splits on. An empty string in the list gives
// a blank line, which Reflowed keeps as a paragraph break.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// The text window is 70 "X" wide, less its margins and scroll bar: lines of at most
// this many characters show without wrapping.
constexpr size_t kWidth = 62;

// Joins the lines of each paragraph (lines of one indentation, between blank lines or
// lines of another indentation) and breaks them again at kWidth, keeping the indentation.
std::string Reflowed(const std::string& text)
{
    std::vector<std::pair<size_t, std::string>> lines;  // indentation, words
    // A last line without CR LF is still taken: end becomes the text size, and the step of 2 then
    // moves past it and ends the loop. A text that does end in CR LF gives no extra empty line.
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        // A line that is empty or all spaces makes the search return npos. Limiting it to the
        // line's size leaves no words, and that is how the second pass recognises a blank line.
        const size_t indent = std::min(line.find_first_not_of(' '), line.size());
        lines.emplace_back(indent, line.substr(indent));
        at = end + 2;
    }
    std::string result;
    std::string paragraph;
    size_t indent = 0;
    // Writes out the collected paragraph at the current indentation and empties it. It captures by
    // reference, so it must run before indent takes the value of the next paragraph. With nothing
    // collected it adds nothing.
    auto flush = [&] {
        std::string line(indent, ' ');
        size_t from = 0;
        while (from < paragraph.size()) {
            size_t to = paragraph.find(' ', from);
            if (to == std::string::npos)
                to = paragraph.size();
            const std::string word = paragraph.substr(from, to - from);
            // The 1 is the blank before the word. With 58 characters on the line, a word of 3
            // still fits (62) and a word of 4 starts a new line. The first test keeps a word
            // longer than the width from producing an empty line: it is put alone on its line and
            // runs over.
            if (line.size() > indent && line.size() + 1 + word.size() > kWidth) {
                result += line + "\r\n";
                line.assign(indent, ' ');
            }
            line += (line.size() > indent ? " " : "") + word;
            from = to + 1;
        }
        // The last line of a paragraph is still pending after the loop, because the loop only
        // emits a line when the next word does not fit.
        if (!paragraph.empty())
            result += line + "\r\n";
        paragraph.clear();
    };
    for (const auto& [lineIndent, words] : lines) {
        // A change of indentation closes the paragraph, so a heading such as "ASCII" at column 0
        // is not joined with the text indented by two beneath it. Neighbouring lines with equal
        // indentation are always merged, so entries that must stay on separate lines need a blank
        // line or a different indentation between them.
        if (words.empty() || lineIndent != indent || paragraph.empty()) {
            flush();
            if (words.empty()) {
                result += "\r\n";
                continue;
            }
        }
        indent = lineIndent;
        paragraph += (paragraph.empty() ? "" : " ") + words;
    }
    // The text may end without a blank line, so the last paragraph is still waiting here.
    flush();
    return result;
}

// Builds the page for one sheet. Line breaks inside its sentences don't matter, since Reflowed
// joins them again; only the blank lines shape the result.
std::string SheetText(const SheetSummary& sheet)
{
    // A sheet that touches either pole is treated as a full cap: its east and west limits are left
    // out of the text. Comparing exactly works because 90 and -90 have exact double values.
    const bool polar = sheet.north == 90 || sheet.south == -90;
    std::string text = "Documentation for TORVA Sheet " + sheet.name + "\r\n\r\n";
    // Names the edge away from the pole. A sheet from 64 to 90 would read "from 64 N to the pole",
    // one from -90 to -60 "from 60 S to the pole".
    if (polar)
        text += "The sheet covers the polar cap from " + Latitude(sheet.north == 90 ? sheet.south : sheet.north) +
                " to the pole, all longitudes.\r\n";
    else
        text += "The sheet covers " + Latitude(sheet.south) + " to " + Latitude(sheet.north) + ",\r\n" +
                Longitude(sheet.west) + " to " + Longitude(sheet.east) + ".\r\n";
    // An eastern limit above 180 marks a sheet that runs across the meridian. Caps are left out
    // because they cover all longitudes anyway.
    if (sheet.east > 180 && !polar)
        text += "It crosses the 180th meridian; its part east of it is listed as\r\nsheet " + sheet.name +
                "* after the other sheets.\r\n";
    text += Lines({
        "",
        "Contours: the demo relief (ETOPO5, 5-minute spacing) contoured at",
        "the depth codes of Atlas/Depcodes.Dat. The coastline is the 0 m line",
        "of the same relief.",
        "",
        DemoNote,
    });
    return text;
}

}  // namespace

// Collects all documents as pairs of file name and text and writes them in one loop at the end, so
// each text passes through Reflowed and new ones need only be added to the list. The figures in
// the literal texts are typed in, not computed: a change to the data sets, codes or resolutions
// has to be repeated here by hand.
void MakeDocuments(DemoTree& tree)
{
    const auto folder = tree.Folder("ASCIIDOC");
    std::vector<std::pair<std::string, std::string>> documents;
    documents.emplace_back("GEXPORT.TXT", Lines({
        "Gridded Data Export Formats",
        "",
        "File > Export Data > Gridded Data writes the grid points of the chart",
        "area in one of these formats:",
        "",
        "ASCII - Longitude Latitude Depth",
        "  A header, then one line per point: longitude, latitude and depth in",
        "  metres (negative below sea level). Positions in decimal degrees,",
        "  degrees and minutes, or degrees, minutes and seconds; longitudes",
        "  0..360, -180..180 or with E/W; latitudes signed or with N/S.",
        "  Points without data are left out.",
        "",
        "ASCII - Depth only",
        "  One depth per line, or one row of the grid per line separated by",
        "  commas, blanks or in fixed-width columns. Rows run from north to",
        "  south, points within a row from west to east. Points without data",
        "  hold -32768, as the header's units line says.",
        "",
        "ASCII - for conversion to ESRI raster format",
        "  The ESRI ASCII grid: ncols, nrows, xllcenter, yllcenter,",
        "  cellsize and NODATA_value (-32768, the value of the points",
        "  without data), then the rows from north to south.",
        "",
        "netCDF - GMT (2 byte Integers)",
        "  A classic netCDF file in the layout of the atlas's own grids:",
        "  x_range, y_range, z_range, spacing, dimension and z (short, its",
        "  _FillValue -32768 marking the points without data).",
        "",
        "Numbers are written with \".\" as the decimal separator.",
    }));
    documents.emplace_back("VEXPORT.TXT", Lines({
        "Vector Data Export Formats",
        "",
        "File > Export Data > Vector Data writes the lines shown on the map",
        "(contours, coastline, tracklines, survey boxes, isolated soundings)",
        "clipped to the chart area.",
        "",
        "ASCII",
        "  Segments: a header line \">\" with the depth code and the number of",
        "  points, then one line per point: latitude and longitude in degrees.",
        "  Ordered groups the segments by depth code in the order of the depth",
        "  table; Contiguous joins the pieces of each code into whole lines.",
        "",
        "DXF",
        "  An ASCII drawing: one layer per depth code, one POLYLINE per",
        "  segment, one POINT per isolated sounding; X is the longitude and",
        "  Y the latitude. Closed lines can be written as closed polylines.",
        "",
        "ShapeFile",
        "  A PolyLine shapefile (.shp, .shx and a .dbf table whose DEPTH field",
        "  holds the depth code). Isolated soundings go into a second, Point",
        "  shapefile named after the first with \"Soundings\" added.",
    }));
    for (const SheetSummary& sheet : MainSeriesSheets()) {
        std::string file = sheet.name;
        // Dots are dropped from the file name only, so a sheet called 5.01 would get TORVA501.TXT
        // while its text still says 5.01.
        std::erase(file, '.');
        documents.emplace_back("TORVA" + file + ".TXT", SheetText(sheet));
    }
    // The figures belong together: 16 degrees of latitude at 8 per sheet make two rows, so six
    // sheets stand three to a row and reach from 6 W over 42 degrees to 36 E. The contoured area
    // is wider on the west, east and north sides.
    documents.emplace_back("IBCM.TXT", Lines({
        "General Documentation for the IBCM",
        "",
        "The IBCM series covers the Mediterranean in six sheets, 1.01 to 1.06,",
        "each 14 degrees of longitude by 8 of latitude from 6 W, 30 N to 46 N.",
        "Its contours (Atlas/Vector/Ibcm_Con) are the demo relief contoured on",
        "the full 5-minute grid between 10 W and 50 E, 30 N and 50 N.",
        "The series has no tracklines, survey boxes or isolated soundings.",
        "",
        DemoNote,
    }));
    documents.emplace_back("TORVATRK.TXT", Lines({
        "TORVA Trackline Control",
        "",
        "A few invented ship tracks (code 22222) with a sounding every half",
        "degree where the relief lies below sea level (code 22224), and survey",
        "boxes (code 22223), in Atlas/Vector/Qel_Trk. They stand in for the",
        "survey lines behind a chart's contours and show how the trackline",
        "layers are drawn, queried and exported.",
        "",
        DemoNote,
    }));
    documents.emplace_back("GEODAS.TXT", Lines({
        "IHO DCDB Trackline Inventory",
        "",
        "The same invented tracks, soundings and survey boxes as the TORVA",
        "trackline set, in Atlas/Vector/Geodas: the source chosen when the",
        "chart does not use the TORVA tracklines.",
        "",
        DemoNote,
    }));
    documents.emplace_back("WVS.TXT", Lines({
        "World Vector Shoreline",
        "",
        "The coastline north of 60 S: the 0 m line of the demo relief at six",
        "resolutions (Atlas/Vector/WVS: Full, 1:250k, 1:1M, 1:3M, 1:12M and",
        "1:43M), sampled every 1, 2, 3, 4, 6 and 12 grid points. The atlas",
        "picks the resolution by the size of the chart area unless one is",
        "chosen in the coastline menu.",
        "",
        DemoNote,
    }));
    documents.emplace_back("SCAR.TXT", Lines({
        "SCAR Antarctic Coastline",
        "",
        "South of 60 S: the 0 m line of the demo relief as ice code 22010 and",
        "the 500 m depth line as 22050 (Atlas/Vector/SCAR, four resolutions).",
        "They stand in for the ice features of an Antarctic coastline.",
        "",
        DemoNote,
    }));
    // The counts 88, 21 and 19 must follow the entries written to the three files.
    documents.emplace_back("FEATURES.TXT", Lines({
        "Geographic Feature Names",
        "",
        "Atlas/Features.Dat: 88 well-known undersea features (deeps, trenches,",
        "ridges, fracture zones, seamounts, plateaus, plains and canyons) at",
        "approximate positions. Atlas/Islands.Dat and Atlas/Places.Dat: 21",
        "islands and 19 coastal places. The lists and positions are our own.",
        "",
        DemoNote,
    }));
    for (const auto& [name, text] : documents)
        WriteTextFile(tree, folder / name, Reflowed(text), "Info menu document");
}

}  // namespace torva::demo
