// Atlas/Islands.Dat and Atlas/Places.Dat: point lists of islands and coastal places.
// Lines: latitude [N|S] longitude [E|W] [placement digit] label, "." as the decimal
// separator. Both hemisphere notations and several label placements are used, so the
// demo shows every form the reader takes.
#include "DemoTree.h"
#include "TextFile.h"

#include <array>
#include <string>

namespace torva::demo {

namespace {

struct DemoPoint {
    double lat;
    double lon;
    int placement;  // 0: the label is only shown by the query
    const char* label;
};

// Islands, positions rounded to a tenth of a degree.
constexpr std::array kIslands = {
    DemoPoint{64.9, -18.6, 9, "Iceland"},
    DemoPoint{72.0, -40.0, 5, "Greenland"},
    DemoPoint{78.0, 16.0, 6, "Svalbard"},
    DemoPoint{37.8, -25.5, 3, "Azores"},
    DemoPoint{-37.1, -12.3, 3, "Tristan da Cunha"},
    DemoPoint{-54.3, -36.5, 9, "South Georgia"},
    DemoPoint{-19.0, 46.7, 6, "Madagascar"},
    DemoPoint{-49.3, 69.5, 3, "Kerguelen"},
    DemoPoint{7.9, 80.7, 6, "Sri Lanka"},
    DemoPoint{-42.0, 146.6, 8, "Tasmania"},
    DemoPoint{-17.8, 178.0, 1, "Viti Levu"},
    DemoPoint{-44.0, -176.5, 3, "Chatham Islands"},
    DemoPoint{19.6, -155.5, 9, "Hawaii"},
    DemoPoint{21.5, -78.0, 2, "Cuba"},
    DemoPoint{37.6, 14.0, 8, "Sicily"},
    DemoPoint{40.1, 9.0, 4, "Sardinia"},
    DemoPoint{42.1, 9.1, 6, "Corsica"},
    DemoPoint{39.6, 3.0, 8, "Mallorca"},
    DemoPoint{35.2, 24.9, 8, "Crete"},
    DemoPoint{35.0, 33.0, 6, "Cyprus"},
    DemoPoint{-7.3, 72.4, 0, "Diego Garcia"},
};

// Coastal places, positions rounded to a hundredth of a degree.
constexpr std::array kPlaces = {
    DemoPoint{64.15, -21.94, 3, "Reykjavik"},
    DemoPoint{38.72, -9.14, 1, "Lisbon"},
    DemoPoint{14.72, -17.47, 1, "Dakar"},
    DemoPoint{-33.92, 18.42, 7, "Cape Town"},
    DemoPoint{-22.91, -43.17, 9, "Rio de Janeiro"},
    DemoPoint{-33.05, -71.62, 1, "Valparaiso"},
    DemoPoint{44.65, -63.57, 3, "Halifax"},
    DemoPoint{61.22, -149.90, 3, "Anchorage"},
    DemoPoint{21.31, -157.86, 7, "Honolulu"},
    DemoPoint{35.68, 139.69, 3, "Tokyo"},
    DemoPoint{-33.87, 151.21, 9, "Sydney"},
    DemoPoint{-36.85, 174.76, 3, "Auckland"},
    DemoPoint{19.08, 72.88, 1, "Mumbai"},
    DemoPoint{43.30, 5.37, 2, "Marseille"},
    DemoPoint{40.85, 14.27, 3, "Naples"},
    DemoPoint{37.94, 23.65, 1, "Piraeus"},
    DemoPoint{41.01, 28.98, 3, "Istanbul"},
    DemoPoint{31.20, 29.92, 8, "Alexandria"},
    DemoPoint{32.09, 34.78, 0, "Tel Aviv"},
};

std::string Degrees(double value, const char* positive, const char* negative)
{
    return Number(value < 0 ? -value : value) + " " + (value < 0 ? negative : positive);
}

// Every other line with hemisphere letters, the others with signed numbers.
template <size_t N>
std::string PointFileText(const std::array<DemoPoint, N>& points)
{
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        const DemoPoint& p = points[i];
        if (i % 2 == 0)
            text += Degrees(p.lat, "N", "S") + " " + Degrees(p.lon, "E", "W");
        else
            text += Number(p.lat) + " " + Number(p.lon);
        if (p.placement > 0)
            text += " " + std::to_string(p.placement);
        text += std::string(" ") + p.label + "\n";
    }
    return text;
}

}  // namespace

void MakePointFiles(DemoTree& tree)
{
    const auto atlas = tree.Folder("Atlas");
    WriteTextFile(tree, atlas / "Islands.Dat", PointFileText(kIslands), std::to_string(kIslands.size()) + " islands");
    WriteTextFile(tree, atlas / "Places.Dat", PointFileText(kPlaces), std::to_string(kPlaces.size()) + " places");
}

}  // namespace torva::demo
