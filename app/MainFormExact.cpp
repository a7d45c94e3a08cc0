// The exact-area command: Select > Area > Exact defines a new chart area from typed
// bounds (the zoom history goes); Map > Zoom In > Exactly zooms the open map to typed
// bounds (one more zoom-history entry). Both load the exact-area dialog with the
// current bounds.
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "app/Geogsrch5.h"
#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "data/uSheet.h"
#include "data/uVirtualGrid.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/frmMapSheetSelect.h"
#include "platform/Checked.h"
#include "platform/Cursors.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"

namespace torva {

namespace {

constexpr uint8_t PolarProjection = 3;

tPolarObj* PolarProjectionObject()
{
    return CurrentChart->Projection == PolarProjection ? dynamic_cast<tPolarObj*>(CurrentProjection) : nullptr;
}

// Frees the dialog however the command ends.
struct FreeGeographicSearch {
    ~FreeGeographicSearch()
    {
        delete GeographicSearch; // clears the global
        GeographicSearch = nullptr;
    }
};

// The zoomed polar view: the pole's pixel and the scale that fit the box (West,
// South, East, North) of the map as it was before the zoom onto a drawing target of
// Width x Height.
void PushPolarView(tPolarObj& Polar, const tAreaDefObj& Area, double West, double South, double East, double North,
                   int32_t Width, int32_t Height)
{
    const double cm = Polar.GetCentreLon();
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Polar.LatLonToScreen(West, South, x1, y1);
    Polar.LatLonToScreen(East, North, x2, y2);
    const double far = Area.LonSpan() == 360 && Polar.IsNorth != 0 && North >= 90 ? cm + 180 : cm;
    int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    Polar.LatLonToScreen(cm, South, xa, ya);
    Polar.LatLonToScreen(far, North, xb, yb);
    if (y2 == y1)
        throw ERangeError();
    const double r = double(CheckedMul(Height, CheckedAdd(ya, -yb))) / double(CheckedAdd(y2, -y1));
    double xc = 0, yc = 0, xd = 0, yd = 0;
    Polar.LatLonToXY(cm, South, xc, yc);
    Polar.LatLonToXY(far, North, xd, yd);
    if (Area.LonSpan() == 360) {
        // A whole cap about the pole: the corners span only its radius, so the cap is
        // shown whole, its radius half the height and the pole in the middle.
        Polar.PoleDefs->Push(Width / 2, Height / 2, r / 2 / (yc - yd));
        return;
    }
    const double scale = r / (yc - yd);
    const int32_t centreY =
        Round(double(CheckedMul(CheckedAdd(Polar.GetCentreY(), -y1), Height)) / double(CheckedAdd(y2, -y1)));
    // Corners on one vertical line give no width to scale by: the vertical scale
    // places the pole about the middle.
    const int32_t centreX =
        x2 != x1 ? Round(double(CheckedMul(CheckedAdd(Polar.GetCentreX(), -x1), Width)) / double(CheckedAdd(x2, -x1)))
                 : CheckedAdd(Width / 2, Round(double(CheckedMul(CheckedAdd(Polar.GetCentreX(), -x1), Height)) /
                                               double(CheckedAdd(y2, -y1))));
    Polar.PoleDefs->Push(centreX, centreY, scale);
}

} // namespace

void TMainFrm::Exact1Click(QObject* Sender)
{
    CancelTools();
    const FreeGeographicSearch freeDialog;
    GeographicSearch = new TGeographicSearch(this);
    tAreaDefObj& area = *CurrentChart->Area;
    const double west = area.GetWest();
    const double east = area.GetEast();
    GeographicSearch->SetCoordinate('N', area.GetNorth());
    GeographicSearch->SetCoordinate('S', area.GetSouth());
    GeographicSearch->SetCoordinate('E', east - 360 == west ? east - 360 : east);
    GeographicSearch->SetCoordinate('W', west);
    if (CurrentChart->Projection == PolarProjection) {
        // A polar area is given by its latitudes only.
        for (size_t r : {size_t(2), size_t(3)}) {
            const TGeographicSearch::TRow& row = GeographicSearch->Rows[r];
            for (QWidget* control : {static_cast<QWidget*>(row.Deg), static_cast<QWidget*>(row.Min),
                                     static_cast<QWidget*>(row.Sec), static_cast<QWidget*>(row.Edit),
                                     static_cast<QWidget*>(row.Hemi), static_cast<QWidget*>(row.SpinButton)})
                control->setEnabled(false);
        }
    }
    if (ExecuteExactAreaDialog(*GeographicSearch) != QDialog::Accepted)
        return;
    double North = GeographicSearch->North;
    const double South = GeographicSearch->South;
    double West = GeographicSearch->West;
    double East = GeographicSearch->East;
    if (North - South == 0)
        return;

    const HourGlass busy;
    IMenuItems& menu = MenuItems();
    if (menu.Checked("IBCMMap") && (North > 47.5 || South < 30 || West < -6 || East > 42))
        TORVAMapClick(Item("TORVAMap"));

    if (Sender == Item("Exact1")) {
        if (West == 180 && (East == -180 || East == 180)) {
            West = -180;
            East = 180;
        }
        CloseMapWindow();
        // The queue runs with the new area in place, so no handler meets a chart
        // without one.
        CurrentChart->Area = std::make_unique<tAreaDefObj>(uint8_t(0), West, South, East, North);
        QCoreApplication::processEvents();
        CreateMapWindow();
        if (const tPolarObj* polar = PolarProjectionObject()) {
            if (South == -90 && polar->IsNorth != 0)
                CreateProjection(false);
            else if (North == 90 && polar->IsNorth == 0)
                CreateProjection(true);
        }
        if (MapFrm)
            NewMap(*MapFrm, true);
    } else {
        // The series switch may have closed the map: the zoom needs a window to draw
        // in, sized for the area before the zoom.
        if (!MapFrm) {
            CreateMapWindow();
            MapFrm->SetMapSize();
        }
        const uint8_t kind = (MapFrm->windowState() & Qt::WindowMaximized) ? 2 : 0;
        CurrentChart->Area->Push(kind, West, South, East, North);
        MapFrm->NeedsFullRedraw = 1;
        if (tPolarObj* polar = PolarProjectionObject()) {
            // The view is computed with the projection as the map before the zoom left
            // it, for the map window's own drawing target (a zoomed polar map keeps its
            // window and its size).
            OpenGlobalGrid(GlobalGrid);
            const tCanvasClass& target = MapFrm->DrawTarget();
            PushPolarView(*polar, *CurrentChart->Area, West, South, East, North, target.GetWidth(),
                          target.GetHeight());
        }
        if (MapFrm)
            NewMap(*MapFrm, false);
    }
    if (SheetChart != nullptr)
        SheetChart->Current = 0;
    CheckChartMenu();
    // Zoom Out follows the zoom history, as after a zoom on the map.
    MenuItems().SetEnabled("sbZoomOut", CurrentChart->Area && CurrentChart->Area->HasPrevious());
}

} // namespace torva
