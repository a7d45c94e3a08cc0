#pragma once
// The zoom box and the zoom history of the map window: a box of map-image pixels
// (MousePoint to BoxCorner) becomes a new area on the chart's area stack; zoom-out
// goes back one area; a pan shifts the current area by a dragged distance.
#include <QPoint>

namespace torva {

class TMapFrm;

struct tZoomBox {
    double West = 0, South = 0, East = 0, North = 0;
    double FarLat = 0; // polar: not 0 when the pole lies inside the box
};

// The rectangle MousePoint..BoxCorner on the map image with the canvas's pen.
void DrawZoomBox(TMapFrm& Map);
// Erases a box being dragged (ZoomState 2) and leaves ZoomState 0.
void EraseZoomBox(TMapFrm& Map);
// Polar map: the area of the ordered box X1..X2, Y1..Y2 with the pole at (CX, CY);
// false (after its message) when the box is too small.
bool CheckZoomBox(int X1, int Y1, int X2, int Y2, int CX, int CY, bool North, tZoomBox& Box);
// Turns the box into the new area and draws it (or marks the redraw pending).
void ApplyZoom(TMapFrm& Map);
// Back one area; redraws at once even with automatic redraw off.
void ZoomPrevious(TMapFrm& Map);
// The current area shifted by the drag from Press to Release, then the new map.
void PanMap(TMapFrm& Map, QPoint Press, QPoint Release);

} // namespace torva
