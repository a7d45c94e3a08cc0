#pragma once
// The text window as the main window keeps it: the queries' text-window seam and
// the map window's link are installed at start-up; the window is freed at shut-down.
class QWidget;

namespace torva {

// Installs the text-window seam (new windows owned by `Owner`) and the map
// window's CloseTextWindow link.
void StartTextWindow(QWidget* Owner);
// Frees the text window and removes the seam and the link.
void EndTextWindow();

} // namespace torva
