// Grid points without data on the map window: their pixels show the chart's
// background, as if the grid had no pixel there, in every drawing path.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "data/GridFixture.h"
#include "data/uNetCDFObj.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMapRedraw.h"
#include "platform/Colour.h"
#include "MapOnScreen.h"

using namespace torva;

namespace {

constexpr double Spacing = 0.25;
constexpr uint32_t Background = RGBColour(255, 0, 255);

struct Box {
    double West, South, East, North;
    bool Contains(double Lon, double Lat) const { return Lon >= West && Lon <= East && Lat >= South && Lat <= North; }
};

// Two blocks without data: one on the equator, one near the North Pole.
const Box Blocks[] = {{-10, -10, 10, 10}, {0, 70, 60, 80}};

// Sea of 1000 m everywhere but in the blocks.
int16_t Value(int32_t r, int32_t k)
{
    const double lat = 90 - r * Spacing, lon = k * Spacing - 180;
    for (const Box& b : Blocks)
        if (b.Contains(lon, lat))
            return GridNoData;
    return -1000;
}

struct GridNoDataOnMap : test::MapOnScreen {
    QTemporaryDir dir;

    void SetUp() override
    {
        MapOnScreen::SetUp();
        menu.SetChecked("AutoRedraw1", true);
        InstallMapRedraw();
        ResetMapLayers();
        chart->GridDataDisplay = 1;
        chart->ColourScheme = 5;
        chart->Background = Background;
        test::GridSpec spec;
        spec.SpacingDegrees = Spacing;
        spec.Value = Value;
        GlobalGrid = new tNetCDFObj(test::WriteGrid(dir.filePath("blocks.nc").toStdString(), spec));
    }
    void TearDown() override
    {
        MapOnScreen::TearDown();
        delete GlobalGrid;
        ResetMapLayers();
        TMapFrm::Links = {};
    }
    // A new map of the area through the map window's own drawing, shown on screen;
    // zoomed: the area zoomed into on the map shown before, whose image still holds
    // something other than the background.
    QImage Show(uint8_t Code, const Box& Area, bool Zoomed)
    {
        if (Zoomed) {
            chart->Area->Push(Area.West, Area.South, Area.East, Area.North);
            map->MapImageCanvas()->Release();
            map->MapImage->Picture().fill(qRgb(0, 200, 0));
            map->NeedsFullRedraw = 1;
        } else {
            chart->Projection = Code;
            chart->Area = std::make_unique<tAreaDefObj>(Area.West, Area.South, Area.East, Area.North);
            menu.SetChecked("Polar1", Code == 3);
            if (Code == 3)
                projection = std::make_unique<tPolarObj>(true, 0.0);
            else
                projection = std::make_unique<tRectProjObj>();
            CurrentProjection = projection.get();
            map = std::make_unique<TMapFrm>();
            MapFrm = map.get();
        }
        NewMap(*map, true);
        map->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(map.get()));
        return map->MapImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QPoint Pixel(double Lon, double Lat) const
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
};

TEST_F(GridNoDataOnMap, BlocksShowTheBackgroundInEveryDrawingPath)
{
    const QRgb background = qRgb(255, 0, 255);
    const Box world{-180, -90, 180, 90}, zoom{-30, -20, 30, 20}, arctic{-180, 60, 180, 90};
    // A zoomed case zooms into the map of the case before it.
    const struct {
        const char* Name;
        uint8_t Code;
        Box Area;
        bool Zoomed, FitToScreen;
        int32_t PixelsPerPoint;  // 0: not checked
        const Box& Block;
    } cases[] = {
        {"stretched to the screen", 1, world, false, true, 1, Blocks[0]},
        {"one pixel per point", 1, world, false, false, 1, Blocks[0]},
        {"blocks", 1, zoom, true, false, 5, Blocks[0]},
        {"polar", 3, arctic, false, false, 0, Blocks[1]},
        {"polar zoomed", 3, arctic, true, false, 0, Blocks[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        menu.SetChecked("FittoScreen1", c.FitToScreen);
        const QImage shown = Show(c.Code, c.Area, c.Zoomed);
        if (c.PixelsPerPoint) {
            EXPECT_EQ(GlobalGrid->PixelsPerDataPt, c.PixelsPerPoint);
        }
        const Box& b = c.Block;
        const QRgb sea = shown.pixel(Pixel(b.East + 5, b.South + 5));
        EXPECT_NE(sea, background);
        // Within the block (half a degree in from its edges) every pixel is background.
        int notBackground = 0;
        for (double lat = b.South + 0.5; lat <= b.North - 0.5; lat += 0.5)
            for (double lon = b.West + 0.5; lon <= b.East - 0.5; lon += 0.5)
                notBackground += shown.pixel(Pixel(lon, lat)) != background;
        EXPECT_EQ(notBackground, 0);
        // Every pixel of the area is sea or background: nothing else shows through.
        int off = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                double lon = 0, lat = 0;
                CurrentProjection->ScreenToLatLon(x, y, lon, lat);
                if (lat > c.Area.South + 0.5 && lat < c.Area.North - 0.5 && shown.pixel(x, y) != sea &&
                    shown.pixel(x, y) != background)
                    ++off;
            }
        EXPECT_EQ(off, 0);
    }
}

} // namespace
