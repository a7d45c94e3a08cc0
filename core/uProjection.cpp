/*
 * Derives a map scale from the chart's current area and turns plane points into pixels with it.
 * UpdateView copies what projections need from the chart and map window. FitToArea takes that copy
 * again, projects two opposite corners through the subclass's LatLonToXY and sets FTopY and
 * FScale, which RoundToScreen and TruncToScreen apply. A scale of 0 means not yet fitted, and
 * Scale() then fits to the screen.
 */
#include "core/uProjection.h"

#include <cmath>

#include "core/uChart.h"
#include "core/uFullScreen.h"
#include "core/uMapWindow.h"
#include "core/uDebug.h"
#include "platform/Checked.h"
#include "platform/RunError.h"

namespace torva {

tProjectionObj* CurrentProjection = nullptr;

tProjectionObj::tProjectionObj(const char* Trace)
{
    torva::Trace(Trace);
    torva::Trace("tProjectionObj.Create");
    // Inside the constructor this runs the base version, even where a subclass overrides
    // UpdateView.
    UpdateView();
}

tProjectionObj::~tProjectionObj() { Trace("tProjectionObj.Destroy"); }

double tProjectionObj::GetScale() { return Scale(); }

void tProjectionObj::RoundToScreen(double x, double y, int32_t& X, int32_t& Y)
{
    // Scale() has to come before FTopY is read: an unfitted projection runs FitToArea here, which
    // sets FTopY.
    const double s = Scale();
    X = Round(s * x);
    Y = Round(s * (FTopY - y));
}

void tProjectionObj::TruncToScreen(double x, double y, int32_t& X, int32_t& Y)
{
    const double s = Scale();
    X = Trunc(s * x);
    Y = Trunc(s * (FTopY - y));
}

void tProjectionObj::UpdateView()
{
    // The fresh record leaves zeros where there is no chart, area or map window.
    FView = tProjectionView{};
    if (CurrentChart) {
        FView.GraticuleEast = CurrentChart->GraticuleEast != 0;
        if (const tAreaDefObj* area = CurrentChart->Area.get()) {
            FView.West = area->GetWest();
            FView.South = area->GetSouth();
            FView.North = area->GetNorth();
            FView.East = area->GetEast();
            FView.LatSpan = area->LatSpan();
            FView.LonSpan = area->LonSpan();
        }
    }
    if (const IMapWindow* map = MapWindow()) {
        FView.TargetWidth = map->DrawTarget().GetWidth();
        FView.TargetHeight = map->DrawTarget().GetHeight();
    }
}

void tProjectionObj::FitToArea(bool FitToScreen)
{
    UpdateView();
    const tProjectionView& v = FView;
    double xW, xE, y;
    LatLonToXY(v.West, v.South, xW, y);
    LatLonToXY(v.East, v.North, xE, FTopY);
    const double width = xE - xW;
    const auto usable = [](double scale) { return std::isfinite(scale) && scale > 0; };

    FScale = 0;
    // Fitted to the monitor the map opens on.
    const QRect area = FitToScreen ? MapWorkArea() : QRect();
    double scale = (FitToScreen ? MaxMapClientWidth(area) : v.TargetWidth) / width;
    if (!usable(scale))
        throw ERangeError("The map area cannot be fitted: no width to draw in");
    if (!FitToScreen) {
        FScale = scale;
        return;
    }
    // Set before the LatLonToScreen calls: an implementation that asks Scale() would find 0 and
    // enter FitToArea again.
    FScale = scale;
    int32_t x, yn, ys;
    LatLonToScreen(v.West, v.North, x, yn);
    LatLonToScreen(v.East, v.South, x, ys);
    // Counts both end rows: 0 to 599 is 600. With 500 rows available the scale shrinks to 5/6.
    const double height = double(ys) - yn + 1;
    const uint16_t maxHeight = MaxMapClientHeight(area);
    if (maxHeight < height) {
        scale = FScale * maxHeight / height;
        if (!usable(scale)) {
            FScale = 0;
            throw ERangeError("The map area cannot be fitted: no height to draw in");
        }
        FScale = scale;
    }
}

} // namespace torva
