#pragma once
// Where a window opens on the screen, and which monitor a window is on.
#include <QRect>

#include <cstddef>
#include <vector>

class QWidget;

namespace torva {

// Moves a window of its final size to the centre of its screen's work area (not of
// its owner: the main window is a bar at the top of the screen).
void CentreOnScreen(QWidget& Window);

// The work area of each monitor, the primary's first.
std::vector<QRect> MonitorWorkAreas();

// Of the monitors' work areas `Areas` (the primary's first), the one a window of outer
// geometry `Frame` is on: the one it overlaps most, the first where it overlaps none
// (or as much of several). 0 for no areas.
std::size_t MonitorOf(const QRect& Frame, const std::vector<QRect>& Areas);

// The work area of the monitor a window of outer geometry `Frame` is on (an empty
// rectangle where there is no screen).
QRect MonitorWorkAreaOf(const QRect& Frame);

} // namespace torva
