/*
 * Shut-down undoes start-up: the window is closed first, then the seam emptied and the map
 * window's link cleared.
 */
#include "app/MainFormTextWindow.h"

#include "core/uTextWindow.h"
#include "mapview/frmMap.h"
#include "mapview/uMemoFrm.h"

namespace torva {

void StartTextWindow(QWidget* Owner)
{
    InstallMemoFrm(Owner);
    TMapFrm::Links.CloseTextWindow = CloseMemoFrm;
}

void EndTextWindow()
{
    CloseMemoFrm();
    InstallTextWindow({});
    TMapFrm::Links.CloseTextWindow = nullptr;
}

} // namespace torva
