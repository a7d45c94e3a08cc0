// Times the grid view on a 30-second global grid (tools/make-demo-atlas --spacing 30s):
// for each map, the view load (Update) against its floor (the load's own reads of the
// file, bare: the same bytes in the same reads, neither converted nor kept, by turns
// with it) and against the netCDF library's reads of those values in the same reads,
// the colour image (Draw), the view's peak memory and the pointer's depth read-out
// (getPoint, one value from the file).
// Prints a markdown table (medians over the runs, the ratio's range in brackets) and
// last the line "worst load/bytes ratio: R", R the largest median ratio.
//
//   bench_GridDraw [GRID_FILE [RUNS]]   (default: Grid/TORVA_08_30s.nc beside the program, 7 runs)
#include <netcdf.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "data/uNcLayout.h"
#include "data/uNetCDFObj.h"
#include "platform/Paths.h"
#include "tests/support/FakeMapWindow.h"
#include "tests/support/FixedScreen.h"

using namespace torva;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The process's peak resident memory since the last ResetPeakMemory, in MB.
long PeakMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) / 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string Machine()
{
    std::string cpu = "unknown CPU";
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) {
            cpu = line.substr(line.find(':') + 2);
            break;
        }
    utsname name{};
    uname(&name);
    return cpu + ", " + std::to_string(std::thread::hardware_concurrency()) + " threads, Linux " + name.release;
}

// The buffer a bare read goes into: the largest read the load makes.
std::vector<short> ReadBuffer(const tNetCDFObj& grid)
{
    return std::vector<short>(std::max<size_t>(tNetCDFObj::ReadValuesAtOnce, size_t(grid.ColCount()) + 1));
}

// The values the view's load reads, in the same reads, by the netCDF library.
double LibrarySeconds(const tNetCDFObj& grid)
{
    const int nc = grid.GetNcId();
    const int z = grid.CDF->NVars - 1;
    std::vector<short> values = ReadBuffer(grid);
    const auto start = Clock::now();
    grid.ForEachLoadRead([&](uint64_t first, size_t count) {
        const size_t from = first;
        nc_get_vara_short(nc, z, &from, &count, values.data());
    });
    return Seconds(start);
}

// The floor: the bytes of the load's reads, in the same reads, as they lie in the
// file, neither converted nor kept.
double BytesSeconds(const tNetCDFObj& grid, int fd, uint64_t begin)
{
    std::vector<short> values = ReadBuffer(grid);
    const auto start = Clock::now();
    grid.ForEachLoadRead([&](uint64_t first, size_t count) {
        if (pread(fd, values.data(), count * 2, static_cast<off_t>(begin + first * 2)) < 0)
            std::perror("pread");
    });
    return Seconds(start);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

struct View {
    const char* name;
    uint8_t projection;
    double w, s, e, n;
    bool everyNode = false; // polar: zoomed in place to one pixel per grid row at the pole
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string path = argc > 1 ? argv[1] : ProgramDirectory() + "Grid/TORVA_08_30s.nc";
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 7);

    // A 1274 x 637 map: the work area with no frames or caption.
    test::FixedScreen screen(tScreenMetrics{{0, 0, 1274, 637}, 0, 0, 0});
    QTemporaryDir dir;
    const std::string depths = dir.filePath("Depcodes.Dat").toStdString();
    std::ofstream(depths) << "  1     0 coastline 1\n  2  1000 c 1\n";
    tChartObj chart(depths);
    chart.ColourScheme = 3;
    CurrentChart = &chart;

    GlobalGrid = new tNetCDFObj(path);
    auto& grid = static_cast<tNetCDFObj&>(*GlobalGrid);
    std::printf("%s: %d points per degree, %d columns; file depth %u m\n", path.c_str(), grid.PointsPerDegree,
                grid.RowLength(), grid.GetMaxDepth(false));
    std::printf("%s; 1274 x 637 map, %d runs per view, medians\n\n", Machine().c_str(), runs);
    std::printf("| map | step | cache | load ms | bytes ms | load/bytes (range) | library ms | load/library | draw ms "
                "| peak MB | deepest m | read-out us |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    const std::vector<NcClassicVar> vars = NcClassicVars(path);
    const uint64_t zBegin = vars.size() == static_cast<size_t>(grid.CDF->NVars) ? vars.back().Begin : 0;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        std::perror(path.c_str());
        return 1;
    }

    const View views[] = {
        {"whole world", 1, -180, -90, 180, 90},
        {"0..10E x 0..10N", 1, 0, 0, 10, 10},
        {"170E..170W x 10S..10N", 1, 170, -10, -170, 10},
        {"north polar 60..90N", 3, -180, 60, 180, 90},
        {"north polar, every node", 3, -180, 60, 180, 90, true},
    };
    double worst = 0;
    for (const View& v : views) {
        ResetPeakMemory();
        chart.Projection = v.projection;
        chart.Area = std::make_unique<tAreaDefObj>(v.w, v.s, v.e, v.n);
        std::optional<test::FakeMapWindow> map;
        if (v.projection == 3) {
            auto* polar = new tPolarObj(true, 0);
            CurrentProjection = polar;
            map.emplace(637, 637);
            polar->FitToArea(true);
            if (v.everyNode) {
                // The same area zoomed in place: the scale of one pixel per grid row.
                chart.Area->Push(v.w, v.s, v.e, v.n);
                const double scale = grid.PointsPerDegree * 180 / 3.141592653589793;
                polar->PoleDefs->Push(318, 318, polar->PoleDefs->Last().Scale < 0 ? -scale : scale);
            }
        } else {
            CurrentProjection = new tRectProjObj;
        }
        // One run unmeasured brings the rows into the page cache; then the load and its
        // floor run by turns, each first every other run.
        grid.Update();
        BytesSeconds(grid, fd, zBegin);
        std::vector<double> load, bytes, ratio, library, draw;
        for (int run = 0; run < runs; ++run) {
            if (run % 2)
                bytes.push_back(BytesSeconds(grid, fd, zBegin));
            auto t = Clock::now();
            grid.Update();
            load.push_back(Seconds(t));
            if (run % 2 == 0)
                bytes.push_back(BytesSeconds(grid, fd, zBegin));
            ratio.push_back(load.back() / bytes.back());
            library.push_back(LibrarySeconds(grid));
        }
        if (!map)
            map.emplace(grid.ColourBitMap.width(), grid.ColourBitMap.height());
        CurrentProjection->UpdateView();
        for (int run = 0; run < std::min(runs, 3); ++run) {
            auto t = Clock::now();
            grid.Draw(false);
            map->Canvas.Release();
            draw.push_back(Seconds(t));
        }
        // The pointer's depth: one value read from the file per mouse move.
        const int reads = 2000;
        const auto t = Clock::now();
        long sum = 0;
        for (int i = 0; i < reads; ++i)
            sum += grid.getPoint((i * 7919) % map->Image.width(), (i * 104729) % map->Image.height());
        const double readMicro = Seconds(t) / reads * 1e6 + (sum == 1 ? 1e-9 : 0);
        map->Image.save(QString("bench-grid-%1.png").arg(&v - views));
        const double r = Median(ratio);
        worst = std::max(worst, r);
        std::printf("| %s | %d | %d x %d | %.1f | %.1f | %.2f (%.2f-%.2f) | %.1f | %.2f | %.1f | %ld | %u | %.1f |\n",
                    v.name, grid.Step, grid.fDataBitMap.Width(), grid.fDataBitMap.Height(), Median(load) * 1e3,
                    Median(bytes) * 1e3, r, *std::min_element(ratio.begin(), ratio.end()),
                    *std::max_element(ratio.begin(), ratio.end()), Median(library) * 1e3,
                    Median(load) / Median(library), Median(draw) * 1e3, PeakMB(), grid.GetMaxDepth(true), readMicro);
        std::fflush(stdout);
        map.reset();
        delete CurrentProjection;
        CurrentProjection = nullptr;
    }
    close(fd);
    std::printf("\nworst load/bytes ratio: %.2f\n", worst);
    delete GlobalGrid;
    CurrentChart = nullptr;
    return 0;
}
