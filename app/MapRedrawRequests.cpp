#include "app/MapRedrawRequests.h"

#include "mapview/frmMap.h"

namespace torva {

void RedrawMapWith(uint8_t NeedsFullRedraw)
{
    if (!MapFrm)
        return;
    MapFrm->NeedsFullRedraw = NeedsFullRedraw;
    MapFrm->RedrawMap(false);
}

void RedrawOverlays()
{
    if (MapFrm)
        MapFrm->RedrawMap(false);
}

} // namespace torva
