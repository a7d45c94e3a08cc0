#pragma once
// Which tiles and which coastline scale a map area takes.
#include <cstdint>

namespace torva {

// Tile indexes (inclusive) of an area: LatTile -9..8, LonTile from -18; LonHi may
// pass 17 across the 180th meridian (those tiles are drawn 360 degrees east). A
// bound on a tile edge does not take the neighbouring tile.
struct tTileRange {
    int32_t LatLo = 0, LatHi = 0, LonLo = 0, LonHi = 0;
};
tTileRange VectorTileRange(double South, double West, double North, double East);

// The coastline scale slot 0..5 (full resolution, 1:250 000, 1:1 000 000,
// 1:3 000 000, 1:12 000 000, 1:43 000 000) from the main window's marks: automatic
// ("WVSAutoRes1") by the area's spans, overridden by a checked "WVSRes1".."WVSRes5".
int32_t CoastlineScale(double LatSpan, double LonSpan);

}  // namespace torva
