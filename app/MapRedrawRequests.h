#pragma once
// How the menu commands ask for a new picture besides RebuildMap (app/MapRebuild.h):
// an overlay redraw (the cached base map reused) or a chosen NeedsFullRedraw.
// Without a map window they do nothing.
#include <cstdint>

#include "app/MapRebuild.h"

namespace torva {

// Raises the map window's NeedsFullRedraw when `NeedsFullRedraw` is set (never
// clears it) and redraws.
void RedrawMapWith(uint8_t NeedsFullRedraw);
// Redraws leaving NeedsFullRedraw as it is.
void RedrawOverlays();

} // namespace torva
