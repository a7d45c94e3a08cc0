#pragma once
// A chart on an area, an equidistant projection and a map window that is a widget
// (with the sheet labels "Label1" .. "Label27"), for the point files and the sheets.
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/uChart.h"
#include "core/uProjection.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "platform/Colour.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "support/FakeMapWindow.h"
#include "support/TempSettings.h"

namespace torva::test {

// The shared fake map window as a widget, with the sheet labels.
class WidgetMapWindow : public QWidget, public FakeMapWindow {
public:
    WidgetMapWindow(int width, int height) : FakeMapWindow(width, height)
    {
        resize(width, height);
        for (int i = 1; i <= 27; ++i) {
            auto* label = new QLabel(this);
            label->setObjectName(QString("Label%1").arg(i));
            label->hide();
        }
    }
    QLabel* Label(int i) const { return findChild<QLabel*>(QString("Label%1").arg(i)); }
    // The colour of a pixel of the map image as 00BBGGRR.
    uint32_t At(int x, int y)
    {
        Canvas.Release();
        return FromQColor(Image.pixelColor(x, y));
    }
};

class PointWorld {
public:
    // The map shows West..East x South..North on a width x height image.
    PointWorld(double West, double South, double East, double North, int width, int height)
    {
        SetProgramDirectory(dir_.path().toStdString());
        std::filesystem::create_directories(Path("Atlas"));
        std::ofstream(Path("Atlas/Depcodes.Dat"), std::ios::binary) << "0001     0 coastline 1\r\n";
        InstallMenuItems(&Menu);
        RegObj = new tRegObj;
        CurrentChart = new tChartObj(Path("Atlas/Depcodes.Dat"));
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        Window = std::make_unique<WidgetMapWindow>(width, height);
        CurrentProjection = new tRectProjObj;
        CurrentProjection->FitToArea(false);
    }
    ~PointWorld()
    {
        delete CurrentProjection;
        CurrentProjection = nullptr;
        Window.reset();
        delete CurrentChart;
        CurrentChart = nullptr;
        delete RegObj;
        RegObj = nullptr;
        InstallMenuItems(nullptr);
        SetProgramDirectory("");
    }
    PointWorld(const PointWorld&) = delete;
    PointWorld& operator=(const PointWorld&) = delete;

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
    QPoint Pixel(double Lon, double Lat) const
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }

    InMemoryMenuItems Menu;
    std::unique_ptr<WidgetMapWindow> Window;

private:
    QTemporaryDir dir_;
    TempSettings settings_;
};

} // namespace torva::test
