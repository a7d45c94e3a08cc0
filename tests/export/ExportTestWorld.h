#pragma once
// A chart on an area with a depth-code table, menu items and a temporary folder for
// the export's files; helpers to write and read the files byte by byte.
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/uChart.h"
#include "core/uRegistry.h"
#include "data/uVector.h"
#include "platform/LocaleNumbers.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "support/TempSettings.h"

namespace torva::test {

// Coastline, four contours (1000 disabled), three ice codes.
inline const char* ExportDepthCodes()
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

class ExportTestWorld {
public:
    ExportTestWorld(double West, double South, double East, double North)
    {
        SetProgramDirectory(dir_.path().toStdString());
        std::filesystem::create_directories(Path("Atlas"));
        std::ofstream(Path("Atlas/Depcodes.Dat"), std::ios::binary) << ExportDepthCodes();
        InstallMenuItems(&Menu);
        RegObj = new tRegObj;
        CurrentChart = new tChartObj(Path("Atlas/Depcodes.Dat"));
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        SpecialSetSeen.Clear();
        SetLocaleDecimalSeparator('.');
    }
    ~ExportTestWorld()
    {
        SetLocaleDecimalSeparator(0);
        SpecialSetSeen.Clear();
        delete CurrentChart;
        CurrentChart = nullptr;
        delete RegObj;
        RegObj = nullptr;
        InstallMenuItems(nullptr);
        SetProgramDirectory("");
    }
    ExportTestWorld(const ExportTestWorld&) = delete;
    ExportTestWorld& operator=(const ExportTestWorld&) = delete;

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

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    const std::string text = ReadFile(path);
    return {text.begin(), text.end()};
}

inline bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Lines joined with CR LF, each ended by one.
inline std::string CrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

} // namespace torva::test
