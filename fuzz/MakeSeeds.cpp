// Writes the fuzzer's seed corpus: small generated tiles of contours, coastlines with
// ice codes, tracklines and soundings, in one-degree and coarser cells.
#include <cmath>
#include <numbers>
#include <cstdio>
#include <string>

#include "vectile/VecTileWriter.h"

using torva::vectile::GeoPoint;
using torva::vectile::TileGeometry;
using torva::vectile::VecTileWriter;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus dir>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    int n = 0;
    auto save = [&](const VecTileWriter& w) { w.Save(dir + "/seed" + std::to_string(n++) + ".VEC"); };

    VecTileWriter contours = VecTileWriter::ForTile(-1, 5);
    for (int depth : {0, 200, 1000, 3000}) {
        std::vector<GeoPoint> ring;
        for (int k = 0; k <= 24; ++k) {
            const double a = k * 2 * std::numbers::pi / 24;
            ring.push_back({55 + (1 + depth / 1000.0) * std::sin(a), -5 + (1 + depth / 1000.0) * std::cos(a)});
        }
        contours.AddLine(depth, ring);
    }
    save(contours);

    VecTileWriter coast = VecTileWriter::ForTile(0, -8);
    coast.AddLine(0, {{-75, 1}, {-74.5, 3.5}, {-76, 8}});
    coast.AddLine(22010, {{-79, 2}, {-78, 2.5}});
    coast.AddLine(22030, {{-71, 9}, {-72, 9.5}});
    coast.AddEmptyCell(22100, 4, 4);
    coast.AddRecord(22050, 2, 2, {});
    save(coast);

    VecTileWriter tracks = VecTileWriter::ForTile(17, 0);
    tracks.AddLine(22222, {{1, 171}, {9, 179}});
    tracks.AddLine(22223, {{2, 172}, {2, 174}, {4, 174}, {4, 172}, {2, 172}});
    for (int k = 0; k < 6; ++k) tracks.AddPoint(22224, {5.5 + k * 0.3, 175.2 + k * 0.2});
    save(tracks);

    TileGeometry coarse;
    coarse.LatOrigin = 30000000;
    coarse.LonOrigin = 10000000;
    coarse.CellSize = 2500000;
    coarse.LatCells = 4;
    coarse.LonCells = 4;
    coarse.PointUnit = 50;
    VecTileWriter big(coarse);
    big.AddLine(500, {{30.5, 10.5}, {39.5, 19.5}, {31, 19}});
    save(big);
    return 0;
}
