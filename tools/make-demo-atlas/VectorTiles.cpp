// Atlas/Vector/: the vector tiles of the demo, made from the demo relief grid.
//   Qel_Con            depth contours at every depth code of the depth-code table on a
//                      10-minute sampling of the grid, and the coastline (0 m) on the
//                      full grid;
//   Ibcm_Con           the same lines for the IBCM chart series (the Mediterranean
//                      tiles), on the full 5-minute grid;
//   WVS/<scale>        the coastline north of 60 S, finer scales on finer samplings;
//   SCAR/<scale>       Antarctica: its 0 m line as ice coastline (22010) and its 500 m
//                      depth line as ice shelf front (22050), demo stand-ins for real
//                      ice features;
//   Qel_Trk, Geodas    a few invented ship tracklines, survey boxes and soundings
//                      (depths read off the grid).
#include "Contours.h"
#include "DemoTree.h"
#include "DepthCodes.h"
#include "AtomicFile.h"

#include "data/uVectorTile.h"
#include "vectile/VecTileWriter.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace torva::demo {

namespace {

// Bump when the tiles change, so existing trees are rewritten.
constexpr const char* kStamp = "demo vector tiles 3";
constexpr const char* kStampFile = "demo-vector.txt";

using vectile::GeoPoint;
using vectile::VecTileWriter;

struct Scale {
    const char* folder;
    int step;  // grid points between samples of the 5-minute grid
};
constexpr Scale kWvs[] = {{"Full", 1}, {"1to250k", 2}, {"1to1m", 3}, {"1to3m", 4}, {"1to12m", 6}, {"1to43m", 12}};
constexpr Scale kScar[] = {{"Full", 1}, {"1to1m", 3}, {"1to5m", 6}, {"1to10m", 12}};
constexpr int kContourStep = 2;  // contours on a 10-minute sampling
constexpr int kAntarcticRows = 3; // tile rows -9..-7: south of 60 S
// The tiles of the IBCM series' box (6 W .. 42 E, 30 N .. 47.5 N).
constexpr int kIbcmLonTiles[2] = {-1, 4};
constexpr int kIbcmLatTiles[2] = {3, 4};

std::string TileFile(const std::filesystem::path& folder, int lonTile, int latTile)
{
    return (folder / (VectorTileName(lonTile, latTile) + ".VEC")).string();
}

// Empties a tile folder of old tiles (a tile missing from the new set must not stay).
std::filesystem::path CleanFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".VEC") std::filesystem::remove(entry.path());
    return folder;
}

// One code of a tile set: the level contoured for it and the sampling (grid points
// between samples of the 5-minute grid).
struct CodeLevel {
    int32_t code;
    double level;
    int step;
};

// The level of the 0 m line: the atlas colours a grid value of 0 as land, so the line
// runs between 0 and -1 m, and a 0 m flat (river mouths, banks) keeps its outline.
constexpr double kCoastLevel = -0.5;

// The level of a depth code: between the code's depth and one metre shallower.
double DepthLevel(int32_t code)
{
    return 0.5 - code;
}

// Writes the lines of each code over every tile in the latitude rows given, in the
// order of the codes.
int64_t WriteContourSet(const ReliefGrid& relief, const std::filesystem::path& folder,
                        const std::vector<CodeLevel>& codeLevels, int latLo, int latHi, int lonLo = -18,
                        int lonHi = 17)
{
    std::map<int, std::vector<size_t>> bySampling;  // step -> indexes into codeLevels
    for (size_t l = 0; l < codeLevels.size(); ++l) bySampling[codeLevels[l].step].push_back(l);
    int64_t points = 0;
    for (int lonTile = lonLo; lonTile <= lonHi; ++lonTile)
        for (int latTile = latLo; latTile <= latHi; ++latTile) {
            std::vector<std::vector<Polyline>> lines(codeLevels.size());
            for (const auto& [step, indexes] : bySampling) {
                std::vector<double> levels;
                for (size_t l : indexes) levels.push_back(codeLevels[l].level);
                auto sampled = ContourTile(relief, lonTile, latTile, step, levels);
                for (size_t k = 0; k < indexes.size(); ++k) lines[indexes[k]] = std::move(sampled[k]);
            }
            VecTileWriter tile = VecTileWriter::ForTile(lonTile, latTile);
            for (size_t l = 0; l < lines.size(); ++l)
                for (const Polyline& line : lines[l]) {
                    tile.AddLine(codeLevels[l].code, line);
                    points += static_cast<int64_t>(line.size());
                }
            if (!tile.Empty()) tile.Save(TileFile(folder, lonTile, latTile));
        }
    return points;
}

// The grid value nearest a position, metres (negative below sea level).
int Relief(const ReliefGrid& relief, double lat, double lon)
{
    const int p = relief.PointsPerDegree();
    const int row = std::clamp(int(std::lround((90 - lat) * p)), 0, relief.Rows() - 1);
    const int col = std::clamp(int(std::lround((lon + 180) * p)), 0, relief.Cols() - 1);
    return relief.At(row, col);
}

struct Track {
    GeoPoint from, to;
};

// Tracklines with soundings every half degree, and survey boxes.
void WriteTracklineSet(const ReliefGrid& relief, const std::filesystem::path& folder,
                       const std::vector<Track>& tracks, const std::vector<Track>& boxes)
{
    std::map<std::pair<int, int>, VecTileWriter> tiles;
    auto tileAt = [&](int lonTile, int latTile) -> VecTileWriter& {
        auto it = tiles.find({lonTile, latTile});
        if (it == tiles.end()) it = tiles.emplace(std::pair{lonTile, latTile}, VecTileWriter::ForTile(lonTile, latTile)).first;
        return it->second;
    };
    auto addLine = [&](int32_t code, const Polyline& line) {
        double s = 90, w = 180, n = -90, e = -180;
        for (const GeoPoint& p : line) {
            s = std::min(s, p.Lat), n = std::max(n, p.Lat), w = std::min(w, p.Lon), e = std::max(e, p.Lon);
        }
        for (int lonTile = int(std::floor(w / 10)); lonTile <= int(std::floor(e / 10)); ++lonTile)
            for (int latTile = int(std::floor(s / 10)); latTile <= int(std::floor(n / 10)); ++latTile)
                tileAt(lonTile, latTile).AddLine(code, line);
    };
    for (const Track& t : tracks) {
        const int steps = std::max(2, int(std::hypot(t.to.Lat - t.from.Lat, t.to.Lon - t.from.Lon) / 0.5));
        Polyline line;
        for (int k = 0; k <= steps; ++k) {
            const double f = double(k) / steps;
            const GeoPoint p{t.from.Lat + f * (t.to.Lat - t.from.Lat), t.from.Lon + f * (t.to.Lon - t.from.Lon)};
            line.push_back(p);
            if (Relief(relief, p.Lat, p.Lon) < 0)
                tileAt(int(std::floor(p.Lon / 10)), int(std::floor(p.Lat / 10))).AddPoint(22224, p);
        }
        addLine(22222, line);
    }
    for (const Track& b : boxes)
        addLine(22223, {b.from, {b.from.Lat, b.to.Lon}, b.to, {b.to.Lat, b.from.Lon}, b.from});
    for (auto& [index, tile] : tiles) tile.Save(TileFile(folder, index.first, index.second));
}

}  // namespace

void MakeVectorTiles(DemoTree& tree)
{
    const std::filesystem::path vector = tree.Folder("Atlas") / "Vector";
    const std::filesystem::path stamp = vector / kStampFile;
    const std::string depthCodes = DepthCodeFileText();
    const std::string stampText = std::string(kStamp) + "\n" + depthCodes;
    if (tree.IsCurrent(stamp, true, [&] {
            std::ifstream in(stamp, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            return text.str() == stampText;
        })) {
        tree.Report(stamp, "up to date");
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(stamp, ignored);
    const auto started = std::chrono::steady_clock::now();
    const ReliefGrid& relief = tree.Relief();

    // Contours at the depth codes and the coastline at 0 m. The coastline of the
    // contour set (the atlas's default coastline) follows the full grid, as the relief
    // image does; the contours are sampled more coarsely.
    std::vector<CodeLevel> contourLevels, ibcmLevels;
    for (const DemoDepthCode& entry : DemoDepthCodes()) {
        if (entry.code >= 22000) continue;
        const double level = entry.code == 0 ? kCoastLevel : DepthLevel(entry.code);
        contourLevels.push_back({entry.code, level, entry.code == 0 ? 1 : kContourStep});
        ibcmLevels.push_back({entry.code, level, 1});
    }
    const int64_t contourPoints = WriteContourSet(relief, CleanFolder(vector / "Qel_Con"), contourLevels, -9, 8);
    tree.Report(vector / "Qel_Con", std::to_string(contourPoints) + " contour points");
    const int64_t ibcmPoints = WriteContourSet(relief, CleanFolder(vector / "Ibcm_Con"), ibcmLevels,
                                               kIbcmLatTiles[0], kIbcmLatTiles[1], kIbcmLonTiles[0], kIbcmLonTiles[1]);
    tree.Report(vector / "Ibcm_Con", std::to_string(ibcmPoints) + " contour points");

    for (const Scale& s : kWvs) {
        const auto folder = CleanFolder(vector / "WVS" / s.folder);
        const int64_t points =
            WriteContourSet(relief, folder, {{0, kCoastLevel, s.step}}, -9 + kAntarcticRows, 8);
        tree.Report(folder, std::to_string(points) + " coastline points");
    }
    for (const Scale& s : kScar) {
        const auto folder = CleanFolder(vector / "SCAR" / s.folder);
        const int64_t points = WriteContourSet(
            relief, folder, {{22010, kCoastLevel, s.step}, {22050, DepthLevel(500), s.step}}, -9,
            -9 + kAntarcticRows - 1);
        tree.Report(folder, std::to_string(points) + " ice-feature points");
    }

    WriteTracklineSet(relief, CleanFolder(vector / "Qel_Trk"),
                      {{{50.2, -52.0}, {44.1, -9.5}}, {{38.5, -72.5}, {33.0, -17.0}}, {{-34.5, 18.0}, {-6.0, -36.0}}},
                      {{{46.0, -30.0}, {48.5, -26.0}}, {{28.5, -45.0}, {31.0, -41.5}}});
    WriteTracklineSet(relief, CleanFolder(vector / "Geodas"),
                      {{{21.0, -157.5}, {37.5, -123.0}}, {{-33.8, 151.5}, {-41.0, 174.5}}},
                      {{{30.0, -150.0}, {33.0, -146.0}}});
    tree.Report(vector / "Qel_Trk", "tracklines, survey boxes and soundings");

    AtomicFile file(stamp);
    {
        std::ofstream out(file.TempPath(), std::ios::binary);
        out << stampText;
        if (!out) throw std::runtime_error("cannot write " + stamp.string());
    }
    file.Commit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char took[64];
    std::snprintf(took, sizeof took, "vector tiles written in %.1f s", seconds);
    tree.Report(vector, took);
}

}  // namespace torva::demo
