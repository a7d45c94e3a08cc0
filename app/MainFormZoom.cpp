// Zoom In, Zoom Out, the zoom-box shape and the pan switch.
#include <QCoreApplication>

#include "app/MainForm.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapZoom.h"
#include "platform/MenuItems.h"

namespace torva {

void TMainFrm::FromTheMapClick(QObject*)
{
    CancelTools();
    // Tested only after CancelTools, which closes the map window while the chart dialog is open.
    if (MapFrm == nullptr)
        return;
    // Must follow CancelTools, which otherwise unsets the image's cursor.
    SetMapCursor(crZoom);
    // Only 0 becomes 1; a nonzero state that remains after CancelTools is kept.
    if (MapFrm->ZoomState == 0)
        MapFrm->ZoomState = 1;
}

void TMainFrm::ZoomOut2Click(QObject*)
{
    CancelTools();
    IMenuItems& items = MenuItems();
    if (items.Checked("Profile1")) {
        if (TMapFrm::Links.CloseProfileWindow)
            TMapFrm::Links.CloseProfileWindow();
        items.SetChecked("Profile1", false);
    }
    if (MapFrm != nullptr)
        ZoomPrevious(*MapFrm);
    // Evaluated after ZoomPrevious, so the button reflects the area now current; without a chart,
    // an area or a previous area it is disabled.
    items.SetEnabled("sbZoomOut", CurrentChart != nullptr && CurrentChart->Area && CurrentChart->Area->HasPrevious());
}

// The three box-shape handlers each write all three marks, so exactly one stays checked, even when
// the checked item is chosen again.
void TMainFrm::BoxShapeFixedClick(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("BoxShapeFixed", true);
    items.SetChecked("BoxShapeChange", false);
    items.SetChecked("ZoomOnCursor", false);
}

void TMainFrm::BoxShapeChangeClick(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("BoxShapeChange", true);
    items.SetChecked("BoxShapeFixed", false);
    items.SetChecked("ZoomOnCursor", false);
}

void TMainFrm::ZoomOnCursorClick(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("BoxShapeFixed", false);
    items.SetChecked("BoxShapeChange", false);
    items.SetChecked("ZoomOnCursor", true);
}

void TMainFrm::Pan1Click(QObject*)
{
    // The map image follows the drag while Pan1 is checked; the release puts it back.
    IMenuItems& items = MenuItems();
    items.SetChecked("Pan1", !items.Checked("Pan1"));
}

// Shares Pan1's check mark, so a click here undoes a pan switched on from Pan1.
void TMainFrm::sbPanClick(QObject* Sender)
{
    Pan1Click(Sender);
}

} // namespace torva
