// The handlers that run as a top-level menu opens: the Map menu sets what it enables,
// the Select, Display, Window and Help menus end the active map tool.
#include <QObject>

#include "app/MainForm.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

constexpr uint8_t PolarProjection = 3;

} // namespace

void TMainFrm::Map1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    const tAreaDefObj* area = CurrentChart->Area.get();
    items.SetEnabled("ZoomOut2", area != nullptr && area->HasPrevious());
    // Nothing lies beside a whole-world map, nor beside a polar one.
    const bool adjacent = CurrentChart->Projection != PolarProjection && MapFrm != nullptr && area != nullptr &&
                          (area->LonSpan() < 360 || area->LatSpan() < 180);
    items.SetEnabled("Adjacent1", adjacent);
}

void TMainFrm::Select1Click(QObject*) { CancelTools(); }
void TMainFrm::Display1Click(QObject*) { CancelTools(); }
void TMainFrm::Window1Click(QObject*) { CancelTools(); }
void TMainFrm::Help1Click(QObject*) { CancelTools(); }

} // namespace torva
