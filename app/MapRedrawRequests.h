#pragma once
// How the menu commands ask for a new picture besides RebuildMap (app/MapRebuild.h):
// an overlay redraw (the cached base map reused), a chosen NeedsFullRedraw, or the key
// alone. Without a map window (key window) they do nothing.
#include <cstdint>

#include "app/MapRebuild.h"

namespace torva {

// Raises the map window's NeedsFullRedraw when `NeedsFullRedraw` is set (never
// clears it) and redraws.
void RedrawMapWith(uint8_t NeedsFullRedraw);
// Redraws leaving NeedsFullRedraw as it is.
void RedrawOverlays();
// Draws the key window anew: for a change the key shows while the map shows nothing
// of it (beside the grid the key lists the contour layers while no contour is drawn).
void RedrawKey();

} // namespace torva
