#include "mapview/uScreenLine.h"

#include <cmath>

#include "core/uDebug.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "mapview/frmMap.h"
#include "platform/Canvas.h"
#include "platform/Checked.h"
#include "platform/RunError.h"

namespace torva {
namespace {

constexpr TColor Black = 0x00000000;

void SetLinePen(TCanvas& canvas)
{
    canvas.SetPenMode(TPenMode::pmNotXor);
    canvas.SetPenColor(Black);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetPenWidth(1);
}

QPoint ToScreen(double Lon, double Lat)
{
    int32_t x = 0, y = 0;
    CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
    return {x, y};
}

} // namespace

tScreenLineObj::tScreenLineObj()
{
    Trace("tScreenLineObj.Create");
    if (TCanvas* canvas = LineCanvas())
        SetLinePen(*canvas);
}

tScreenLineObj::~tScreenLineObj()
{
    // Each segment is erased in the direction it was drawn, so that exactly its
    // pixels are inverted back (a line leaves out its end pixel).
    try {
        while (Count >= 2) {
            DrawLine(Lon[Count - 1], Lat[Count - 1], Lon[Count], Lat[Count]);
            --Count;
        }
    } catch (const ERunError&) {
        // A map that no longer converts these positions keeps what is drawn.
    }
    if (TCanvas* canvas = LineCanvas())
        canvas->SetPenMode(TPenMode::pmCopy);
    Trace("tScreenLineObj.Destroy");
}

TCanvas* tScreenLineObj::LineCanvas()
{
    IMapWindow* map = MapWindow();
    return map ? map->MapImageCanvas() : nullptr;
}

void tScreenLineObj::DrawLine(double Lon1, double Lat1, double Lon2, double Lat2)
{
    TCanvas* canvas = LineCanvas();
    if (!canvas || !CurrentProjection)
        return;
    const QPoint from = ToScreen(Lon1, Lat1);
    const QPoint to = ToScreen(Lon2, Lat2);
    SetLinePen(*canvas);
    canvas->MoveTo(from.x(), from.y());
    canvas->LineTo(to.x(), to.y());
}

void tScreenLineObj::CheckIndex(int32_t i, int32_t count)
{
    if (i < 1 || i > count)
        throw ERangeError();
}

double tScreenLineObj::LonAt(int32_t i) const
{
    CheckIndex(i, Count);
    return Lon[i];
}

double tScreenLineObj::LatAt(int32_t i) const
{
    CheckIndex(i, Count);
    return Lat[i];
}

void tScreenLineObj::AddPoint(double ALon, double ALat)
{
    if (Count >= MaxPoints)
        return;
    ++Count;
    Lon[Count] = ALon;
    Lat[Count] = ALat;
}

void tScreenLineObj::DrawSegment(double ALon, double ALat)
{
    if (Count == 0)
        return;
    DrawLine(Lon[Count], Lat[Count], ALon, ALat);
}

void tScreenLineObj::RemoveLast()
{
    if (Count > 0)
        --Count;
}

void tScreenLineObj::Redraw()
{
    if (Count < 1)
        return;
    for (uint16_t i = 1; i < Count; ++i)
        DrawLine(Lon[i], Lat[i], Lon[i + 1], Lat[i + 1]);
    if (Finished || !MapFrm || !CurrentProjection)
        return;
    // The rubber segment ends where the mouse-move handler draws and erases it:
    // at MousePoint turned into a position and back into a pixel.
    double lon = 0, lat = 0;
    CurrentProjection->ScreenToLatLon(MapFrm->MousePoint.x(), MapFrm->MousePoint.y(), lon, lat);
    DrawLine(Lon[Count], Lat[Count], lon, lat);
}

int32_t tScreenLineObj::SegmentPixels(int32_t i) const
{
    CheckIndex(i, Count - 1);
    if (!CurrentProjection)
        return 0;
    const QPoint a = ToScreen(Lon[i], Lat[i]);
    const QPoint b = ToScreen(Lon[i + 1], Lat[i + 1]);
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return Round(std::sqrt(dx * dx + dy * dy));
}

} // namespace torva
