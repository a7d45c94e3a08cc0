// Grid points without data on the map window: their pixels show the chart's
// background, as if the grid had no pixel there, in every drawing path.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <netcdf.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "data/GridFixture.h"
#include "data/uNetCDFObj.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/frmMapTools.h"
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

namespace {

TEST_F(GridNoDataOnMap, NoDataMarkedAsOtherToolsMarkItIsDrawnAndReadAsNoData)
{
    InstallMapMouse();
    menu.SetChecked("FittoScreen1", true);
    chart->CursorOnMap = 0;
    chart->CursorInCaption = 1;
    const Box world{-180, -90, 180, 90};
    // The read-out in the caption after a real move of the pointer to (Lon, Lat).
    const auto readout = [this](double Lon, double Lat, const std::string& Before) {
        QTest::mouseMove(map->MapImage, Pixel(Lon, Lat));
        const bool moved = QTest::qWaitFor([&] { return map->windowTitle().toStdString() != Before; }, 5000);
        EXPECT_TRUE(moved) << "the caption still reads \"" << Before << "\" after the move to " << Lon << ", " << Lat;
        return map->windowTitle().toStdString();
    };
    // The blocks stored as the program's own grids store them.
    const QImage own = Show(1, world, false);
    const std::string ownNoData = readout(0, 0, map->windowTitle().toStdString());
    const std::string ownDepth = readout(20, 0, ownNoData);
    EXPECT_TRUE(ownDepth.ends_with(": 1000m")) << ownDepth;
    EXPECT_FALSE(ownNoData.ends_with("m")) << ownNoData;

    const double nan = std::nan("");
    using Attributes = std::vector<test::GridSpec::Attribute>;
    const struct {
        const char* Name;
        int Type, Mode;
        std::vector<std::pair<std::string, double>> Marks;
        double NoData;
        // Further attributes of "z"; the blocks left unwritten.
        Attributes Others = {};
        bool Unwritten = false;
    } cases[] = {
        {"float-nan.nc", NC_FLOAT, 0, {}, nan},
        {"double-nan.nc", NC_DOUBLE, NC_64BIT_OFFSET, {}, nan},
        {"nc4-float-nan.nc", NC_FLOAT, NC_NETCDF4, {}, nan},
        {"short-fill.nc", NC_SHORT, 0, {{"_FillValue", -9999}}, -9999},
        {"short-missing.nc", NC_SHORT, 0, {{"missing_value", -9999}}, -9999},
        {"int-fill.nc", NC_INT, 0, {{"_FillValue", -2147483648.0}}, -2147483648.0},
        {"float-fill.nc", NC_FLOAT, 0, {{"_FillValue", -1e34}}, -1e34},
        // A mark of another type than z's marks the value z's type holds.
        {"float-missing-double.nc", NC_FLOAT, 0, {}, 1e34, {{"missing_value", {1e34}, NC_DOUBLE}}},
        {"float-missing-double-fraction.nc", NC_FLOAT, 0, {}, -9999.9, {{"missing_value", {-9999.9}, NC_DOUBLE}}},
        // Values outside the valid range.
        {"short-valid-min.nc", NC_SHORT, 0, {}, -20000, {{"valid_min", {-11000}}}},
        {"short-valid-max.nc", NC_SHORT, 0, {}, 20000, {{"valid_max", {9000}}}},
        {"float-valid-range.nc", NC_FLOAT, 0, {}, -99999, {{"valid_range", {-11000, 9000}}}},
        {"nc4-int-valid-range-double.nc", NC_INT, NC_NETCDF4, {}, 40000, {{"valid_range", {-11000, 9000}, NC_DOUBLE}}},
        // The library's fill, with no "_FillValue": written, or never written.
        {"short-default-fill.nc", NC_SHORT, 0, {}, NC_FILL_SHORT},
        {"float-default-fill.nc", NC_FLOAT, 0, {}, NC_FILL_FLOAT},
        {"double-unwritten.nc", NC_DOUBLE, NC_64BIT_DATA, {}, 0, {}, true},
        {"nc4-float-unwritten.nc", NC_FLOAT, NC_NETCDF4, {}, 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::GridSpec spec;
        spec.SpacingDegrees = Spacing;
        spec.ZType = c.Type;
        spec.CreateMode = c.Mode;
        spec.NoDataMarks = c.Marks;
        spec.ZAttributes = c.Others;
        spec.Stored = [&c](int32_t r, int32_t k) {
            const int16_t v = Value(r, k);
            return v == GridNoData ? c.NoData : v;
        };
        if (c.Unwritten)
            spec.Unwritten = [](int32_t r, int32_t k) { return Value(r, k) == GridNoData; };
        delete GlobalGrid;
        GlobalGrid = nullptr;
        QImage shown;
        try {
            GlobalGrid = new tNetCDFObj(test::WriteGrid(dir.filePath(c.Name).toStdString(), spec));
            shown = Show(1, world, false);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not drawn: " << e.what();
            continue;
        }
        ASSERT_EQ(shown.size(), own.size());
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differ += shown.pixel(x, y) != own.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels unlike those of the blocks stored as " << GridNoData;
        const std::string noData = readout(0, 0, map->windowTitle().toStdString());
        EXPECT_EQ(noData, ownNoData);
        EXPECT_EQ(readout(20, 0, noData), ownDepth);
    }
}

} // namespace
