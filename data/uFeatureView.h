#pragma once
// What one drawing of an undersea feature reads of the map: the chart, its area,
// the projection and the map window's drawing target, taken once per feature.
#include <QPoint>
#include <cstdint>

namespace torva {

class IMapWindow;
class TCanvas;
class tAreaDefObj;
class tCanvasClass;
class tChartObj;
class tProjectionObj;

struct FeatureView {
    IMapWindow* Map = nullptr;
    tChartObj* Chart = nullptr;
    const tAreaDefObj* Area = nullptr;
    tProjectionObj* Projection = nullptr;
    tCanvasClass* Target = nullptr;
    TCanvas* Canvas = nullptr;
    int XOffset = 0;
    int YOffset = 0;
    bool Printing = false; // the target does not draw on the map image
    bool Polar = false;    // polar stereographic projection
    bool North = true;     // of a polar map: a North Pole map

    // False when there is nothing to draw on: no map window, chart, area or projection.
    bool Open();
    // A longitude as drawn: + 360 west of an area that crosses the 180th meridian
    // (not on a polar map).
    double Shift(double Lon) const;
    // The pixel of a position on the drawing target, without its offsets.
    QPoint Pixel(double Lon, double Lat) const;
};

} // namespace torva
