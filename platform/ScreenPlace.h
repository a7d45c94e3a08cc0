#pragma once
// Where a window opens on the screen, and which monitor a window is on.
#include <QMargins>
#include <QRect>

#include <cstddef>
#include <vector>

class QWidget;

namespace torva {

// Moves a window of its final size to the centre of its screen's work area (not of
// its owner: the main window is a bar at the top of the screen).
void CentreOnScreen(QWidget& Window);

// Moves a window of its final size, with the frame `Frame` the window system adds, to
// the centre of the room it has on the main window's monitor, clear of the main
// window (ClearOfMainWindow), or of that monitor's whole work area where it is taller
// than the room.
void CentreInRoom(QWidget& Window, const QMargins& Frame);

// The work area of each monitor, the primary's first.
std::vector<QRect> MonitorWorkAreas();

// Of the monitors' work areas `Areas` (the primary's first), the one a window of outer
// geometry `Frame` is on: the one it overlaps most, the first where it overlaps none
// (or as much of several). 0 for no areas.
std::size_t MonitorOf(const QRect& Frame, const std::vector<QRect>& Areas);

// The work area of the monitor a window of outer geometry `Frame` is on (an empty
// rectangle where there is no screen).
QRect MonitorWorkAreaOf(const QRect& Frame);

// The work area of the main window's monitor; of Window's where the main window's
// place is not known.
QRect MainWindowsWorkArea(const QWidget& Window);

// The part of the work area `Area` clear of the main window's frame `MainWindow`:
// the taller of the parts above and below it, across the area's width (below where
// they are as tall); `Area` itself where the main window does not lie on it or its
// width is not known.
QRect ClearOfMainWindow(const QRect& Area, const QRect& MainWindow);

// The room a window of the program has on the monitor its outer geometry `Frame` is
// on: that monitor's work area clear of the main window (MainFrmGeometry); an empty
// rectangle where there is no screen.
QRect RoomOnMonitorOf(const QRect& Frame);

} // namespace torva
