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

namespace torva::test {

class ChartWorld {
public:
    // The chart shows West..East x South..North; `DepthCodes` is "Atlas/Depcodes.Dat".
    ChartWorld(double West, double South, double East, double North, const std::string& DepthCodes)
    {
        SetProgramDirectory(dir_.path().toStdString());
        std::filesystem::create_directories(Path("Atlas"));
        std::ofstream(Path("Atlas/Depcodes.Dat"), std::ios::binary) << DepthCodes;
        InstallMenuItems(&Menu);
        RegObj = new tRegObj;
        CurrentChart = new tChartObj(Path("Atlas/Depcodes.Dat"));
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
    }
    ~ChartWorld()
    {
        FreeProjection();
        delete CurrentChart;
        CurrentChart = nullptr;
        delete RegObj;
        RegObj = nullptr;
        InstallMenuItems(nullptr);
        SetProgramDirectory("");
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

    InMemoryMenuItems Menu;

private:
    QTemporaryDir dir_;
    TempSettings settings_;
};

} // namespace torva::test
