// Writes the fuzz targets' seed corpora, one folder per target: small generated
// tiles of contours, coastlines with ice codes, tracklines and soundings, in
// one-degree and coarser cells; a few lines of every text file the atlas reads;
// Carter's tables; a small grid, and small grids of every kind of value.
#include <QDir>

#include <netcdf.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>
#include <numbers>
#include <cstdio>
#include <string>

#include "data/GridFixture.h"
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
    const std::string root = argv[1];
    // Creates the target's folder with its parents before giving the path, because an ofstream
    // does not create folders.
    const auto folder = [&](const char* target) {
        const std::string dir = root + "/" + target;
        QDir().mkpath(QString::fromStdString(dir));
        return dir;
    };
    // One counter serves all targets, so the numbers run on from folder to folder: settings gets
    // seed0, the two survey seeds are seed4 and seed5, and the first vector tile is seed15. Adding
    // a seed in the middle renames those after it.
    int n = 0;
    const auto text = [&](const char* target, const std::string& content) {
        std::ofstream(folder(target) + "/seed" + std::to_string(n++), std::ios::binary) << content;
    };

    text("settings", "; Software\\TORVA Digital Atlas\n[Map]\nAutomatic Redraw=TRUE\nOverlap=10\n"
                     "\"Fast Redraw\"=zzz\n\n[Colours]\nLand=clRed\nSea=$00FF8000\n[File]\nUser Data 1=/x/p.txt\n");
    text("user_data", "1 2 A\n\n  \n3 N 4 E 5 B\n12.5 S 130.25 W 9 Label with words\n-5 -6\nbad line\n");
    text("feature_file", "11.35,142.2\nChallenger Deep~DEEP~~~~~~\n10,20,12,22\nLong Ridge~RIDGE~~~~~~\n"
                         "1,2,3,4,5,6\nPoly~TRENCH~~~~~~\n");
    text("sheet_file", "> G.01 0 80\n-180 72\n180 72\n180 90\n-180 90\n> 5.02\n-150 36\n-60 36\n-60 72\n"
                       "> 5.05* 10 10\n-180 0\n-150 0\n");
    // The survey target gives the same bytes to the area reader and the reference reader, so one
    // seed holds area records and the next holds reference text.
    text("survey", "9001 1 2    50000  -300000   510000  -310000\n9001 0 1    52000  -320000\n"
                   "9002 1 3    10000    10000    20000    10000    20000    20000\n");
    text("survey", "9001 North Atlantic survey\n9001 second line\n9003 Hawaii\n");
    text("depth_codes", "  1     0 coast                                    1\n  2   200 c 1\n  3  1000 c 0\n"
                        "  4 22010 ice 1\n  5  2x0 c 1\n");

    // Carter's tables: a sound index of one area and a table of one area, in one input.
    {
        // The index must keep its full 6128 values, 12256 bytes, because the Carter target cuts
        // its input there and takes the rest as the table.
        std::vector<int16_t> idx(6128, 0), cor(5813, 0);
        for (int b = 0; b <= 180; ++b)
            idx[size_t(b)] = int16_t(b < 90 ? 181 : 183);
        idx[181] = 10;
        idx[182] = 1;
        cor[0] = 87;
        cor[1] = 87;
        for (int a = 2; a <= 86; ++a)
            cor[size_t(a)] = 97;
        // Starts at 86 and so replaces the last 97 written above: entries 86 to 95 become 0, 100
        // and so on up to 900. Counted from 1, the run begins at 87 and the first place after it
        // is 97, the two values stored before it.
        for (int k = 86; k < 96; ++k)
            cor[size_t(k)] = int16_t((k - 86) * 100);
        std::ofstream out(folder("carter") + "/seed" + std::to_string(n++), std::ios::binary);
        for (const std::vector<int16_t>* table : {&idx, &cor})
            for (int16_t v : *table) {
                // Splitting the value by hand puts the low byte first on any machine: 900 is
                // written as 0x84, 0x03.
                const char bytes[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
                out.write(bytes, 2);
            }
    }

    {
        torva::test::GridSpec small;
        small.SpacingDegrees = 30;
        torva::test::WriteGrid(folder("grid_file") + "/seed" + std::to_string(n++) + ".nc", small);
    }

    {
        // Small grids of the stored types and no-data conventions the values go through,
        // in the classic formats (the netCDF-4 reader's own robustness is not ours to fuzz).
        using torva::test::GridSpec;
        const auto grid = [&](int type, int mode, const std::vector<GridSpec::Attribute>& attributes, double odd) {
            GridSpec spec;
            spec.SpacingDegrees = 30;
            spec.ZType = type;
            spec.CreateMode = mode;
            spec.ZAttributes = attributes;
            // Every third diagonal holds the odd value and the others a plain depth: row 1, column
            // 1 gives -200, while row 1, column 2 gives odd.
            spec.Stored = [odd](int32_t r, int32_t k) { return (r + k) % 3 == 0 ? odd : -100.0 * (r + k); };
            torva::test::WriteGrid(folder("grid_file") + "/seed" + std::to_string(n++) + ".nc", spec);
        };
        grid(NC_SHORT, 0, {}, NC_FILL_SHORT);
        // The odd value -20000 differs from the fill value and is caught only by lying below
        // valid_min.
        grid(NC_SHORT, 0, {{"_FillValue", {-9999}}, {"valid_min", {-11000}}}, -20000);
        // The mark is a double but the values are floats, and 1e34 rounds differently in the two,
        // so an exact comparison would miss it.
        grid(NC_FLOAT, NC_64BIT_OFFSET, {{"missing_value", {1e34}, NC_DOUBLE}}, 1e34);
        grid(NC_FLOAT, 0, {{"valid_range", {-11000, 9000}}}, -99999);
        grid(NC_DOUBLE, NC_64BIT_DATA, {}, std::nan(""));
        // 64-bit integers need the NC_64BIT_DATA format among the classic ones; 40000 lies above
        // valid_max and also beyond a 16-bit integer.
        grid(NC_INT64, NC_64BIT_DATA, {{"valid_max", {9000}}}, 40000);
    }

    const std::string dir = folder("vector_tile");
    auto save = [&](const VecTileWriter& w) { w.Save(dir + "/seed" + std::to_string(n++) + ".VEC"); };

    VecTileWriter contours = VecTileWriter::ForTile(-1, 5);
    for (int depth : {0, 200, 1000, 3000}) {
        std::vector<GeoPoint> ring;
        for (int k = 0; k <= 24; ++k) {
            // Step 24 returns to the starting angle, so 25 points close the ring. Depth 0 has a
            // radius of 1 degree and depth 3000 one of 4.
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
    // The origin and cell size are in millionths of a degree: four cells of 2.5 degrees reach from
    // 30 to 40 in latitude and from 10 to 20 in longitude.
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
