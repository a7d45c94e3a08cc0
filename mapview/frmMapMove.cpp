// The map window's mouse move: magnifier, rubber zoom box, cursor read-out, Carter
// read-out, rubber segments of the line tools and the pan drag, in this order.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/uChart.h"
#include "core/uLanguage.h"
#include "data/uCarter.h"
#include "data/uVirtualGrid.h"
#include "mapview/CarterTool.h"
#include "mapview/frmMagnify.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapPosition.h"
#include "mapview/frmMapTools.h"
#include "mapview/frmMapZoom.h"
#include "mapview/uDistance.h"
#include "mapview/uProfile.h"
#include "platform/Image.h"
#include "platform/ManagedWindowState.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

bool IsPolarMap()
{
    return CurrentChart != nullptr && CurrentChart->Projection == 3;
}

// The pixel of a cylindrical map nearest (X, Y): a line or box dragged past the map's
// edge ends on the edge (past a Mercator map's top or bottom its position would run
// into the pole). A polar map admits or refuses positions by their latitude instead.
QPoint OnMap(const TMapFrm& Map, int X, int Y)
{
    if (IsPolarMap())
        return {X, Y};
    return {std::clamp(X, 0, std::max(0, Map.MapImageWidth() - 1)),
            std::clamp(Y, 0, std::max(0, Map.MapImageHeight() - 1))};
}

void MoveBox(TMapFrm& Map, int X, int Y)
{
    const QPoint at = OnMap(Map, X, Y);
    X = at.x();
    Y = at.y();
    DrawZoomBox(Map);
    if (!MenuItems().Checked("BoxShapeFixed")) {
        Map.BoxCorner = QPoint(X, Y);
    } else {
        const double r = static_cast<double>(Map.MapImageWidth()) / Map.MapImageHeight();
        const double d = std::abs(Y - Map.MousePoint.y());
        Map.BoxCorner.setY(Y);
        Map.BoxCorner.setX(static_cast<int>(
            std::trunc(X > Map.MousePoint.x() ? Map.MousePoint.x() + r * d : Map.MousePoint.x() - r * d)));
    }
    DrawZoomBox(Map);
}

void PositionReadout(TMapFrm& Map, int X, int Y)
{
    QPoint at(X, Y);
    if (Map.ZoomState == 2 && !IsPolarMap())
        at = Map.BoxCorner;
    double lon = 0, lat = 0;
    PixelToLatLon(at.x(), at.y(), lon, lat);
    if (IsPolarMap() && !PolarAdmits(lat))
        return;
    // A pixel row at a pole has its middle half a pixel beyond it: the pole is read.
    lat = std::clamp(lat, -90.0, 90.0);
    std::string lonText, latText;
    FormatLatLon(lonText, latText, lon, lat);
    // The depth of the position shown.
    const int d = GlobalGrid != nullptr ? GlobalGrid->ValueAt(lon, lat) : 0;
    if (CurrentChart->CursorOnMap) {
        Map.LatLonPos->setText(ToQString(PositionLabelText(lonText, latText, d)));
        Map.LatLonPos->adjustSize();
    } else
        Map.setWindowTitle(ToQString(PositionCaptionText(lonText, latText, d)));
}

// Window lies above the map, as the window manager stacks them. Where it does not say
// (no window manager's list; a map that a redraw has just shown again and that the window
// manager has not mapped yet, and then maps in front), the windows kept above the map do:
// those transient for it (the key, the profile window, the magnifier) and those that stay
// on top.
bool LiesAbove(const QWidget& Window, const TMapFrm& Map)
{
    if (const std::optional<bool> above = StackedAbove(Window, Map))
        return *above;
    const QWindow* handle = Window.windowHandle();
    if (handle != nullptr && handle->transientParent() != nullptr && handle->transientParent() == Map.windowHandle())
        return true;
    return Window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           !Map.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Another shown window of the program's lies over the map at Pointer.
bool CoveredAt(const TMapFrm& Map, QPoint Pointer)
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &Map && window->isVisible() && !window->isMinimized() &&
            window->frameGeometry().contains(Pointer) && LiesAbove(*window, Map))
            return true;
    return false;
}

void CarterReadout(TMapFrm& Map, int X, int Y)
{
    Map.MousePoint = QPoint(X, Y);
    if (Map.BoxCorner != Map.MousePoint) {
        double lon = 0, lat = 0;
        PixelToLatLon(X, Y, lon, lat);
        if (PolarAdmits(lat))
            ShowCarterCorrection(Map, lon, lat);
    }
    Map.BoxCorner = Map.MousePoint;
}

// The rubber segment of a line to (X, Y); true when it moved.
bool MoveRubberSegment(TMapFrm& Map, tScreenLineObj* Line, int X, int Y, double& Lon2, double& Lat2)
{
    const QPoint at = OnMap(Map, X, Y);
    X = at.x();
    Y = at.y();
    if (Line == nullptr || Line->Count < 1 || Line->Finished || QPoint(X, Y) == Map.MousePoint)
        return false;
    PixelToLatLon(X, Y, Lon2, Lat2);
    if (!PolarAdmits(Lat2))
        return false;
    double lon1 = 0, lat1 = 0;
    PixelToLatLon(Map.MousePoint.x(), Map.MousePoint.y(), lon1, lat1);
    Line->DrawSegment(lon1, lat1);
    Line->DrawSegment(Lon2, Lat2);
    Map.MousePoint = QPoint(X, Y);
    return true;
}

} // namespace

std::string PositionLabelText(const std::string& LonText, const std::string& LatText, int D)
{
    if (D == GridNoData)
        return " " + LonText + "   " + LatText + " ";
    return " " + LonText + "   " + LatText + "   " + std::to_string(D) + "m ";
}

std::string PositionCaptionText(const std::string& LonText, const std::string& LatText, int D)
{
    if (D == GridNoData)
        return LoadStr(65220) + " : " + LonText + "   " + LoadStr(65221) + " : " + LatText;
    const bool height = D >= 0;
    return LoadStr(65220) + " : " + LonText + "   " + LoadStr(65221) + " : " + LatText + "   " +
           LoadStr(height ? 65223 : 65222) + " : " + std::to_string(height ? D : -D) + "m";
}

void ReadPositionUnderPointer(TMapFrm& Map)
{
    Map.LatLonPos->setText(QString());
    Map.LatLonPos->adjustSize();
    if (CurrentChart == nullptr || !CurrentChart->CursorOnMap || !Map.isVisible() ||
        ManagedWindowState(Map).PutAway())
        return;
    const QPoint pointer = QCursor::pos();
    const QPoint onImage = Map.MapImage->mapFromGlobal(pointer);
    if (Map.rect().contains(Map.mapFromGlobal(pointer)) && Map.MapImage->rect().contains(onImage) &&
        !CoveredAt(Map, pointer))
        PositionReadout(Map, onImage.x(), onImage.y());
}

void MapImageMouseMove(TMapFrm& Map, Qt::KeyboardModifiers, int X, int Y)
{
    const IMenuItems& items = MenuItems();
    if (Map.ZoomState == 0) {
        UpdateMagnifier(Map, X, Y);
    } else if (Map.ZoomState == 1) {
        Map.MousePoint = QPoint(X, Y);
        Map.BoxCorner = QPoint(X, Y);
    } else if (Map.ZoomState == 2) {
        MoveBox(Map, X, Y);
    }
    if (CurrentChart != nullptr && (CurrentChart->CursorOnMap || CurrentChart->CursorInCaption))
        PositionReadout(Map, X, Y);
    if (items.Checked("Carter1") && CarterObj != nullptr)
        CarterReadout(Map, X, Y);
    double lon2 = 0, lat2 = 0;
    if (items.Checked("Distance1"))
        MoveRubberSegment(Map, DistanceLine, X, Y, lon2, lat2);
    if (items.Checked("Profile1") && MoveRubberSegment(Map, ProfileLine, X, Y, lon2, lat2) &&
        MapTools().UpdateProfile)
        MapTools().UpdateProfile(lon2, lat2);
    if (items.Checked("QueryUser1"))
        Map.MousePoint = QPoint(X, Y);
    if (Map.PanActive)
        Map.MapImage->move(Map.MapImage->x() + X - Map.MousePoint.x(), Map.MapImage->y() + Y - Map.MousePoint.y());
}

} // namespace torva
