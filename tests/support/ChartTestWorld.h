#pragma once
// A program directory with a depth-code table, a settings store, in-memory menu
// items and a chart on an area: what the vector plotting and the export tests share.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/uChart.h"
#include "core/uRegistry.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "support/TempSettings.h"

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

class ChartTestWorld {
public:
    ChartTestWorld(double West, double South, double East, double North)
    {
        SetProgramDirectory(dir_.path().toStdString());
        std::filesystem::create_directories(Path("Atlas"));
        std::ofstream(Path("Atlas/Depcodes.Dat"), std::ios::binary) << WorldDepthCodes();
        InstallMenuItems(&Menu);
        RegObj = new tRegObj;
        CurrentChart = new tChartObj(Path("Atlas/Depcodes.Dat"));
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
    }
    virtual ~ChartTestWorld()
    {
        delete CurrentChart;
        CurrentChart = nullptr;
        delete RegObj;
        RegObj = nullptr;
        InstallMenuItems(nullptr);
        SetProgramDirectory("");
    }
    ChartTestWorld(const ChartTestWorld&) = delete;
    ChartTestWorld& operator=(const ChartTestWorld&) = delete;

    // A path beneath the program directory ("Atlas/Vector/Qel_Con").
    std::string Path(const std::string& relative) const
    {
        return (std::filesystem::path(dir_.path().toStdString()) / relative).string();
    }
    tDepthObj& Entry(int k) { return CurrentChart->Depths->Items[static_cast<size_t>(k)]; }

    InMemoryMenuItems Menu;

private:
    QTemporaryDir dir_;
    TempSettings settings_;
};

} // namespace torva::test
