#pragma once
// Where a window opens on the screen.
class QWidget;

namespace torva {

// Moves a window of its final size to the centre of its screen's work area (not of
// its owner: the main window is a bar at the top of the screen).
void CentreOnScreen(QWidget& Window);

} // namespace torva
