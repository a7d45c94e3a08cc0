// Grid/: the global relief grids. The demo grid carries the name the atlas opens by default;
// resampled grids for benchmarks are named after their spacing.
#include "DemoTree.h"
#include "GlobalGridFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <chrono>
#include <string>

namespace torva::demo {

namespace {

constexpr int kDemoPointsPerDegree = 12;  // 5-minute spacing, as the source

// Switches to seconds above 60 points per degree, where whole minutes would divide to 0: 12 gives
// "5-minute", 120 gives "30-second".
std::string SpacingText(int pointsPerDegree)
{
    if (pointsPerDegree <= 60)
        return std::to_string(60 / pointsPerDegree) + "-minute";
    return std::to_string(3600 / pointsPerDegree) + "-second";
}

// Uses the same split as SpacingText: 60 gives TORVA_08_1m.nc and 120 gives TORVA_08_30s.nc.
std::string GridFileName(int pointsPerDegree)
{
    if (pointsPerDegree == kDemoPointsPerDegree)
        return "TORVA_08.nc";
    const std::string suffix = pointsPerDegree <= 60 ? std::to_string(60 / pointsPerDegree) + "m"
                                                     : std::to_string(3600 / pointsPerDegree) + "s";
    return "TORVA_08_" + suffix + ".nc";
}

// Title and source are also compared when an existing grid is checked, so changing their wording
// makes every grid be written anew.
GlobalGridSpec GridSpec(int pointsPerDegree)
{
    GlobalGridSpec spec;
    spec.pointsPerDegree = pointsPerDegree;
    spec.title = "ETOPO5 global relief, " + SpacingText(pointsPerDegree) + " grid";
    if (pointsPerDegree != kDemoPointsPerDegree)
        spec.title += " (bilinear from 5-minute)";
    spec.source = "NGDC ETOPO5 (public domain) from Debian ferret-datasets etopo5.cdf";
    return spec;
}

void MakeGrid(DemoTree& tree, int pointsPerDegree)
{
    const auto path = tree.Folder("Grid") / GridFileName(pointsPerDegree);
    const GlobalGridSpec spec = GridSpec(pointsPerDegree);
    // The header check runs only if the file's date passes. A matching grid returns here without
    // the relief being loaded.
    if (tree.IsCurrent(path, true, [&] { return IsGlobalGridCurrent(path, spec); })) {
        tree.Report(path, "up to date");
        return;
    }
    // Started before the relief is fetched, so the time reported for the first grid written
    // includes reading the source.
    const auto started = std::chrono::steady_clock::now();
    const ReliefGrid& relief = tree.Relief();
    // At the source's own spacing the rows are copied unchanged, free of interpolation. This
    // relies on the relief having the row order and width the writer expects.
    if (pointsPerDegree == relief.PointsPerDegree()) {
        WriteGlobalGrid(path, spec, [&](int row, std::span<int16_t> out) {
            std::ranges::copy(relief.Row(row), out.begin());
        });
    } else {
        const BilinearResampler resampler(relief, pointsPerDegree);
        WriteGlobalGrid(path, spec, [&](int row, std::span<int16_t> out) { resampler.FillRow(row, out); });
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::array<char, 32> time{};
    std::snprintf(time.data(), time.size(), "%.1f s", seconds);
    tree.Report(path, "written, " + std::to_string(spec.Cols()) + " x " + std::to_string(spec.Rows()) + " " +
                          SpacingText(pointsPerDegree) + " gridline grid in " + time.data());
}

}  // namespace

void MakeGrids(DemoTree& tree)
{
    MakeGrid(tree, kDemoPointsPerDegree);
    // The demo grid is already done, so asking for its spacing again is ignored.
    for (int p : tree.Options().extraPointsPerDegree)
        if (p != kDemoPointsPerDegree)
            MakeGrid(tree, p);
}

}  // namespace torva::demo
