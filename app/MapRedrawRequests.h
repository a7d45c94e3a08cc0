#pragma once
// How the menu commands ask for a new picture: with a map window open, a rebuild
// (the base map drawn again) or an overlay redraw (the cached base map reused).
// Without a map window they do nothing.
#include <cstdint>

namespace torva {

// Sets the map window's NeedsFullRedraw to `NeedsFullRedraw` and redraws.
void RedrawMapWith(uint8_t NeedsFullRedraw);
// RedrawMapWith(1).
void RebuildMap();
// Redraws leaving NeedsFullRedraw as it is.
void RedrawOverlays();

} // namespace torva
