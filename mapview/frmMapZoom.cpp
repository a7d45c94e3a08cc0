// Zoom box, zoom history and pan of the map window.
#include "mapview/frmMapZoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "data/uSheet.h"
#include "data/uVirtualGrid.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/frmMapTools.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

constexpr int StrZoomTooSmall = 65225;
constexpr int StrPickByBox = 65246;
constexpr int StrPickAtCentre = 65247;

bool IsPolarMap()
{
    return CurrentChart != nullptr && CurrentChart->Projection == 3;
}

// The kind byte of the area stack: the window state (0 normal, 1 minimised, 2 maximised).
uint8_t WindowStateByte(const TMapFrm& Map)
{
    if (Map.isMaximized())
        return 2;
    if (Map.isMinimized())
        return 1;
    return 0;
}

// Drops the whole zoom history: the current area becomes the only one.
void DropHistory(tAreaDefObj& Area)
{
    // Each call steps back one area, so the loop ends at the base area.
    while (Area.HasPrevious())
        Area.Previous();
}

} // namespace

void DrawZoomBox(TMapFrm& Map)
{
    // A map image not yet sized has nothing to draw on.
    if (Map.MapImageWidth() <= 0 || Map.MapImageHeight() <= 0)
        return;
    if (TCanvas* canvas = Map.MapImageCanvas()) {
        canvas->Rectangle(Map.MousePoint.x(), Map.MousePoint.y(), Map.BoxCorner.x(), Map.BoxCorner.y());
        Map.MapImage->update();
    }
}

void EraseZoomBox(TMapFrm& Map)
{
    // State 2 means a box is on the image. Drawing it again with unchanged corners takes it off,
    // which depends on an inverting pen mode still being set.
    if (Map.ZoomState == 2)
        DrawZoomBox(Map);
    Map.ZoomState = 0;
}

// Turns a pixel box on a polar map into degrees, with CX, CY as the projection's centre. The
// corners must be sorted, X1 up to X2 and Y1 up to Y2, as ApplyZoom does beforehand. The corner
// farthest from the pole gives the outer latitude, and the point of the box nearest the pole gives
// the inner one.
bool CheckZoomBox(int X1, int Y1, int X2, int Y2, int CX, int CY, bool North, tZoomBox& Box)
{
    Box.FarLat = 0;
    double lon[4], lat[4];
    const int xs[4] = {X1, X1, X2, X2}, ys[4] = {Y1, Y2, Y1, Y2};
    for (int i = 0; i < 4; ++i)
        PixelToLatLon(xs[i], ys[i], lon[i], lat[i]);
    const double minLon = *std::min_element(lon, lon + 4), maxLon = *std::max_element(lon, lon + 4);
    const double minLat = *std::min_element(lat, lat + 4), maxLat = *std::max_element(lat, lat + 4);

    // With the pole inside, the area is a full cap. North corners at 70, 72, 75 and 78 degrees
    // give 70 to 90 over all longitudes, and FarLat keeps 78, the corner latitude nearest the
    // pole.
    if (X1 < CX && CX < X2 && Y1 < CY && CY < Y2) {
        if (North) {
            Box.South = minLat;
            Box.North = 90;
            Box.FarLat = maxLat;
        } else {
            Box.South = -90;
            Box.North = maxLat;
            Box.FarLat = minLat;
        }
        Box.West = -180;
        Box.East = 180;
        return true;
    }
    // Both spans must reach one degree: latitudes 60.2 to 61.0 span 0.8 and are refused. A box
    // around the pole has returned already and is not measured.
    if (maxLat - minLat < 1.0 || maxLon - minLon < 1.0) {
        ShowMessage("The selected Zoom area is too small");
        return false;
    }
    Box.West = minLon;
    Box.East = maxLon;
    if (North)
        Box.South = minLat;
    else
        Box.North = maxLat;
    double lonN = 0, latN = 0;
    // A box that straddles the centre's column or row comes nearest to the pole on an edge, not at
    // a corner. With the centre at 400, 300 and a box from 300, 100 to 500, 200, the second case
    // reads the latitude at 400, 200.
    if (X1 < CX && CX <= X2 && CY <= Y1) {
        PixelToLatLon(CX, Y1, lonN, latN);
    } else if (X1 < CX && CX <= X2 && CY >= Y2) {
        // A box above the centre takes the full circle in place of the longitudes of its corners.
        Box.West = -180;
        Box.East = 180;
        PixelToLatLon(CX, Y2, lonN, latN);
    } else if (CX <= X1 && Y1 < CY && CY <= Y2) {
        PixelToLatLon(X1, CY, lonN, latN);
    } else if (CX >= X2 && Y1 < CY && CY <= Y2) {
        PixelToLatLon(X2, CY, lonN, latN);
    } else {
        // The box lies diagonally off the centre, so one of its corners is the nearest point and
        // the extreme corner latitude serves.
        latN = North ? maxLat : minLat;
    }
    if (North)
        Box.North = latN;
    else
        Box.South = latN;
    return true;
}

void ApplyZoom(TMapFrm& Map)
{
    if (CurrentChart == nullptr || !CurrentChart->Area || CurrentProjection == nullptr)
        return;
    IMenuItems& items = MenuItems();
    tMapToolActions& tools = MapTools();
    // The box may have been drawn in any direction. After the two swaps MousePoint is the top left
    // and BoxCorner the bottom right: 500, 400 to 300, 200 becomes 300, 200 to 500, 400.
    if (Map.MousePoint.x() > Map.BoxCorner.x()) {
        const int x = Map.MousePoint.x();
        Map.MousePoint.setX(Map.BoxCorner.x());
        Map.BoxCorner.setX(x);
    }
    if (Map.MousePoint.y() > Map.BoxCorner.y()) {
        const int y = Map.MousePoint.y();
        Map.MousePoint.setY(Map.BoxCorner.y());
        Map.BoxCorner.setY(y);
    }
    const int X1 = Map.MousePoint.x(), Y1 = Map.MousePoint.y();
    const int X2 = Map.BoxCorner.x(), Y2 = Map.BoxCorner.y();

    tZoomBox z;
    // Stays null for other projections, and later decides whether a polar view is pushed along
    // with the area.
    auto* polar = IsPolarMap() ? dynamic_cast<tPolarObj*>(CurrentProjection) : nullptr;
    if (polar != nullptr) {
        if (!CheckZoomBox(X1, Y1, X2, Y2, polar->GetCentreX(), polar->GetCentreY(), polar->IsNorth != 0, z)) {
            // CheckZoomBox has already told the user; drawing the box a second time takes it off
            // the image.
            DrawZoomBox(Map);
            return;
        }
        if (CurrentChart->GraticuleEast) {
            // Longitudes above 180 are brought back by a full turn, so 200 becomes -160. This can
            // put East below West, which is settled further down.
            if (z.West > 180)
                z.West -= 360;
            if (z.East > 180)
                z.East -= 360;
        }
    } else {
        // Pixel rows grow downwards, so the lower left corner gives west and south, and the upper
        // right gives east and north.
        PixelToLatLon(X1, Y2, z.West, z.South);
        PixelToLatLon(X2, Y1, z.East, z.North);
        if (z.North > 90) {
            // A box reaching past a pole is moved back with its height kept: 75 to 95 becomes 70
            // to 90.
            z.South = 90 - (z.North - z.South);
            z.North = 90;
        } else if (z.South < -90) {
            z.North = -90 + (z.North - z.South);
            z.South = -90;
        }
    }
    // Makes West the smaller number when the box crosses the 180 degree meridian: 170 to -160
    // becomes -190 to -160, a span of 30 degrees.
    if (z.East - z.West < 0)
        z.West -= 360;

    bool rejected = false;
    if (z.East - z.West < 0.01) {
        ShowMessage(LoadStr(StrZoomTooSmall));
        rejected = true;
    }
    if (z.North - z.South < 0.01) {
        // A box too small both ways gets one message, not two.
        if (!rejected)
            ShowMessage(LoadStr(StrZoomTooSmall));
        rejected = true;
    }
    // The box's pen mode must not carry over into later drawing on the image.
    if (TCanvas* canvas = Map.MapImageCanvas())
        canvas->SetPenMode(TPenMode::pmCopy);

    if (rejected) {
        // The chart's area is untouched, and the resize and zoom-out steps at the end still run.
        Map.ZoomState = 1;
    } else {
        // Both switches are off while area and image change, and get their saved values back once
        // the branches below are done.
        const uint8_t cursorOnMap = CurrentChart->CursorOnMap;
        const uint8_t cursorInCaption = CurrentChart->CursorInCaption;
        CurrentChart->CursorOnMap = 0;
        CurrentChart->CursorInCaption = 0;
        const bool dialogOpen = TMapFrm::Links.ChartDialogOpen && TMapFrm::Links.ChartDialogOpen();
        if (dialogOpen) {
            // With the dialog open the box is an answer to it: the area goes there, the chart's
            // own area stays, and the window closes.
            if (tools.SetChartDialogArea)
                tools.SetChartDialogArea(z.North, z.South, z.West, z.East);
            Map.close();
        } else {
            // An overview's area is drawn in the chart's projection.
            if (tools.OverviewAreaPicked)
                tools.OverviewAreaPicked();
            if (TCanvas* target = Map.DrawTarget().GetCanvas())
                target->SetPenMode(TPenMode::pmCopy);
            const QString title = QCoreApplication::applicationName();
            const QString caption = Map.windowTitle();
            // The caption alone tells a box that picks a base area from an ordinary zoom. It has
            // to be read before the title is reset below, and its text must match the composed
            // strings exactly.
            const bool areaPick = caption == title + ToQString(LoadStr(StrPickByBox)) ||
                                  caption == title + ToQString(LoadStr(StrPickAtCentre));
            tAreaDefObj& area = *CurrentChart->Area;
            if (areaPick) {
                // The picked area becomes the new base area.
                DropHistory(area);
                // With history and current area gone, the push below makes the picked area the
                // base, and zooming out cannot go behind it.
                area.Clear();
            }
            // When the current area crosses 180 degrees, a box wholly beyond it is moved back by a
            // turn: 190 to 200 becomes -170 to -160.
            if (z.West > 180 && area.Current != nullptr && area.Current->East < area.Current->West) {
                z.West -= 360;
                if (z.East > 180)
                    z.East -= 360;
            }
            area.Push(WindowStateByte(Map), z.West, z.South, z.East, z.North);
            // The polar projection keeps its own stack of views. An area pushed on a polar map
            // needs its view pushed too, because ZoomPrevious takes one off each.
            if (polar != nullptr)
                polar->PushViewOfBox(X1, Y1, X2, Y2, Map.DrawTarget().GetWidth(), Map.DrawTarget().GetHeight());
            Map.NeedsFullRedraw = 1;
            if (TMapFrm::Links.ClearCurrentSheet)
                TMapFrm::Links.ClearCurrentSheet();
            if (tools.CheckChartMenu)
                tools.CheckChartMenu();
            if (items.Checked("AutoRedraw1")) {
                if (TMapFrm::Links.CloseProfileWindow)
                    TMapFrm::Links.CloseProfileWindow();
                items.SetChecked("Profile1", false);
                // The depth range and colours are worked out again for a picked base area; a plain
                // zoom keeps those in use.
                NewMap(Map, areaPick);
                Map.ZoomState = 1;
            } else {
                Map.RedrawMap(false); // marks the redraw pending
                Map.ZoomState = 0;
                QCoreApplication::processEvents();
                Map.MapImage->unsetCursor();
            }
            Map.setWindowTitle(title);
            items.SetVisible("MapToolbar", true);
            for (const char* menu : {"Select1", "Display1", "Info1", "Window1"})
                items.SetEnabled(menu, true);
        }
        CurrentChart->CursorOnMap = cursorOnMap;
        CurrentChart->CursorInCaption = cursorInCaption;
        // The dialog branch has closed the window, so there is no map under the pointer to read.
        if (!dialogOpen)
            ReadPositionUnderPointer(Map);
    }
    Map.AttachResize(true);
    // Zooming out is offered only while there is an earlier area to return to.
    items.SetEnabled("sbZoomOut", CurrentChart->Area && CurrentChart->Area->HasPrevious());
}

void ZoomPrevious(TMapFrm& Map)
{
    if (CurrentChart == nullptr || !CurrentChart->Area)
        return;
    CurrentChart->Area->Previous();
    // A polar view's step follows the scale it goes back to.
    if (GlobalGrid != nullptr && !IsPolarMap())
        GlobalGrid->Update();
    Map.SetMapSize();
    if (IsPolarMap()) {
        // The pop must come before the grid update, since it brings back the view whose scale the
        // update uses.
        if (auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection))
            polar->PoleDefs->Pop();
        if (GlobalGrid != nullptr)
            GlobalGrid->Update();
    }
    Map.NeedsFullRedraw = 1;
    IMenuItems& items = MenuItems();
    const bool autoRedraw = items.Checked("AutoRedraw1");
    // RedrawMap would merely mark the redraw pending with the switch off, so it is turned on for
    // this call and restored on success and on error.
    items.SetChecked("AutoRedraw1", true);
    try {
        Map.RedrawMap(false);
    } catch (...) {
        items.SetChecked("AutoRedraw1", autoRedraw);
        throw;
    }
    items.SetChecked("AutoRedraw1", autoRedraw);
    RestoreSheetCaption(Map);
}

void PanMap(TMapFrm& Map, QPoint Press, QPoint Release)
{
    if (CurrentChart == nullptr || !CurrentChart->Area)
        return;
    tAreaDefObj& area = *CurrentChart->Area;
    double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
    // Both pixels are converted while the old area is still in force; the bounds are changed only
    // after all the arithmetic.
    PixelToLatLon(Press.x(), Press.y(), lon1, lat1);
    PixelToLatLon(Release.x(), Release.y(), lon2, lat2);
    const bool history = area.HasPrevious();

    // Latitude: the area keeps its height and stays within the limits (90, or the
    // base area with history).
    const double dLat = lat1 - lat2;
    const double top = history ? area.BaseNorth() : 90;
    const double bottom = history ? area.BaseSouth() : -90;
    const double height = area.GetNorth() - area.GetSouth();
    // The ground under the press ends up under the release: pressed at 50 and released at 40 gives
    // 10, so 20 to 60 becomes 30 to 70.
    double south = area.GetSouth() + dLat;
    double north = area.GetNorth() + dLat;
    if (north > top) {
        // Meeting a limit stops the pan without squeezing the area: 60 to 85 moved up by 10 would
        // reach 95 and becomes 65 to 90.
        north = top;
        south = std::max(bottom, top - height);
    } else if (south < bottom) {
        south = bottom;
        north = std::min(top, bottom + height);
    }

    // Longitude: shifted and brought back into -180..180; with history the west
    // bound stays east of the base area's west, and (base not across 180) the east
    // bound west of its east.
    const double dLon = lon2 - lon1;
    const double rawWest = area.Current != nullptr ? area.Current->West : area.GetWest();
    const double rawEast = area.Current != nullptr ? area.Current->East : area.GetEast();
    // dLon is release minus press, the reverse of dLat, hence the subtraction. Pressed at 30 and
    // released at 10 gives -20, and a west bound of -40 becomes -20.
    double west = rawWest - dLon;
    double east = rawEast - dLon;
    if (history) {
        const tAreaListObj& base = *area.Base;
        const bool baseCrosses = base.East < base.West;
        // A base area across 180 degrees is put on a continuous scale by lowering its west bound:
        // 170 to -170 starts at -190.
        const double w0 = baseCrosses ? base.West - 360 : base.West;
        const double width = area.LonSpan();
        // The area is pushed back whole. In a base of 0 to 60, an area of 10 to 30 moved west by
        // 15 would start at -5 and becomes 0 to 20.
        if (west < w0) {
            west = w0;
            east = w0 + width;
        } else if (!baseCrosses && east > base.East) {
            east = base.East;
            west = base.East - width;
        }
    }
    area.SetSouth(south);
    area.SetNorth(north);
    area.SetWest(NormaliseLon(west));
    area.SetEast(NormaliseLon(east));

    Map.NeedsFullRedraw = 1;
    // Takes away any offset the image has before the new map is drawn.
    Map.MapImage->move(0, 0);
    // Without history the base area itself has moved, so depth range and colours are worked out
    // again; a zoomed view keeps them.
    NewMap(Map, !history);
    RestoreSheetCaption(Map);
}

} // namespace torva
