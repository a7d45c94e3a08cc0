// The grid view's screen geometry: the step and scale for the map, the colour
// image's size, loading the view, and the value under a pixel.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/uChart.h"
#include "core/uFullScreen.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "data/uVirtualGrid.h"
#include "platform/Checked.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"

namespace torva {

namespace {

constexpr uint8_t PolarProjection = 3;
constexpr double Radian = std::numbers::pi / 180;

// Drawing on the screen: no map window yet, or its target draws on its map image.
bool OnScreen()
{
    const IMapWindow* map = MapWindow();
    return !map || !map->Printing();
}

tAreaDefObj& ChartArea()
{
    if (!CurrentChart || !CurrentChart->Area)
        throw ERunError("No chart area is defined");
    return *CurrentChart->Area;
}

tProjectionObj& Projection()
{
    if (!CurrentProjection)
        throw ERunError("No map projection is defined");
    return *CurrentProjection;
}

// A depth that fits the chart's signed 16-bit depth limit (a no-data value of
// -32768 reads as 32768 metres deep).
int16_t AsChartDepth(uint16_t depth)
{
    return static_cast<int16_t>(std::min<uint16_t>(depth, 32767));
}

} // namespace

void tVGridObj::SizeCache() { SizeCache(ChartArea()); }

void tVGridObj::Update()
{
    tAreaDefObj& area = ChartArea();
    tProjectionObj& projection = Projection();
    const bool screen = OnScreen();
    if (CurrentChart->Projection == PolarProjection) {
        if (screen) {
            ComputePolarStep();
            PixelsPerDataPt = 1;
            SizeCache();
            LoadGrid();
        }
    } else {
        if (screen) {
            projection.FitToArea(true);
            ComputeStep();
            SizeCache();
        } else {
            projection.FitToArea(false);
        }
        if (SizeColourImage())
            LoadGrid();
        else if (screen)
            fDataBitMap.Fill(0); // sized for this view, not loaded
    }
    tVGridObj* grid = GlobalGrid ? GlobalGrid : this;
    const int16_t viewDepth = AsChartDepth(grid->GetMaxDepth(true));
    tBaseMapDepthObj& range = *CurrentChart->DepthRange;
    if (area.HasPrevious())
        range.SetMaxDepth(std::max(range.GetMaxDepth(), viewDepth));
    else
        range.SetMaxDepth(viewDepth);
}

void tVGridObj::ComputeStep()
{
    tAreaDefObj& area = ChartArea();
    tProjectionObj& projection = Projection();
    Step = 1;
    int32_t x = 0, y = 0;
    projection.LatLonToScreen(area.GetEast(), area.GetSouth(), x, y);
    const double perPoint = (x + 1.0) / area.LonSpan() / PointsPerDegree;
    if (!(perPoint > 0) || !std::isfinite(perPoint))
        throw ERangeError();
    PixelsPerDataPt = Trunc(perPoint);
    if (PixelsPerDataPt < 1) {
        double a = perPoint;
        while (std::trunc(a) < 1) {
            a += perPoint;
            ++Step;
        }
        PixelsPerDataPt = Trunc(a);
    }
    if (!MenuItems().Checked("FittoScreen1")) {
        if (PixelsPerDataPt % 2 == 0)
            --PixelsPerDataPt;
        projection.SetScale(PixelsPerDataPt * PointsPerDegree / (Step * Radian));
        FitHeight();
    }
}

void tVGridObj::ComputePolarStep()
{
    // Pixels per grid row at the pole, where the stereographic scale factor is 1 and
    // rows lie closest together: the step that gives a cached row at least a pixel
    // there gives it at least a pixel everywhere on the map.
    const double perPoint = std::abs(Projection().GetScale()) * Radian / PointsPerDegree;
    if (!(perPoint > 0) || !std::isfinite(perPoint)) {
        Step = ChartArea().HasPrevious() ? 1 : 10; // no map to measure
        return;
    }
    Step = perPoint >= 1 ? 1 : Narrow<int32_t>(std::min(std::ceil(1 / perPoint - 1e-9), 65535.0));
}

void tVGridObj::FitHeight()
{
    tAreaDefObj& area = ChartArea();
    tProjectionObj& projection = Projection();
    const auto height = [&] {
        int32_t x = 0, y1 = 0, y2 = 0;
        projection.LatLonToScreen(area.GetWest(), area.GetNorth(), x, y1);
        projection.LatLonToScreen(area.GetEast(), area.GetSouth(), x, y2);
        return static_cast<double>(y2) - y1 + 1;
    };
    try {
        // The widest cached point that lets the map fit both the available width
        // and height: thinning alone cannot make a map shorter at the width's scale.
        const QRect screen = MapWorkArea();
        const double maxHeight = MaxMapClientHeight(screen);
        double h = height();
        if (maxHeight >= h)
            return;
        const double heightScale = projection.GetScale() * maxHeight / h;
        const double degreesWide = std::min<double>(MaxMapClientWidth(screen) / area.LonSpan(), heightScale * Radian);
        while (maxHeight < h) {
            Step = CheckedAdd(Step, 1);
            if (Step > 65535)
                throw ERangeError();
            PixelsPerDataPt = Trunc(degreesWide * Step / PointsPerDegree);
            if (PixelsPerDataPt % 2 == 0)
                --PixelsPerDataPt;
            if (PixelsPerDataPt < 1)
                continue;
            projection.SetScale(PixelsPerDataPt * PointsPerDegree / (Step * Radian));
            h = height();
        }
    } catch (const ERunError&) {
        ShowMessage("The selected area is too narrow");
        Step = 20;
        PixelsPerDataPt = 1;
        projection.SetScale(PointsPerDegree / (20 * Radian));
    }
}

bool tVGridObj::SizeColourImage()
{
    tAreaDefObj& area = ChartArea();
    int32_t x = 0, y = 0;
    Projection().LatLonToScreen(area.GetEast(), area.GetSouth(), x, y);
    int32_t width = x + 1;
    const int32_t height = y + 1;
    if (width - 1 == fDataBitMap.Width())
        --width;
    if (width < 1 || height < 1)
        return false;
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return false;
    ColourBitMap = std::move(image);
    ColourMapWidth = width;
    return true;
}

int16_t tVGridObj::getPoint(int32_t X, int32_t Y)
{
    if (!CurrentProjection || !CurrentChart || !CurrentChart->Area)
        return 0;
    double lon = 0, lat = 0;
    try {
        CurrentProjection->ScreenToLatLon(X, Y, lon, lat);
    } catch (const std::runtime_error&) {
        return 0;
    }
    return ValueAt(lon, lat);
}

int16_t tVGridObj::ValueAt(double Lon, double Lat)
{
    try {
        return NearestValue(Lon, Lat);
    } catch (const std::runtime_error&) {
        // A value that cannot be read is no depth.
        return GridNoData;
    }
}

} // namespace torva
