#pragma once
// The main window's side of the magnifier: its links to the map window and the
// magnifier's right click.
namespace torva {

class TMainFrm;

// Lets the map window close the magnifier and the magnifier's right click run the
// main window's magnify command (while that window lives).
void LinkMagnifier(TMainFrm& Main);

} // namespace torva
