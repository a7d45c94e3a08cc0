// Colouring and drawing of the grid view: every cached value gets the colour of the
// chart's scheme and is placed on the map window's drawing target through the
// current projection.
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "data/uGridColours.h"
#include "data/uGridLog.h"
#include "data/uNetCDFObj.h"
#include "platform/Checked.h"

namespace torva {

namespace {

constexpr uint8_t PolarProjection = 3;

int32_t ScreenX(tProjectionObj& projection, double lon, double lat)
{
    int32_t x = 0, y = 0;
    projection.LatLonToScreen(lon, lat, x, y);
    return x;
}

struct BlockPlacement {
    int32_t Width = 0;  // the stretched image's width
    int32_t WestX = 0;  // the pixel of the stretched image that holds the area's west edge
};

// Measures the cache's extent West'..East' with the projection looking at an area
// of that extent; the current area is put back afterwards.
BlockPlacement PlaceBlocks(double West, double East)
{
    tProjectionObj& projection = *CurrentProjection;
    tAreaListObj& node = *CurrentChart->Area->Current;
    struct Restore {
        tAreaListObj& node;
        tProjectionObj& projection;
        double west, east;
        ~Restore()
        {
            node.West = west;
            node.East = east;
            projection.UpdateView();
        }
    } restore{node, projection, node.West, node.East};
    const double north = node.GetNorth();
    node.West = West;
    node.East = East;
    projection.UpdateView();
    const int32_t width = ScreenX(projection, East, north);
    // The area's west edge lies (West - West') degrees into the image; the map's
    // first pixel shows the image pixel that holds it.
    const double offset = (restore.west - West) * width / (East - West);
    return {width, static_cast<int32_t>(std::floor(offset + 1e-9))};
}

// Draws Image onto Place; the pixels of Area right of and below Place repeat the
// image's last column and row, as the map's first and last pixel rows repeat the
// cache's first and last rows.
void DrawCovering(QPainter& Painter, const QRect& Area, const QRect& Place, const QImage& Image)
{
    Painter.drawImage(Place, Image);
    if (Image.isNull())
        return;
    const int right = Area.right() - Place.right();
    const int below = Area.bottom() - Place.bottom();
    const int lastX = Image.width() - 1, lastY = Image.height() - 1;
    if (right > 0)
        Painter.drawImage(QRect(Place.right() + 1, Place.top(), right, Place.height()), Image,
                          QRect(lastX, 0, 1, Image.height()));
    if (below > 0) {
        Painter.drawImage(QRect(Place.left(), Place.bottom() + 1, Place.width(), below), Image,
                          QRect(0, lastY, Image.width(), 1));
        if (right > 0)
            Painter.drawImage(QRect(Place.right() + 1, Place.bottom() + 1, right, below), Image,
                              QRect(lastX, lastY, 1, 1));
    }
}

} // namespace

bool tNetCDFObj::Draw(bool UseBaseMapRange)
{
    if (!CurrentChart || !CurrentChart->Area || !CurrentProjection || !MapWindow())
        throw ERunError("The grid cannot be drawn without a map");
    const tChartObj& chart = *CurrentChart;
    const uint16_t max = UseBaseMapRange ? static_cast<uint16_t>(std::max<int16_t>(chart.DepthRange->GetMaxDepth(), 0))
                                         : GetMaxDepth(false);
    const tGridColours colours(chart, max);
    tCanvasClass& target = MapWindow()->DrawTarget();
    TCanvas* canvas = target.GetCanvas();
    if (!canvas)
        throw ERunError("The map has no canvas to draw on");

    if (chart.Projection == PolarProjection)
        return DrawPolar(colours, target);

    const int32_t cacheWidth = fDataBitMap.Width();
    // Measured against the map, not the colour image: a drawing before this one may
    // have narrowed the image to the cache already.
    const bool sameWidth = ColourMapWidth == cacheWidth;
    const int32_t height = ColourBitMap.height();
    if (ColourBitMap.width() != cacheWidth) {
        QImage narrowed(cacheWidth, height, QImage::Format_RGB888);
        if (narrowed.isNull() && cacheWidth > 0 && height > 0)
            return false;
        ColourBitMap = std::move(narrowed);
    }
    // The image is reused from view to view: a pixel row that no cached row reaches
    // shows the background, not an earlier map or memory never written.
    ColourBitMap.fill(QColor(colours.Background()));
    GridLog log(GridLogRequested());
    int32_t prevY2 = 0;
    for (int32_t r = 0; r < fDataBitMap.Height(); ++r)
        DrawLine(colours, r, prevY2, log);

    QPainter& painter = canvas->Painter();
    const QPoint origin(target.GetXOffset(), target.GetYOffset());
    const QRect area(origin, QSize(target.GetWidth(), target.GetHeight()));
    if (PixelsPerDataPt <= 1) {
        DrawCovering(painter, area, sameWidth ? QRect(origin, ColourBitMap.size()) : area, ColourBitMap);
    } else {
        // Blocks: the colour image is stretched to the cache's own extent, each
        // cached point to its pixels, and placed so that the area's west edge falls
        // on the map's left edge.
        const double p = PointsPerDegree;
        const double first = FirstCol / p - 180;
        const double west = GridlineRegistered ? first - 1 / (2 * p) : first;
        const double east = GridlineRegistered ? (cacheWidth - 1) / p + first + 1 / (2 * p) : cacheWidth / p + first;
        const BlockPlacement place = PlaceBlocks(west, east);
        DrawCovering(painter, area, QRect(origin + QPoint(-place.WestX, 0), QSize(place.Width, height)), ColourBitMap);
    }
    return true;
}

void tNetCDFObj::DrawLine(const tGridColours& colours, int32_t r, int32_t& prevY2, GridLog& log)
{
    tProjectionObj& projection = *CurrentProjection;
    const tAreaDefObj& area = *CurrentChart->Area;
    const double p = PointsPerDegree;
    const double lat = 90 - FirstRow / p - r * Step / p;
    const double northEdge = GridlineRegistered ? lat + 1 / (2 * p) : lat;
    const double southEdge = std::max(-90.0, GridlineRegistered ? lat - 1 / (2 * p) : lat - 1 / p);
    const int32_t height = ColourBitMap.height();
    const int32_t width = fDataBitMap.Width();

    log.Line("DrawLine row=", r);
    log.Line("DrawLine H=", fDataBitMap.Height(), "  W=", width, "  PixelsPerDataPt=", PixelsPerDataPt);
    int32_t x = 0, y = 0, x2 = 0, y2 = 0;
    if (PixelsPerDataPt < 1) {
        log.Line("DrawLine PPpts<1 ", x, "  ", y);
        projection.LatLonToScreen(area.GetEast(), northEdge, x, y);
        projection.LatLonToScreen(area.GetEast(), southEdge, x2, y2);
        log.Line("DrawLine PPpts<1 ", x, "  ", y);
    } else if (r == 0) {
        projection.LatLonToScreen(area.GetWest(), area.GetNorth(), x, y);
        log.Line("DrawLine minLon ", area.GetWest(), " maxLat ", area.GetNorth(), "  ", x, "  ", y);
        projection.LatLonToScreen(area.GetEast(), southEdge, x2, y2);
        log.Line("DrawLine maxLon ", area.GetEast(), " minLat ", southEdge, "  ", x2, "  ", y2);
        if (y2 < 0)
            y2 = y;
        prevY2 = y2;
    } else {
        projection.LatLonToScreen(area.GetWest(), northEdge, x, y);
        log.Line("DrawLine >1 minLon ", area.GetWest(), " maxLat ", northEdge);
        log.Line("DrawLine >1 (X:Y) ", x, "  ", y);
        projection.LatLonToScreen(area.GetEast(), southEdge, x2, y2);
        log.Line("DrawLine >1 maxLon ", area.GetEast(), " minLat ", southEdge);
        log.Line("DrawLine >1 (X2:Y2) ", x2, "  ", y2);
        if (prevY2 < y - 1) {
            log.Line("DrawLine >1 (PrevY2<Y-1) ", prevY2, "  ", y - 1);
            y = prevY2 + 1;
        }
        prevY2 = y2;
    }
    // As the first row reaches up to the area's North, the last reaches down to its
    // South: a thinned cache's last row may lie well north of it.
    if (PixelsPerDataPt >= 1 && r == fDataBitMap.Height() - 1) {
        int32_t southX = 0, southY = 0;
        projection.LatLonToScreen(area.GetEast(), area.GetSouth(), southX, southY);
        y2 = std::max(y2, southY);
    }
    log.Line("DrawLine Y2:ViewHeight ", y2, " ", height);
    if (y2 >= height)
        y2 = height - 1;
    log.Line("DrawLine View ", height, " > ", y);
    // A row off the image draws nothing.
    if (y < 0 || y >= height || width <= 0)
        return;
    uchar* row = ColourBitMap.scanLine(y);
    colours.ColourRow(fDataBitMap.Row(r), width, row);
    log.Line("DrawLine Depth Colours Done");
    log.Line("DrawLine (Y+1:Y2) ", y + 1, " ", y2);
    const size_t bytes = static_cast<size_t>(width) * 3;
    for (int32_t copy = y + 1; copy <= y2; ++copy)
        std::copy_n(row, bytes, ColourBitMap.scanLine(copy));
}

bool tNetCDFObj::DrawPolar(const tGridColours& colours, tCanvasClass& target)
{
    // Each pixel of the drawing area takes the colour of the cached cell its position
    // falls in: the cell of cached point (x, r) reaches half a cached step around its
    // node (gridline registration) or a cached step south and east of its corner
    // (pixel registration), its north edge limited to the area's North and, on a
    // North Pole map, its south edge to the area's South.
    tProjectionObj& projection = *CurrentProjection;
    const tAreaDefObj& area = *CurrentChart->Area;
    const auto* polar = dynamic_cast<const tPolarObj*>(&projection);
    const bool northPole = !polar || polar->IsNorth != 0;
    const double cell = static_cast<double>(Step) / PointsPerDegree;
    const double firstLat = 90 - static_cast<double>(FirstRow) / PointsPerDegree;
    const double firstLon = static_cast<double>(FirstCol) / PointsPerDegree - 180;
    const double shift = GridlineRegistered ? 0.5 : 0; // of a cached step
    const double north = area.GetNorth();
    const double south = northPole ? area.GetSouth() : firstLat - (fDataBitMap.Height() - shift) * cell;
    const int32_t width = target.GetWidth();
    const int32_t height = target.GetHeight();
    QImage layer(width, height, QImage::Format_ARGB32);
    if (layer.isNull() && width > 0 && height > 0)
        return false;
    layer.fill(Qt::transparent);
    for (int32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int32_t x = 0; x < width; ++x) {
            double lon = 0, lat = 0;
            projection.ScreenToLatLon(x, y, lon, lat);
            if (!(lat <= north && lat >= south))
                continue;
            const double row = std::floor((firstLat - lat) / cell + shift);
            double offset = std::fmod(lon - firstLon + shift * cell, 360.0);
            if (offset < 0)
                offset += 360;
            const double col = std::floor(offset / cell);
            if (row < 0 || row >= fDataBitMap.Height() || col >= fDataBitMap.Width())
                continue;
            const int16_t v = fDataBitMap.Row(static_cast<int32_t>(row))[static_cast<int32_t>(col)];
            line[x] = 0xFF000000u | colours.Shown(v);
        }
    }
    target.GetCanvas()->Painter().drawImage(QPoint(target.GetXOffset(), target.GetYOffset()), layer);
    return true;
}

} // namespace torva
