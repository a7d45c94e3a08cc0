#include "mapview/frmMapRedraw.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include <cmath>

#include "core/PrintJob.h"
#include "core/TextResolution.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uPrinter.h"
#include "core/uProjection.h"
#include "data/uDamagedTiles.h"
#include "data/uVirtualGrid.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/prntsplh2005.h"
#include "mapview/uDistance.h"
#include "mapview/uMsg.h"
#include "platform/Canvas.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/CommonDialogs.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/ManagedWindowState.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"
#include "platform/WindowHold.h"

namespace torva {

namespace {

constexpr uint8_t PolarProjection = 3;
constexpr TColor White = 0x00FFFFFF;
constexpr TColor Black = 0x00000000;

template <class F, class... A>
void Call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

void EnableWindows(TMapFrm& Map, bool Enabled)
{
    Map.setEnabled(Enabled);
    Call(TMapFrm::Links.EnableMainWindow, Enabled);
}

void CloseBusyNotice()
{
    if (qxvMsg) {
        qxvMsg->close();
        delete qxvMsg; // clears qxvMsg
    }
}

// Redraw1 follows the pending marker; the Map menu is open unless the chart dialog
// is up or the map shows sheets for picking.
void UpdateRedrawItems(const TMapFrm& Map)
{
    IMenuItems& menu = MenuItems();
    menu.SetEnabled("Redraw1", menu.Bold("btnRedraw"));
    const bool dialogOpen = TMapFrm::Links.ChartDialogOpen && TMapFrm::Links.ChartDialogOpen();
    menu.SetEnabled("Map1", !dialogOpen && Map.SheetMode == 0);
}

// Fills the map with the chart's background colour: the whole map image on the
// screen, the map's area of the page when printing.
void FillBackground(TMapFrm& Map, bool Printing)
{
    tCanvasClass& target = Map.DrawTarget();
    TCanvas& canvas = *target.GetCanvas();
    canvas.SetBrushColor(CurrentChart->Background);
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    if (Printing) {
        const int x = target.GetXOffset();
        const int y = target.GetYOffset();
        canvas.FillRect(x, y, x + target.GetWidth(), y + target.GetHeight());
    } else {
        canvas.FillRect(0, 0, Map.MapImageWidth(), Map.MapImageHeight());
    }
}

bool CacheFits(const TMapFrm& Map)
{
    return Map.BaseMapCache && !Map.BaseMapCache->isNull() &&
           Map.BaseMapCache->size() == Map.MapImage->Picture().size();
}

bool NorthPolar()
{
    if (const auto* polar = dynamic_cast<const tPolarObj*>(CurrentProjection))
        return polar->IsNorth != 0;
    return CurrentChart->Area->GetNorth() == 90;
}

// The map image on the screen again after a page: size, no offsets.
void PointTargetAtMapImage(TMapFrm& Map)
{
    tCanvasClass& target = Map.DrawTarget();
    target.SetCanvas(Map.MapImageCanvas());
    target.SetHeight(Map.MapImageHeight());
    target.SetWidth(Map.MapImageWidth());
    target.SetXOffset(0);
    target.SetYOffset(0);
}

int32_t Pixels(double Thousandths, uint16_t Dpi)
{
    return Round(Thousandths * Dpi / 1000);
}

void DrawPolyline(TMapFrm& Map, TCanvas& Page, const std::vector<QPointF>& Points)
{
    if (Points.empty())
        return;
    const tCanvasClass& target = Map.DrawTarget();
    Page.SetPenColor(Black);
    Page.SetPenMode(TPenMode::pmCopy);
    const auto pixel = [&](const QPointF& p) {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(p.x(), p.y(), x, y);
        return QPoint(x + target.GetXOffset(), y + target.GetYOffset());
    };
    const QPoint first = pixel(Points.front());
    Page.MoveTo(first.x(), first.y());
    for (size_t i = 1; i < Points.size(); ++i) {
        const QPoint p = pixel(Points[i]);
        Page.LineTo(p.x(), p.y());
    }
}

// The cursor-position label at its place on the page: on its own background unless
// it is transparent, measured and written in its own font at the screen's size.
void PrintPositionLabel(TMapFrm& Map, TCanvas& Page)
{
    const QLabel& label = *Map.LatLonPos;
    const tCanvasClass& target = Map.DrawTarget();
    const std::string text = FromQString(label.text());
    const int screenDpiX = target.GetPixelsPerInchX();
    const int screenDpiY = target.GetPixelsPerInchY();
    const int32_t x = Round(double(label.x()) * target.GetPixelsPerInchX() / (screenDpiX ? screenDpiX : 1)) +
                      target.GetXOffset();
    const int32_t y = Round(double(label.y()) * target.GetPixelsPerInchY() / (screenDpiY ? screenDpiY : 1)) +
                      target.GetYOffset();
    const bool transparent = !label.autoFillBackground();
    Page.SetFont(FontOnTarget(label.font(), target));
    if (!transparent) {
        Page.SetBrushColor(FromQColor(label.palette().color(QPalette::Window)));
        Page.SetBrushStyle(TBrushStyle::bsSolid);
        Page.FillRect(x, y, x + Page.TextWidth(text), y + Page.TextHeight(text));
    } else {
        Page.SetBrushStyle(TBrushStyle::bsClear);
    }
    Page.SetFontColor(FromQColor(label.palette().color(QPalette::WindowText)));
    Page.TextOut(x, y, text);
}

// Reloads the grid's view for the drawing target; a failure here is not reported
// over the one that is already on its way.
void UpdateGridQuietly()
{
    try {
        if (GlobalGrid)
            GlobalGrid->Update();
    } catch (...) {
    }
}

} // namespace

bool PolarOutlineShown()
{
    if (!CurrentChart || !CurrentChart->Area || CurrentChart->Projection != PolarProjection)
        return false;
    const tAreaDefObj& area = *CurrentChart->Area;
    if (area.HasPrevious())
        return false;
    const double limit = NorthPolar() ? area.GetSouth() : area.GetNorth();
    return limit != std::trunc(limit);
}

void DrawMap(TMapFrm& Map, bool Printing)
{
    tChartObj& chart = *CurrentChart;
    tMapLayers& layers = MapLayers();
    CurrentProjection->UpdateView();
    TCanvas& canvas = *Map.DrawTarget().GetCanvas();
    // The map is copied onto the image, whatever mode a line tool left on its canvas
    // (a not-XOR grid image or symbol vanishes into what lies below).
    canvas.SetPenMode(TPenMode::pmCopy);

    // A base map is only reused when it was completed for a map of this size.
    if (Map.NeedsFullRedraw || Printing || !CacheFits(Map)) {
        if (chart.GridDataDisplay && GlobalGrid) {
            // The polar grid paints the area's cells only: the rest of the square map,
            // also on a zoomed map whose area's bounds cut across it, shows the
            // background rather than the map drawn before.
            if (!Printing && chart.Projection == PolarProjection) {
                FillBackground(Map, Printing);
                ProcessMessages();
            }
            GlobalGrid->Draw(MenuItems().Checked("LocalColourRange1"));
        } else {
            FillBackground(Map, Printing);
        }
        Call(layers.PlotVectorTiles, Map);
        ProcessMessages();
        if (!Printing) {
            Map.BaseMapCache.reset();
            ProcessMessages();
            Map.MapImageCanvas()->Release();
            Map.BaseMapCache = std::make_unique<QImage>(Map.MapImage->Picture().copy());
        }
    } else {
        Map.MapImageCanvas()->Release();
        // Shared until the overlays paint on the picture, which then detaches.
        Map.MapImage->Picture() = *Map.BaseMapCache;
    }

    if (chart.Feature1.Visible || chart.FeatureName.Visible)
        Call(layers.DrawFeatures, Map);
    if (chart.Feature3.Visible)
        Call(layers.PlotPlaceNames, Map);
    if (chart.Feature2.Visible)
        Call(layers.PlotIslands, Map);
    if (PolarOutlineShown())
        Call(layers.DrawPolarOutline, Map);
    if (chart.Graticule.Visible)
        Call(layers.DrawGraticuleFrame, Map);
    for (int slot = 1; slot <= UserDataLayerCount; ++slot)
        if (chart.UserData[static_cast<size_t>(slot)].Visible)
            Call(layers.PlotUserData, Map, slot);
    if (!Printing)
        Map.MapImage->update();
}

void RedrawMap(TMapFrm& Map, bool Printing)
{
    IMenuItems& menu = MenuItems();
    if (!Printing && !menu.Checked("AutoRedraw1")) {
        menu.SetBold("btnRedraw", true);
        UpdateRedrawItems(Map);
        return;
    }

    if (Map.Redrawing)
        return;
    struct RedrawingFlag {
        TMapFrm& Map;
        explicit RedrawingFlag(TMapFrm& m) : Map(m) { Map.Redrawing = true; }
        ~RedrawingFlag() { Map.Redrawing = false; }
    } const redrawing(Map);
    // Declared after the flag: its one message comes once the drawing is over.
    const DamagedTileReport damagedTiles;
    EnableWindows(Map, false);
    Map.SetMouseMoveAttached(false);
    // A map the user put away (minimised, shaded, on another desktop) stays where it is:
    // hidden and shown again, the window manager would bring it back.
    const bool putAway = ManagedWindowState(Map).PutAway();
    try {
        if (!Printing) {
            if (!putAway)
                Map.hide();
            qxvMsg = new TqxvMsg(&Map);
            qxvMsg->show();
            const HourGlass busy;
            ProcessMessages();
            DrawMap(Map, false);
            // The line tools' figures are not-XOR drawings on the map image: each
            // is drawn again on the new map, or the next erase would draw it instead.
            if (menu.Checked("Distance1") && DistanceLine)
                DistanceLine->Redraw();
            if (menu.Checked("Profile1"))
                Call(MapLayers().RedrawProfile, Map);
            if (CurrentChart->KeyDisplay)
                Call(MapLayers().ShowKeyWindow);
            if (CurrentChart->CursorOnMap) {
                Map.LatLonPos->setAutoFillBackground(!menu.Checked("CurPosOverlay"));
                Map.LatLonPos->show();
            }
            CloseBusyNotice();
            if (!putAway)
                Map.show();
        } else {
            PrintMapDialog(Map);
        }
    } catch (...) {
        // The windows come back; the half-drawn base map is never reused.
        CloseBusyNotice();
        Map.SetMouseMoveAttached(true);
        EnableWindows(Map, true);
        if (!putAway)
            Map.show();
        Map.NeedsFullRedraw = 1;
        UpdateRedrawItems(Map);
        throw;
    }
    Map.SetMouseMoveAttached(true);
    EnableWindows(Map, true);
    if (!putAway)
        Map.show();
    Map.NeedsFullRedraw = 0;
    menu.SetBold("btnRedraw", false);
    UpdateRedrawItems(Map);
    if (!Printing)
        ReadPositionUnderPointer(Map);
}

void PrintMapDialog(TMapFrm& Map)
{
    const HourGlass busy;
    Map.repaint();
    PrintSplashForm = new TPrintSplashForm(&Map);
    PrintSplashForm->show();
    const auto closeNotice = [] {
        delete PrintSplashForm; // clears PrintSplashForm
        ProcessMessages();
    };

    GetPrinterPageSize();
    try {
        TPrintJob job(Map.windowTitle());
        if (PrintCopiesByDriver) {
            PrintMap(Map, job.Canvas());
        } else {
            const TPrintDialog* dialog = MainDialogs().PrintDialog();
            const int32_t copies = dialog ? dialog->Copies : 1;
            for (int32_t copy = 1; copy <= copies; ++copy) {
                PrintMap(Map, job.Canvas());
                if (copy < copies)
                    job.NewPage();
            }
        }
        job.Finish();
    } catch (...) {
        closeNotice();
        throw;
    }
    closeNotice();
}

void PrintMap(TMapFrm& Map, TCanvas& Page)
{
    tCanvasClass& target = Map.DrawTarget();
    const TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    const double offX = PrintOffsetLeft;
    const double offY = PrintOffsetTop;
    const uint16_t resX = PrinterDpiX;
    const uint16_t resY = PrinterDpiY;
    const int32_t pageWidth = PrinterPageWidth();
    const int32_t pageHeight = PrinterPageHeight();
    const int32_t top = Pixels(setup.MarginTop - offY, resY);
    const int32_t bottom = Pixels(setup.MarginBottom - offY, resY);
    const int32_t left = Pixels(setup.MarginLeft - offX, resX);
    const int32_t right = Pixels(setup.MarginRight - offX, resX);

    target.SetCanvas(&Page);
    try {
        const uint16_t PH = Narrow<uint16_t>(int64_t(pageHeight) - top - bottom);
        const uint16_t PW = Narrow<uint16_t>(int64_t(pageWidth) - left - right);
        const double imageWidth = Map.MapImageWidth();
        const double imageHeight = Map.MapImageHeight();
        const double A = imageHeight / imageWidth;
        const double P = double(PH) / PW;
        if (P <= A) {
            target.SetHeight(PH);
            target.SetWidth(Round(imageWidth / imageHeight * PH));
        } else {
            target.SetHeight(Round(imageHeight / imageWidth * PW));
            target.SetWidth(PW);
        }
        target.SetXOffset(left);
        target.SetYOffset(top);
        if (CurrentChart->Projection != PolarProjection && GlobalGrid)
            GlobalGrid->Update();

        DrawMap(Map, true);

        IMenuItems& menu = MenuItems();
        if (menu.Checked("Distance1") && MapLayers().DistanceLinePoints)
            DrawPolyline(Map, Page, MapLayers().DistanceLinePoints());
        if (menu.Checked("Profile1") && MapLayers().ProfileLinePoints)
            DrawPolyline(Map, Page, MapLayers().ProfileLinePoints());
        // The read-out was taken on the map on the screen: not printed over another.
        if (CurrentChart->CursorOnMap && !menu.Bold("btnRedraw"))
            PrintPositionLabel(Map, Page);

        // White outside the map.
        Page.SetBrushColor(White);
        Page.SetBrushStyle(TBrushStyle::bsSolid);
        Page.FillRect(0, 0, pageWidth, top);
        const int32_t bandBelow = P > A ? target.GetYOffset() + Round(A * PW) : pageHeight - bottom;
        Page.FillRect(0, bandBelow, pageWidth, pageHeight);
        Page.FillRect(0, top, left, pageHeight);
        const int32_t bandRight = P > A ? pageWidth - right : target.GetXOffset() + Round(PH / A);
        Page.FillRect(bandRight, 0, pageWidth, pageHeight);
    } catch (...) {
        PointTargetAtMapImage(Map);
        UpdateGridQuietly();
        throw;
    }
    PointTargetAtMapImage(Map);
    if (GlobalGrid)
        GlobalGrid->Update();
}

void NewMap(TMapFrm& Map, bool RecalcColours)
{
    if (Map.Closed())
        return;
    if (!GlobalGrid)
        OpenGlobalGrid(GlobalGrid);
    if (!GlobalGrid) {
        Map.close();
        return;
    }
    // Closed meanwhile (the grid's message runs the event loop): nothing to draw on.
    if (Map.Closed())
        return;
    // Sized and drawn to the end: a close meanwhile is done after.
    const TWindowWork work(Map);
    // The polar map's size comes from the screen alone and its scale sets the grid's
    // step, so it is sized first.
    if (CurrentChart->Projection == PolarProjection)
        Map.SetMapSize();
    GlobalGrid->Update();
    Map.SetMapSize();
    if (RecalcColours) {
        tChartObj& chart = *CurrentChart;
        tVectorDepthObj& depths = *chart.Depths;
        const int last = std::min<int>(depths.Count(), MaxDepthEntries - 1);
        for (int i = 1; i <= last; ++i)
            depths.Items[static_cast<size_t>(i)].InUse = 0;
        chart.DepthRange->SetMaxDepth(Narrow<int16_t>(GlobalGrid->GetMaxDepth(true)));
        chart.DepthRange->SetMaxHeight(Narrow<int16_t>(GlobalGrid->GetMaxHeight(true)));
        depths.SetColours(chart.ColourScheme, chart.Reverse != 0);
        depths.SetStyles(chart.DepthStyle);
    }
    Map.RedrawMap(false);
}

void InstallMapRedraw()
{
    TMapFrm::Links.RedrawMap = [](TMapFrm& Map, bool Printing) { RedrawMap(Map, Printing); };
}

} // namespace torva
