#pragma once
// The main window's side of the map tools: the mouse handlers of the map window and
// the map tools' calls into the main window, installed when the window is built.
namespace torva {

class TMainFrm;

void LinkMapTools(TMainFrm& Main);
// Removes the main window's entries again (the window goes).
void UnlinkMapTools();
// Ends the map window's tool state that the main window's CancelTools ends first: a
// zoom box being dragged, the queried contour.
void EndMapZoomAndContour();
// Ends the distance tool (rubber segment, line, caption) and a profile line in
// progress, for CancelTools with Distance1 / Profile1 checked.
void EndMapLineTools(bool Distance, bool Profile);

} // namespace torva
