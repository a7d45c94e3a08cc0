// Press, click, double click, release and the blink timer of the map window.
#include "mapview/frmMapMouse.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "data/uContour.h"
#include "data/uFeature.h"
#include "data/uPointLists.h"
#include "data/uSheet.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/frmMapTools.h"
#include "mapview/frmMapZoom.h"
#include "mapview/uDistance.h"
#include "mapview/uProfile.h"
#include "platform/Canvas.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// Turns mouse events on the map into zooming, panning and tool actions, and blinks the queried
// contour or feature. A press stores MousePoint, and the click that follows reads it, as a click
// brings no position of its own. ZoomState leads the zoom: 1 is armed, 2 has a box on the screen,
// and a further click applies it, while a right press steps back. Rubber lines and the zoom box
// are drawn in an inverting pen mode, so drawing the same shape again erases it; the order of
// draws and state changes therefore matters.
template <typename F, typename... A>
void Call(const F& f, A&&... a)
{
    // An action that has not been set is skipped, so its tool simply does nothing.
    if (f)
        f(std::forward<A>(a)...);
}

void ProcessMessages()
{
    // Handlers run inside this call and can close the window or change the tool, so state needed
    // afterwards must be tested again.
    QCoreApplication::processEvents();
}

bool IsPolarMap()
{
    // Without a chart the answer is false, so a true result also guarantees that CurrentChart is
    // not null.
    return CurrentChart != nullptr && CurrentChart->Projection == 3;
}

// Right press on a distance or profile line: drop the last vertex at the pressed
// position (Lon, Lat).
void UndoLastPoint(TMapFrm& Map, tScreenLineObj& Line, bool Profile, double Lon, double Lat)
{
    // A double click that finished the profile left the pen in copy mode; the inverting mode must
    // return before segments can be erased by redrawing.
    if (Profile && Map.MapImageCanvas() != nullptr)
        Map.MapImageCanvas()->SetPenMode(TPenMode::pmNotXor);
    // Only an unfinished line has a rubber segment to the pointer; drawing it again removes it.
    if (!Line.Finished)
        Line.DrawSegment(Lon, Lat);
    // Read before RemoveLast, which takes the vertex away; the index counts from 1, so Count is
    // the last vertex.
    const double removedLon = Line.Count > 0 ? Line.LonAt(Line.Count) : Lon;
    const double removedLat = Line.Count > 0 ? Line.LatAt(Line.Count) : Lat;
    Line.RemoveLast();
    // Segments start at the line's last vertex. With vertices A, B, C and the pointer at P, C is
    // now gone: the first call erases B to C and the second draws the new rubber segment B to P.
    if (Line.Count > 0) {
        Line.DrawSegment(removedLon, removedLat);
        Line.DrawSegment(Lon, Lat);
    }
    if (!Profile && Line.Count == 0)
        RestoreSheetCaption(Map);
    if (Profile)
        Call(MapTools().UpdateProfile, Lon, Lat);
    // The line is open again, so mouse moves pull its rubber segment even if it had been finished.
    Line.Finished = 0;
}

void RightPress(TMapFrm& Map, int X, int Y)
{
    IMenuItems& items = MenuItems();
    // The first right press erases the box and leaves the zoom armed; only the next one cancels
    // the tools.
    if (Map.ZoomState == 2) {
        DrawZoomBox(Map);
        Map.ZoomState = 1;
        return;
    }
    if (Map.ZoomState == 1) {
        Call(MapTools().CancelTools);
        return;
    }
    if (items.Checked("SearchContours")) {
        FreeQueryContour();
        ProcessMessages();
    } else if (items.Checked("SearchFeatures")) {
        Call(MapTools().SearchFeaturesClick);
    } else if (items.Checked("SearchIslands")) {
        HidePointLayerPanel(IslandsData);
    } else if (items.Checked("SearchPlaces")) {
        HidePointLayerPanel(PlaceNamesData);
    } else if (items.Checked("Distance1") && DistanceLine != nullptr) {
        double lon = 0, lat = 0;
        PixelToLatLon(X, Y, lon, lat);
        if (PolarAdmits(lat) && DistanceLine->Count >= 1)
            UndoLastPoint(Map, *DistanceLine, false, lon, lat);
    } else if (items.Checked("Profile1") && ProfileLine != nullptr && ProfileLine->Count >= 1) {
        double lon = 0, lat = 0;
        PixelToLatLon(X, Y, lon, lat);
        if (PolarAdmits(lat))
            UndoLastPoint(Map, *ProfileLine, true, lon, lat);
    } else if (items.Checked("DisplayUser1")) {
        delete Map.QueryPanel;
        // ToolClick tests this pointer before hiding the panel, so it must not keep the deleted
        // address.
        Map.QueryPanel = nullptr;
    }
}

void ZoomArmedClick(TMapFrm& Map)
{
    Map.AttachResize(false);
    // The box is half the map's size and centred on the click, and it is applied at once. On an
    // 800 by 600 map a click at (300, 200) gives the corners (100, 50) and (500, 350).
    if (MenuItems().Checked("ZoomOnCursor")) {
        const int w = Map.MapImageWidth();
        const int h = Map.MapImageHeight();
        Map.MousePoint.rx() -= w / 4;
        Map.BoxCorner.setX(Map.MousePoint.x() + w / 2);
        Map.MousePoint.ry() -= h / 4;
        Map.BoxCorner.setY(Map.MousePoint.y() + h / 2);
        ApplyZoom(Map);
        return;
    }
    if (TCanvas* canvas = Map.MapImageCanvas()) {
        canvas->SetPenMode(TPenMode::pmNotXor);
        canvas->SetPenStyle(TPenStyle::psSolid);
        canvas->SetPenColor(0);
        canvas->SetBrushStyle(TBrushStyle::bsClear);
    }
    // This first draw is needed because the mouse move starts by drawing the old box again to
    // erase it; without it that draw would leave a stray box.
    DrawZoomBox(Map);
    Map.ZoomState = 2;
}

// The first checked tool answers a click at (Lon, Lat); `RawLon` is the longitude
// before the 360-degree adjustment.
void ToolClick(TMapFrm& Map, double Lon, double Lat, double RawLon)
{
    const IMenuItems& items = MenuItems();
    tMapToolActions& tools = MapTools();
    if (items.Checked("SearchContours"))
        Call(tools.QueryContours, Map, RawLon, Lat);
    else if (items.Checked("SearchFeatures"))
        Call(tools.QueryFeatures, Map);
    else if (items.Checked("SearchPlaces"))
        Call(tools.QueryPlaces, Map);
    else if (items.Checked("SearchIslands"))
        Call(tools.QueryIslands, Map);
    else if (items.Checked("SearchSurvey"))
        Call(tools.QuerySurvey, Map);
    else if (items.Checked("Carter1"))
        Call(tools.CarterClick, Map);
    else if (items.Checked("Distance1"))
        Call(tools.DistanceClick, Map, Lon, Lat);
    else if (items.Checked("Profile1"))
        Call(tools.ProfileClick, Map, Lon, Lat);
    else {
        // The answer of an earlier click goes; a click without an answer shows nothing.
        if (Map.QueryPanel != nullptr)
            Map.QueryPanel->hide();
        // The loop does not stop at the first match: several user layers can be checked, and each
        // is queried.
        for (int i = 1; i <= 10; ++i)
            if (items.Checked("QueryUser" + std::to_string(i)))
                Call(tools.QueryUserData, Map, i);
    }
}

} // namespace

bool PolarAdmits(double Lat)
{
    if (!IsPolarMap() || !CurrentChart->Area)
        return true;
    // A projection that is not a tPolarObj counts as northern. On a northern map whose area starts
    // at 60, latitude 60 is admitted and 55 is refused.
    const auto* polar = dynamic_cast<const tPolarObj*>(CurrentProjection);
    const bool north = polar == nullptr || polar->IsNorth != 0;
    return north ? Lat >= CurrentChart->Area->GetSouth() : Lat <= CurrentChart->Area->GetNorth();
}

void PixelToLatLon(int X, int Y, double& Lon, double& Lat)
{
    // Set first, so that callers get 0, 0 when there is no projection.
    Lon = 0;
    Lat = 0;
    if (CurrentProjection != nullptr)
        CurrentProjection->ScreenToLatLon(X, Y, Lon, Lat);
}

void RestoreSheetCaption(TMapFrm& Map)
{
    std::string caption;
    GetSheetCaption(caption);
    Map.setWindowTitle(ToQString(caption));
}

void SetMapCursor(int Slot)
{
    if (MapFrm == nullptr)
        return;
    if (Slot == 0)
        MapFrm->MapImage->unsetCursor();
    else
        MapFrm->MapImage->setCursor(ScreenCursor(Slot));
}

void MapImageMouseDown(TMapFrm& Map, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    // While zooming, MousePoint is the fixed corner of the box, so the press that ends the box
    // must not move it.
    if (Map.ZoomState == 0) {
        if (Map.SheetMode) {
            Map.MousePoint = QPoint(X, Y);
        } else {
            double lon = 0, lat = 0;
            PixelToLatLon(X, Y, lon, lat);
            if (PolarAdmits(lat))
                Map.MousePoint = QPoint(X, Y);
        }
    }
    Map.PanActive = MenuItems().Checked("Pan1") ? 1 : 0;
    // Comes after MousePoint is stored, since undoing a vertex leaves a rubber segment ending at
    // this position, which the next move erases from MousePoint.
    if (Button == Qt::RightButton)
        RightPress(Map, X, Y);
}

void lblMouseDown(TMapFrm& Map, QLabel& Label, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    Map.MousePoint = QPoint(Label.x() + Label.width() / 2, Label.y() + Label.height() / 2);
}

void MapImageClick(TMapFrm& Map)
{
    if (Map.SheetMode) {
        Call(MapTools().SheetClick, Map);
        return;
    }
    if (Map.ZoomState == 1) {
        ZoomArmedClick(Map);
        return;
    }
    if (Map.ZoomState == 2) {
        // Erases the box before the map is zoomed.
        DrawZoomBox(Map);
        ProcessMessages();
        // Closed meanwhile: no zoom for a map that has gone.
        if (Map.Closed())
            return;
        ApplyZoom(Map);
        return;
    }
    if (CurrentChart == nullptr || !CurrentChart->Area)
        return;
    double lon = 0, lat = 0;
    PixelToLatLon(Map.MousePoint.x(), Map.MousePoint.y(), lon, lat);
    const double rawLon = lon;
    // Brings the longitude into an area that runs past 180: with a west edge of 170, -175 becomes
    // 185. On a polar map a result above 180 is turned back, so -90 goes to 270 and is -90 again.
    if (lon < CurrentChart->Area->GetWest()) {
        lon += 360;
        if (IsPolarMap() && lon > 180)
            lon -= 360;
    }
    // A click outside the area ends here, so a query panel already open stays.
    if (!CurrentChart->Area->Contains(lat, lon))
        return;
    ToolClick(Map, lon, lat, rawLon);
}

void MapImageDblClick(TMapFrm& Map)
{
    const IMenuItems& items = MenuItems();
    if (TMapFrm::Links.ChartDialogOpen && TMapFrm::Links.ChartDialogOpen() && Map.SheetMode) {
        Call(MapTools().ChartDialogSheetPick, Map);
    } else if (Map.SheetMode) {
        Call(MapTools().SelectSheet, Map);
    } else if (items.Checked("Distance1") && DistanceLine != nullptr) {
        // From now on moves leave the line alone, and EndDistanceLine has no rubber segment to
        // erase.
        DistanceLine->Finished = 1;
    } else if (items.Checked("Profile1") && ProfileLine != nullptr) {
        ProfileLine->Finished = 1;
        if (Map.MapImageCanvas() != nullptr)
            Map.MapImageCanvas()->SetPenMode(TPenMode::pmCopy);
    }
}

void MapImageMouseUp(TMapFrm& Map, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!Map.PanActive)
        return;
    // Cleared first, so later moves no longer drag the image. For a press at (100, 100) and a drag
    // of 30 to the right, the release reads (100, 100) on an image now at x = 30, which gives
    // (130, 100).
    Map.PanActive = 0;
    // The image has followed the drag, and (X, Y) is relative to where it lies now:
    // the pointer's travel on the map is the release point plus the image's offset.
    PanMap(Map, Map.MousePoint, QPoint(X, Y) + Map.MapImage->pos());
}

void Timer1Timer(TMapFrm& Map)
{
    if (CurrentChart == nullptr)
        return;
    // Tag flips between 0 and 1 on each tick to alternate two colours; an unset property reads as
    // 0.
    const bool phase0 = Map.Timer1->property("Tag").toInt() == 0;
    if (MenuItems().Checked("SearchFeatures")) {
        if (FeatureObj != nullptr)
            FeatureObj->DrawFeature(FeatureObj->LastQueried,
                                    phase0 ? CurrentChart->Feature1.Colour : CurrentChart->QueryContourText);
    } else if (QueryContour != nullptr) {
        QueryContour->Draw(phase0 ? CurrentChart->QueryContourLine.Colour : QueryContour->Colour);
    }
    Map.Timer1->setProperty("Tag", phase0 ? 1 : 0);
}

void EndDistanceLine(TMapFrm& Map)
{
    if (DistanceLine != nullptr) {
        // MousePoint is where the last move drew the rubber segment, so drawing to it again erases
        // it.
        if (!DistanceLine->Finished && DistanceLine->Count >= 1) {
            double lon = 0, lat = 0;
            PixelToLatLon(Map.MousePoint.x(), Map.MousePoint.y(), lon, lat);
            DistanceLine->DrawSegment(lon, lat);
        }
        delete DistanceLine;
        // Cleared before events run, because the mouse handlers test this pointer.
        DistanceLine = nullptr;
        ProcessMessages();
    }
    RestoreSheetCaption(Map);
}

void FinishProfileLine(TMapFrm& Map)
{
    if (ProfileLine == nullptr || ProfileLine->Finished)
        return;
    // Nothing is erased here: the rubber segment already ends at MousePoint, where the last vertex
    // is added.
    ProfileLine->Finished = 1;
    double lon = 0, lat = 0;
    PixelToLatLon(Map.MousePoint.x(), Map.MousePoint.y(), lon, lat);
    ProfileLine->AddPoint(lon, lat);
}

} // namespace torva
