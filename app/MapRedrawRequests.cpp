#include "app/MapRedrawRequests.h"

#include "mapview/KeyDock.h"
#include "mapview/frmMap.h"

namespace torva {

void RedrawMapWith(uint8_t NeedsFullRedraw)
{
    if (!MapFrm)
        return;
    // Only ever raised: a rebuild pending while automatic redraw is off stays.
    if (NeedsFullRedraw)
        MapFrm->NeedsFullRedraw = 1;
    MapFrm->RedrawMap(false);
}

void RedrawOverlays()
{
    if (MapFrm)
        MapFrm->RedrawMap(false);
}

void RedrawKey()
{
    if (KeyDockFrm)
        KeyDockFrm->DrawKey(false);
}

} // namespace torva
