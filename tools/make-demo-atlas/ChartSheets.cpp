// Atlas/TORVA.Dat and Atlas/IBCM.Dat: the chart-sheet sets of the two series.
// A block per sheet: a header ">" + one blank + name [blanks label-lon blank label-lat],
// then its outline as "lon lat" lines. A sheet crossing the 180th meridian is split into
// its main sheet (up to 180) and a continuation "<name>*" (from -180), listed after all
// other sheets.
#include "ChartSheets.h"
#include "DemoTree.h"
#include "TextFile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace torva::demo {

namespace {

struct Sheet {
    std::string name;
    std::vector<std::pair<double, double>> outline;  // lon, lat
    bool labelled = false;
    double labelLon = 0, labelLat = 0;
};

// A box with a vertex every `step` degrees along its parallels, so that projections
// that bend the parallels still follow them.
std::vector<std::pair<double, double>> Box(double west, double south, double east, double north, double step)
{
    std::vector<std::pair<double, double>> outline;
    for (double lon = west; lon < east; lon += step)
        outline.emplace_back(lon, south);
    outline.emplace_back(east, south);
    for (double lon = east; lon > west; lon -= step)
        outline.emplace_back(lon, north);
    outline.emplace_back(west, north);
    return outline;
}

std::string SheetFileText(const std::vector<Sheet>& sheets)
{
    std::string text;
    for (const Sheet& sheet : sheets) {
        text += "> " + sheet.name;
        if (sheet.labelled)
            text += "  " + Number(sheet.labelLon) + " " + Number(sheet.labelLat);
        text += "\n";
        for (const auto& [lon, lat] : sheet.outline)
            text += Number(lon) + " " + Number(lat) + "\n";
    }
    return text;
}

// The world in 18 sheets: the north polar sheet G.01 (72 N to the pole), four bands of
// four sheets 5.02 .. 5.17 (90 degrees by 36), the south polar sheet 5.18; the sheets of
// the last column run from 120 E to 150 W and continue across the 180th meridian.
std::vector<Sheet> TorvaSheets()
{
    std::vector<Sheet> sheets;
    std::vector<Sheet> continuations;
    Sheet north{"G.01", Box(-180, 72, 180, 90, 30), true, 0, 80};
    sheets.push_back(north);
    const double bands[4] = {72, 36, 0, -36};
    int number = 2;
    for (const double top : bands) {
        for (int column = 0; column < 4; ++column) {
            char name[16];
            std::snprintf(name, sizeof name, "5.%02d", number++);
            const double west = -150 + 90.0 * column;
            Sheet sheet{name, {}, column == 1, west + 45, top - 18};
            if (column < 3) {
                sheet.outline = Box(west, top - 36, west + 90, top, 30);
            } else {
                sheet.outline = Box(west, top - 36, 180, top, 30);
                continuations.push_back({sheet.name + "*", Box(-180, top - 36, -150, top, 30)});
            }
            sheets.push_back(sheet);
        }
    }
    sheets.push_back({"5.18", Box(-180, -90, 180, -72, 30), true, 0, -80});
    sheets.insert(sheets.end(), continuations.begin(), continuations.end());
    return sheets;
}

// The Mediterranean in six sheets 1.01 .. 1.06 (14 degrees by 8).
std::vector<Sheet> IbcmSheets()
{
    std::vector<Sheet> sheets;
    int number = 1;
    for (const double north : {46.0, 38.0}) {
        for (int column = 0; column < 3; ++column) {
            char name[16];
            std::snprintf(name, sizeof name, "1.%02d", number++);
            const double west = -6 + 14.0 * column;
            sheets.push_back({name, Box(west, north - 8, west + 14, north, 14)});
        }
    }
    return sheets;
}

}  // namespace

std::vector<SheetSummary> MainSeriesSheets()
{
    const std::vector<Sheet> sheets = TorvaSheets();
    auto box = [](const Sheet& sheet) {
        SheetSummary s{sheet.name, 180, 90, -180, -90};
        for (const auto& [lon, lat] : sheet.outline) {
            s.west = std::min(s.west, lon);
            s.east = std::max(s.east, lon);
            s.south = std::min(s.south, lat);
            s.north = std::max(s.north, lat);
        }
        return s;
    };
    std::vector<SheetSummary> summaries;
    for (const Sheet& sheet : sheets) {
        if (sheet.name.ends_with("*"))
            continue;
        SheetSummary s = box(sheet);
        // A sheet across the meridian runs on to the east bound of its continuation.
        for (const Sheet& other : sheets)
            if (other.name == sheet.name + "*")
                s.east = box(other).east + 360;
        summaries.push_back(s);
    }
    return summaries;
}

void MakeChartSheets(DemoTree& tree)
{
    const auto atlas = tree.Folder("Atlas");
    const auto torva = TorvaSheets();
    const auto ibcm = IbcmSheets();
    WriteTextFile(tree, atlas / "TORVA.Dat", SheetFileText(torva), std::to_string(torva.size()) + " sheets");
    WriteTextFile(tree, atlas / "IBCM.Dat", SheetFileText(ibcm), std::to_string(ibcm.size()) + " sheets");
}

}  // namespace torva::demo
