// Drawing the undersea features: a symbol at the positions inside the area, the
// lines of a line feature, and the names (data/uFeatureName.cpp).
#include <cmath>

#include "core/Symbols.h"
#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "data/uFeature.h"
#include "data/uFeatureView.h"
#include "platform/Canvas.h"

namespace torva {

bool FeatureView::Open()
{
    Map = MapWindow();
    if (Map == nullptr || CurrentChart == nullptr || CurrentChart->Area == nullptr ||
        CurrentProjection == nullptr || Map->DrawTarget().GetCanvas() == nullptr)
        return false;
    Chart = CurrentChart;
    Area = Chart->Area.get();
    Projection = CurrentProjection;
    Target = &Map->DrawTarget();
    Canvas = Target->GetCanvas();
    XOffset = Target->GetXOffset();
    YOffset = Target->GetYOffset();
    Printing = Map->Printing();
    Polar = Chart->Projection == 3;
    const auto* polar = dynamic_cast<const tPolarObj*>(Projection);
    North = polar == nullptr || polar->IsNorth != 0;
    return true;
}

double FeatureView::Shift(double Lon) const
{
    if (!Polar && Area->GetEast() > 180 && Lon < Area->GetWest())
        return Lon + 360;
    return Lon;
}

QPoint FeatureView::Pixel(double Lon, double Lat) const
{
    int32_t x = 0, y = 0;
    Projection->LatLonToScreen(Lon, Lat, x, y);
    return {x, y};
}

namespace {

struct Position {
    double Lat = 0;
    double Lon = 0; // shifted
    QPoint Pixel;
};

void Line(const FeatureView& v, QPoint From, QPoint To)
{
    v.Canvas->MoveTo(From.x() + v.XOffset, From.y() + v.YOffset);
    v.Canvas->LineTo(To.x() + v.XOffset, To.y() + v.YOffset);
}

// The point where the segment P-Q crosses the parallel Limit, interpolated in
// latitude and longitude.
QPoint ParallelCrossing(const FeatureView& v, const Position& P, const Position& Q, double Limit)
{
    if (P.Lon == Q.Lon)
        return v.Pixel(Q.Lon, Limit); // along one meridian
    const double m = (P.Lat - Q.Lat) / (P.Lon - Q.Lon);
    const double k = P.Lat - m * P.Lon;
    return v.Pixel((Limit - k) / m, Limit);
}

// The segment from P to Q in the pen set by the caller.
void DrawSegment(const FeatureView& v, const Position& P, const Position& Q)
{
    if (v.Polar) {
        // Cut at the map's limiting parallel: South on a North Pole map, North on a
        // South Pole map.
        const double limit = v.North ? v.Area->GetSouth() : v.Area->GetNorth();
        const auto inside = [&](double Lat) { return v.North ? limit < Lat : limit > Lat; };
        if ((inside(P.Lat) && inside(Q.Lat)) || P.Lat == Q.Lat) {
            Line(v, P.Pixel, Q.Pixel);
        } else if (inside(P.Lat)) {
            Line(v, P.Pixel, ParallelCrossing(v, P, Q, limit));
        } else {
            Line(v, ParallelCrossing(v, P, Q, limit), Q.Pixel);
        }
        return;
    }
    if (std::fabs(Q.Lon - P.Lon) < 180) {
        Line(v, P.Pixel, Q.Pixel);
        return;
    }
    // Across the 180th meridian: two pieces, each leaving the map on the side of
    // the meridian.
    const double turn = Q.Lon < P.Lon ? 360 : -360;
    Line(v, P.Pixel, v.Pixel(Q.Lon + turn, Q.Lat));
    Line(v, v.Pixel(P.Lon - turn, P.Lat), Q.Pixel);
}

} // namespace

void tFeatureObj::DrawAllFeatures()
{
    if (CurrentChart == nullptr)
        return;
    const uint32_t colour = CurrentChart->Feature1.Colour;
    for (uint16_t i = 1; i <= Count; ++i)
        DrawFeature(i, colour);
}

void DrawFeatureLayer()
{
    if (FeatureObj != nullptr && CurrentChart != nullptr &&
        (CurrentChart->Feature1.Visible != 0 || CurrentChart->FeatureName.Visible != 0))
        FeatureObj->DrawAllFeatures();
}

void tFeatureObj::DrawFeature(uint16_t Index, uint32_t Colour)
{
    FeatureView v;
    if (!Shown(Index) || !v.Open())
        return;
    // Copied in Colour (the query's blink too), whatever pen a line tool or the zoom
    // box keeps on the map.
    const TPenKept kept(*v.Canvas);
    v.Canvas->SetPenMode(TPenMode::pmCopy);
    const FeatureRecord& f = Features[Index];
    const bool symbols = v.Chart->Feature1.Visible != 0;
    const bool names = v.Chart->FeatureName.Visible != 0;
    const auto symbol = [&](QPoint at) {
        DrawSymbol(*v.Canvas, at.x() + v.XOffset, at.y() + v.YOffset, v.Chart->Feature1.Style, Colour,
                   v.Printing);
    };

    Position prev{-99, -999, {}}; // no previous point: never inside an area
    for (int j = 1; j <= f.NPoints; ++j) {
        Position here;
        here.Lat = f.Lat[size_t(j)];
        here.Lon = v.Shift(f.Lon[size_t(j)]);
        here.Pixel = v.Pixel(here.Lon, here.Lat);
        if (j == 1 && symbols && !v.Polar)
            symbol(here.Pixel);
        const bool hereInside = v.Area->Contains(here.Lat, here.Lon);
        if (hereInside || v.Area->Contains(prev.Lat, prev.Lon)) {
            if (symbols && j > 1) {
                v.Canvas->SetPenStyle(TPenStyle::psSolid);
                v.Canvas->SetPenColor(Colour);
                DrawSegment(v, prev, here);
            }
            if (hereInside && symbols)
                symbol(here.Pixel);
            if (names)
                DrawFeatureName(*v.Target, Index);
        }
        prev = here;
    }
}

} // namespace torva
