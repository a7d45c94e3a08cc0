#pragma once
// A program directory with a depth-code table, a settings store, the menu state and a
// chart on an area; a map window and the projection come from the worlds built on it.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/uChart.h"
#include "core/uProjection.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

namespace torva::test {

// Depth codes of the world: coastline, four contours (1000 disabled), three ice codes.
inline const char* WorldDepthCodes()
{
    return "0001     0 coastline 1\r\n"
           "0002   200 contour   1\r\n"
           "0003  1000 contour   0\r\n"
           "0004  2000 contour   1\r\n"
           "0005  3000 contour   1\r\n"
           "0006 22010 ice       1\r\n"
           "0007 22030 ice       1\r\n"
           "0008 22050 ice       1\r\n";
}

class ChartWorld {
public:
    // The chart shows West..East x South..North; `DepthCodes` is "Atlas/Depcodes.Dat".
    ChartWorld(double West, double South, double East, double North,
               const std::string& DepthCodes = WorldDepthCodes())
    {
        SetProgramDirectory(dir_.path().toStdString());
        std::filesystem::create_directories(Path("Atlas"));
        std::ofstream(Path("Atlas/Depcodes.Dat"), std::ios::binary) << DepthCodes;
        InstallMenuItems(&Menu);
        RegObj = new tRegObj;
        CurrentChart = new tChartObj(Path("Atlas/Depcodes.Dat"));
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
    }
    virtual ~ChartWorld()
    {
        FreeProjection();
        delete CurrentChart;
        CurrentChart = nullptr;
        delete RegObj;
        RegObj = nullptr;
        InstallMenuItems(nullptr);
        test::RestoreProgramDirectory();
    }
    ChartWorld(const ChartWorld&) = delete;
    ChartWorld& operator=(const ChartWorld&) = delete;

    // The equidistant projection fitted to the area and the installed map window.
    static void FitProjection()
    {
        FreeProjection();
        CurrentProjection = new tRectProjObj;
        CurrentProjection->FitToArea(false);
    }
    static void FreeProjection()
    {
        delete CurrentProjection;
        CurrentProjection = nullptr;
    }

    // A path beneath the program directory ("Atlas/Vector/Qel_Con").
    std::string Path(const std::string& relative) const
    {
        return (std::filesystem::path(dir_.path().toStdString()) / relative).string();
    }
    // Writes `text` to a file beneath the program directory; returns its path.
    std::string Write(const std::string& relative, const std::string& text) const
    {
        const std::string path = Path(relative);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Entry k of the chart's depth-code table.
    tDepthObj& Entry(int k) { return CurrentChart->Depths->Items[static_cast<size_t>(k)]; }

    InMemoryMenuItems Menu;

private:
    QTemporaryDir dir_;
    TempSettings settings_;
};

} // namespace torva::test
