#pragma once
// The map window's drawing: the one redraw entry with its base-map cache and the
// overlays in their fixed order, printing the map on a page fitted to the window's
// aspect ratio, and opening a new map for the current area.
//
// Every command that changes what the map shows ends in RedrawMap. With automatic
// redraw off it only marks the redraw pending (bold Redraw button). A full rebuild
// (NeedsFullRedraw set) draws the grid or the background and the vector tiles and
// keeps the result as BaseMapCache; otherwise the cache is copied back and only the
// overlays are drawn again.
#include <cstdint>

namespace torva {

class TCanvas;
class TMapFrm;

// The redraw entry (installed as TMapFrm::Links.RedrawMap by InstallMapRedraw).
// A failure while drawing enables both windows again, restores the cursor, closes
// the busy notice, leaves NeedsFullRedraw set and passes the error on.
void RedrawMap(TMapFrm& Map, bool Printing);
// The drawing sequence on the map's drawing target (screen or page).
void DrawMap(TMapFrm& Map, bool Printing);
// The print job: the printing notice, the copies, the page breaks.
void PrintMapDialog(TMapFrm& Map);
// One copy on `Page`, the printer's canvas.
void PrintMap(TMapFrm& Map, TCanvas& Page);

// Opens the grid when needed, loads it for the current area, sizes the window,
// recomputes the depth range and colours when asked, and redraws. Without a grid
// the map window closes.
void NewMap(TMapFrm& Map, bool RecalcColours);

// A polar map without zoom history whose limiting latitude (the South bound of a
// north-polar map, the North bound of a south-polar map) is not a whole degree
// gets its outline.
bool PolarOutlineShown();

// Makes the map window's redraw run RedrawMap.
void InstallMapRedraw();

} // namespace torva
