// Atlas/Carter.Idx and Atlas/Carter.Cor: correction areas and depth-correction tables of our
// own, computed from a simple sound-speed model (not Carter's published tables).
//
// Areas: five across the Arctic cap (60N..90N), sixteen per 30-degree zone from 60N to 90S.
// For each area the corrected depth of every nominal depth (an echo-sounder assumes 1500 m/s)
// is the depth that sound reaches in the same travel time through a water column whose
// temperature falls from a surface value (warm near the equator, cold near the poles) to
// 1.5 C at depth. Sound speed: Medwin's formula with a pressure term.
#include "DemoTree.h"
#include "SmallFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace torva::demo {

namespace {

constexpr int kIdxCount = 6128;  // 16-bit values of Carter.Idx
constexpr int kCorCount = 5813;  // 16-bit values of Carter.Cor
constexpr int kAreas = 85;

struct Area {
    double lat;  // centre of its zone
    double lon;  // centre of its longitude span
};

// The zones, north to south: first band, band count, areas across.
struct Zone {
    int firstBand, bands, across;
};
constexpr std::array<Zone, 6> kZones = {{{0, 30, 5}, {30, 30, 16}, {60, 30, 16},
                                         {90, 30, 16}, {120, 30, 16}, {150, 30, 16}}};

// Start longitude of column k of n (whole degrees, from -180).
int StartLon(int k, int n)
{
    return -180 + static_cast<int>(std::floor(360.0 * k / n));
}

double SoundSpeed(double t, double s, double z)
{
    return 1449.2 + 4.6 * t - 0.055 * t * t + 0.00029 * t * t * t + (1.34 - 0.010 * t) * (s - 35) + 0.016 * z;
}

// The depth that sound reaches in the travel time of `nominal` metres at 1500 m/s.
double TrueDepth(const Area& area, double nominal)
{
    const double cosLat = std::cos(area.lat * M_PI / 180);
    const double surface = 2.0 + 26.0 * cosLat * cosLat + 1.5 * std::sin(area.lon * M_PI / 180);
    const double deep = 1.5;
    const double salinity = std::fabs(area.lat) > 60 ? 34.3 : 35.0;
    const double time = nominal / 1500.0;
    double z = 0;
    double elapsed = 0;
    constexpr double step = 1.0;
    for (;;) {
        const double mid = z + step / 2;
        const double t = deep + (surface - deep) * std::exp(-mid / 700.0);
        const double dt = step / SoundSpeed(t, salinity, mid);
        if (elapsed + dt >= time)
            return z + step * (time - elapsed) / dt;
        elapsed += dt;
        z += step;
    }
}

std::vector<Area> Areas()
{
    std::vector<Area> areas;
    for (const Zone& zone : kZones) {
        const double lat = 90.0 - zone.firstBand - zone.bands / 2.0;
        for (int k = 0; k < zone.across; ++k)
            areas.push_back({lat, (StartLon(k, zone.across) + StartLon(k + 1, zone.across)) / 2.0});
    }
    return areas;
}

void Put(std::string& bytes, int value)
{
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(value));
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
}

std::string IndexFile()
{
    std::vector<int> idx(181);
    int area = 1;
    for (const Zone& zone : kZones) {
        for (int b = zone.firstBand; b < zone.firstBand + zone.bands; ++b) {
            idx[b] = static_cast<int>(idx.size());
            for (int k = 0; k < zone.across; ++k) {
                idx.push_back(StartLon(k, zone.across));
                idx.push_back(area + k);
            }
        }
        area += zone.across;
    }
    idx[180] = static_cast<int>(idx.size());
    if (area != kAreas + 1 || idx.size() > kIdxCount)
        throw std::logic_error("Carter index does not fit its file");
    idx.resize(kIdxCount, 0);
    std::string bytes;
    for (int v : idx)
        Put(bytes, v);
    return bytes;
}

std::string CorrectionFile()
{
    const std::vector<Area> areas = Areas();
    std::vector<int> positions(kAreas + 1);  // Cor[1..86]
    std::vector<int> nodes;
    for (int a = 1; a <= kAreas; ++a) {
        positions[a - 1] = kAreas + 2 + static_cast<int>(nodes.size());
        // Deepest node between 4000 and 8000 m.
        const int count = 40 + (a * 37) % 41;
        for (int j = 1; j <= count; ++j)
            nodes.push_back(static_cast<int>(std::lround(TrueDepth(areas[a - 1], 100.0 * j))));
    }
    positions[kAreas] = kAreas + 2 + static_cast<int>(nodes.size());
    if (positions.size() + nodes.size() > kCorCount)
        throw std::logic_error("Carter corrections do not fit their file");
    std::vector<int> cor = positions;
    cor.insert(cor.end(), nodes.begin(), nodes.end());
    cor.resize(kCorCount, 0);
    std::string bytes;
    for (int v : cor)
        Put(bytes, v);
    return bytes;
}

}  // namespace

void MakeCarterTables(DemoTree& tree)
{
    const auto folder = tree.Folder("Atlas");
    WriteSmallFile(tree, folder / "Carter.Idx", IndexFile(), "85 areas");
    WriteSmallFile(tree, folder / "Carter.Cor", CorrectionFile(), "tables of 85 areas");
}

}  // namespace torva::demo
