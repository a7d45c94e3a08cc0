/*
 * Flags a full rebuild before redrawing, if a map window exists.
 */
#include "app/MapRebuild.h"

#include "mapview/frmMap.h"

namespace torva {

void RebuildMap()
{
    if (!MapFrm)
        return;
    MapFrm->NeedsFullRedraw = 1;
    MapFrm->RedrawMap(false);
}

} // namespace torva
