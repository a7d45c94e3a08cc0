#pragma once
// A chart on an area with every feature type switched on, an equidistant (or polar)
// projection and a fake map window, plus gazetteer files written by the test.
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "core/uRectProj.h"
#include "data/uFeature.h"
#include "support/FakeMapWindow.h"

namespace torva::test {

class FeatureWorld {
public:
    // The map shows West..East x South..North on a width x height image.
    FeatureWorld(double West, double South, double East, double North, int width = 400, int height = 200)
        : Window(width, height)
    {
        std::ofstream(Path("Depcodes.Dat"), std::ios::binary) << "0001    0 coast 1\r\n";
        CurrentChart = new tChartObj(Path("Depcodes.Dat"));
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        CurrentChart->Projection = 1;
        CurrentChart->FeatureType.fill(1);
        CurrentChart->Feature1 = Layer(0x0000FF, 1, 1);   // red symbols
        CurrentChart->FeatureName = Layer(0xFF0000, 0, 1); // blue names
        CurrentChart->UFNFontSize = 11;
        CurrentProjection = new tRectProjObj;
        CurrentProjection->FitToArea(false);
    }
    ~FeatureWorld()
    {
        delete FeatureObj;
        FeatureObj = nullptr;
        delete CurrentProjection;
        CurrentProjection = nullptr;
        delete CurrentChart;
        CurrentChart = nullptr;
    }
    FeatureWorld(const FeatureWorld&) = delete;
    FeatureWorld& operator=(const FeatureWorld&) = delete;

    // Makes the map a polar one about the given pole, fitted to the area.
    void MakePolar(bool North)
    {
        delete CurrentProjection;
        CurrentChart->Projection = 3;
        CurrentProjection = new tPolarObj(North, 0);
        CurrentProjection->FitToArea(false);
    }

    static tLineObj Layer(uint32_t Colour, uint8_t Style, uint8_t Visible)
    {
        tLineObj layer;
        layer.Colour = Colour;
        layer.Style = Style;
        layer.Visible = Visible;
        return layer;
    }

    std::string Path(const std::string& name) const { return Dir.filePath(QString::fromStdString(name)).toStdString(); }

    // Writes a gazetteer of exactly these bytes and reads it.
    std::unique_ptr<tFeatureObj> Load(const std::string& text)
    {
        const std::string path = Path("Features.Dat");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return std::make_unique<tFeatureObj>(path);
    }

    // The pixel of a position on the map image.
    QPoint Pixel(double Lon, double Lat) const
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }

    QTemporaryDir Dir;
    FakeMapWindow Window;
};

} // namespace torva::test
