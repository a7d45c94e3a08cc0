// Plots a dense full-resolution coastline set over 30 x 30 degrees and reports points
// per second: the whole plotting, the same without drawing (reading and projecting),
// and reading alone. The plotting cost should lie in the drawing calls.
//   bench_vector_plot [points per cell]   (default 2500: 2.25 million points)
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "core/uCanvas.h"
#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "data/uVector.h"
#include "data/uVectorCanvas.h"
#include "platform/Canvas.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TorvaApplication.h"
#include "vectile/VecTileWriter.h"

using namespace torva;

namespace {

constexpr int MapPixels = 1500;  // 50 pixels a degree

// Gives the plotting a map window with no widget behind it: drawing lands in an in-memory picture
// of 1500 x 1500 pixels, which main saves at the end.
class BenchMapWindow : public IMapWindow {
public:
    BenchMapWindow() : image(MapPixels, MapPixels, QImage::Format_RGB888), canvas(&image)
    {
        image.fill(Qt::white);
        target.SetCanvas(&canvas);
        target.SetWidth(MapPixels);
        target.SetHeight(MapPixels);
    }
    tCanvasClass& DrawTarget() override { return target; }
    const tCanvasClass& DrawTarget() const override { return target; }
    int MapImageWidth() const override { return image.width(); }
    int MapImageHeight() const override { return image.height(); }
    TCanvas* MapImageCanvas() const override { return const_cast<TCanvas*>(&canvas); }

    // The order of these fields matters: canvas is built on the address of image, and target is
    // handed the address of canvas, so each must be built before the one that points to it and
    // destroyed after it.
    QImage image;
    TCanvas canvas;
    tCanvasClass target;
};

// Draws nothing: what is left is reading and projecting.
class NullCanvas : public tVectorCanvas {
public:
    void SetPen(uint32_t) override {}
    void MoveTo(int32_t, int32_t) override {}
    // Adding up X gives the call a result, so it is not quite empty; the sum has 64 bits because
    // millions of 32-bit coordinates go into it.
    void LineTo(int32_t X, int32_t) override { sink += X; }
    void SetPixel(int32_t, int32_t) override {}
    void Symbol(int32_t, int32_t, int32_t, uint32_t) override {}
    bool IsPrinter() const override { return false; }
    int64_t sink = 0;
};

// One wiggly closed coastline per one-degree cell.
int64_t WriteTiles(const std::string& folder, int pointsPerCell)
{
    // The fixed seed repeats the same lines in every run, so timings of different runs compare the
    // same work.
    std::mt19937 random(8);
    std::uniform_real_distribution<double> wiggle(-0.04, 0.04);
    int64_t points = 0;
    // Three by three tiles of ten degrees, longitude 0 to 30 and latitude 30 to 60: the area main
    // gives the chart and ReadAll walks through.
    for (int lonTile = 0; lonTile < 3; ++lonTile)
        for (int latTile = 3; latTile < 6; ++latTile) {
            vectile::VecTileWriter tile = vectile::VecTileWriter::ForTile(lonTile, latTile);
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j) {
                    // The middle of the cell: latTile 4 and j 2 give latitude 42.5.
                    const double lat0 = latTile * 10 + j + 0.5, lon0 = lonTile * 10 + i + 0.5;
                    std::vector<vectile::GeoPoint> line;
                    double r = 0.3;
                    for (int k = 0; k < pointsPerCell; ++k) {
                        // Dividing by pointsPerCell - 1 brings the last point round to the bearing
                        // of the first. The count must be above 1; main allows no less than 16.
                        const double a = 2 * 3.141592653589793 * k / (pointsPerCell - 1);
                        // The radius wanders by at most 0.04 * 0.25 = 0.01 degree a point. The
                        // upper limit of 0.45 keeps the line inside its cell, whose edges lie 0.5
                        // from the middle.
                        r = std::clamp(r + wiggle(random) * 0.25, 0.15, 0.45);
                        line.push_back({lat0 + r * std::sin(a), lon0 + r * std::cos(a)});
                    }
                    tile.AddLine(0, line);
                    points += pointsPerCell;
                }
            tile.Save(folder + "/" + tPlotVectorFile::TileName(lonTile, latTile) + ".VEC");
        }
    return points;
}

// Takes the shortest of three runs, the one least disturbed by other load or by files not yet in
// the system's cache. A run must therefore be repeatable without preparation in between.
double BestSeconds(const std::function<void()>& run)
{
    double best = 1e30;
    for (int k = 0; k < 3; ++k) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Reads every point of the area's tiles without projecting or drawing.
int64_t ReadAll(const std::string& folder)
{
    int64_t points = 0;
    double sum = 0;
    tPlotVectorClass reader;
    for (int lonTile = 0; lonTile < 3; ++lonTile)
        for (int latTile = 3; latTile < 6; ++latTile) {
            // A tile that does not open is left out without a message, so a wrong folder shows up
            // only as a low or zero count.
            if (!reader.OpenTile(tPlotVectorFile::TilePath(folder, lonTile, latTile), lonTile, false)) continue;
            // The loops below take GroupCount and the cell limits from the reader, so they come
            // after these three calls.
            reader.ReadHeader();
            reader.SetCellRange();
            reader.MakeCellGrid();
            for (int32_t g = 0; g < reader.GroupCount; ++g) {
                reader.ReadCellDirectory(g);
                for (int32_t c = reader.LonCellLo; c <= reader.LonCellHi; ++c)
                    for (int32_t r = reader.LatCellLo; r <= reader.LatCellHi; ++r) {
                        if (!reader.SeekCell(c, r)) continue;
                        uint16_t count;
                        // The call fills count for the inner loop, and its false result ends the
                        // cell.
                        while (reader.ReadRecordHeader(count))
                            for (uint16_t k = 0; k < count; ++k) {
                                double lat, lon;
                                reader.ReadPoint(c, r, lat, lon);
                                sum += lat + lon;
                                ++points;
                            }
                    }
            }
            reader.CloseTile();
        }
    // Makes the result depend on the coordinates, so that decoding them is not work without use.
    // Latitudes and longitudes are positive in this area, so the sum is above zero whenever points
    // were read.
    return sum > 0 ? points : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, because Qt chooses its platform plugin when that
    // is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TorvaApplication app(argc, argv);
    // A text that is no number gives 0 from atoi and so ends up as 16, the smallest count.
    const int pointsPerCell = argc > 1 ? std::max(16, std::atoi(argv[1])) : 2500;

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    SetProgramDirectory(root);
    std::filesystem::create_directories(root + "/Atlas/Vector/WVS/Full");
    // The unnamed stream closes at the end of the statement, so the table is completely on disk
    // before tChartObj is given its path.
    std::ofstream(root + "/Atlas/Depcodes.Dat", std::ios::binary) << "0001     0 coastline 1\r\n"
                                                                       "0002   200 contour   1\r\n";
    // Settings go to a file in the temporary folder, which leaves the user's own settings out of
    // the measurement. This is done before tRegObj is created.
    InstallSettings(std::make_unique<IniSettingsBackend>(root + "/settings.ini"));
    std::printf("writing 9 tiles of %d x 100 points...\n", pointsPerCell);
    const int64_t points = WriteTiles(root + "/Atlas/Vector/WVS/Full", pointsPerCell);

    RegObj = new tRegObj;
    CurrentChart = new tChartObj(root + "/Atlas/Depcodes.Dat");
    CurrentChart->Area = std::make_unique<tAreaDefObj>(0, 30, 30, 60);
    CurrentChart->CoastlineDisplay = 1;
    CurrentChart->Depths->Items[0].Colour = 0x000080;
    BenchMapWindow window;
    InstallMapWindow(&window);
    // Created and fitted last, when the chart's area and the map window are already in place.
    CurrentProjection = new tRectProjObj;
    CurrentProjection->FitToArea(false);

    // Each run gets a new plotter, so nothing kept in the object carries over from one timing to
    // the next.
    auto plot = [](tVectorCanvas* canvas) {
        tPlotVectorClass plotter;
        plotter.Canvas = canvas;
        plotter.PlotArea();
    };
    NullCanvas null;
    const double drawn = BestSeconds([&] { plot(nullptr); });
    const double projected = BestSeconds([&] { plot(&null); });
    // The count ReadAll returns is dropped; the rates below all use the number of points written.
    const double read = BestSeconds([&] { ReadAll(RegObj->WVSDirectory[1]); });

    std::printf("%lld points over 30 x 30 degrees on %d x %d pixels\n", static_cast<long long>(points),
                MapPixels, MapPixels);
    // For example, 2,250,000 points in 0.5 s give 4.50 M points/s.
    std::printf("  plotting (read, project, draw): %7.3f s  %6.2f M points/s\n", drawn, points / drawn / 1e6);
    std::printf("  read and project, no drawing:   %7.3f s  %6.2f M points/s\n", projected,
                points / projected / 1e6);
    std::printf("  read only:                      %7.3f s  %6.2f M points/s\n", read, points / read / 1e6);
    // The difference of two separate timings: 0.5 s with drawing and 0.2 s without give 60%.
    std::printf("  drawing calls: %.0f%% of the plotting time\n", 100.0 * (drawn - projected) / drawn);

    window.canvas.Release();
    // Saved outside dir, which is deleted with its contents when main ends, so the picture can
    // still be looked at afterwards.
    const std::string shot = std::filesystem::temp_directory_path().string() + "/torva_vector_bench.png";
    window.image.save(QString::fromStdString(shot));
    std::printf("  the drawn map: %s\n", shot.c_str());
    delete CurrentProjection;
    // window is a local object of main, so its address must not stay installed after main returns.
    InstallMapWindow(nullptr);
    delete CurrentChart;
    delete RegObj;
    return 0;
}
