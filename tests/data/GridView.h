#pragma once
// A chart, a projection, a screen and a grid file set up as the map window would
// have them before it draws the grid.
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <optional>

#include "GridFixture.h"
#include "core/uBehrmann.h"
#include "core/uChart.h"
#include "core/uLambert.h"
#include "core/uMercator.h"
#include "core/uMiller.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "data/uNetCDFObj.h"
#include "support/FakeMapWindow.h"
#include "support/FixedScreen.h"

namespace torva::test {

inline std::unique_ptr<tProjectionObj> MakeProjection(uint8_t code)
{
    switch (code) {
    case 1: return std::make_unique<tRectProjObj>();
    case 2: return std::make_unique<tMercatorObj>();
    case 3: return std::make_unique<tPolarObj>(true, 0.0);
    case 4: return std::make_unique<tLambertObj>();
    case 5: return std::make_unique<tMillerObj>();
    default: return std::make_unique<tBehrmannObj>();
    }
}

class GridView {
public:
    // A work area of Width x Height with no frames (the map may use all of it).
    GridView(int Width, int Height)
        : screen_(tScreenMetrics{{0, 0, Width, Height}, 0, 0, 0})
    {
        depthFile_ = dir_.filePath("Depcodes.Dat").toStdString();
        std::ofstream(depthFile_, std::ios::binary) << "0001    0 coast 1\r\n0002  200 c     1\r\n";
        chart_ = std::make_unique<tChartObj>(depthFile_);
        savedChart_ = CurrentChart;
        CurrentChart = chart_.get();
    }
    ~GridView()
    {
        map_.reset();
        delete CurrentProjection;
        CurrentProjection = nullptr;
        delete GlobalGrid;
        CurrentChart = savedChart_;
    }

    tChartObj& Chart() { return *chart_; }

    // The grid of the view; a grid opened before is freed.
    void Open(const std::string& path)
    {
        delete GlobalGrid;
        GlobalGrid = new tNetCDFObj(path);
    }
    tNetCDFObj& Grid() { return static_cast<tNetCDFObj&>(*GlobalGrid); }

    // A new map of the area under the projection: the grid view is updated, the map
    // window is sized to the coloured area (a polar map to a square) and drawn.
    QImage& DrawMap(uint8_t projection, double West, double South, double East, double North,
                    bool zoomed = false, int polarSize = 400)
    {
        map_.reset();
        chart_->Projection = projection;
        chart_->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        if (zoomed)
            chart_->Area->Push(West, South, East, North);
        delete CurrentProjection;
        CurrentProjection = nullptr;
        CurrentProjection = MakeProjection(projection).release();
        if (projection == 3) {
            map_.emplace(polarSize, polarSize);
            CurrentProjection->FitToArea(true);
            GlobalGrid->Update();
        } else {
            GlobalGrid->Update();
            map_.emplace(GlobalGrid->ColourBitMap.width(), GlobalGrid->ColourBitMap.height());
        }
        CurrentProjection->UpdateView();
        map_->Image.fill(Qt::white);
        drawn_ = GlobalGrid->Draw(false);
        map_->Canvas.Release();
        return map_->Image;
    }
    bool Drawn() const { return drawn_; }
    FakeMapWindow& Map() { return *map_; }

    QPoint Pixel(double lon, double lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(lon, lat, x, y);
        return {x, y};
    }

private:
    FixedScreen screen_;
    QTemporaryDir dir_;
    std::string depthFile_;
    std::unique_ptr<tChartObj> chart_;
    tChartObj* savedChart_ = nullptr;
    std::optional<FakeMapWindow> map_;
    bool drawn_ = false;
};

} // namespace torva::test
