#pragma once
// Keeping a window on the screen: a window whose stored place, with the size it opens
// at, lies partly or wholly off the work area (placed on a bigger screen) comes onto it.
#include <QPoint>
#include <QRect>

#include <vector>

class QWidget;

namespace torva {

// The top-left corner that brings the outer rectangle `Frame` onto `WorkArea`: its
// own where it lies inside; else, on each axis, moved in just as far as it takes, or
// to the work area's left or top edge where it is wider or taller than the work area.
QPoint PlaceOnWorkArea(const QRect& Frame, const QRect& WorkArea);

// The part of the work area `Area` below the main window's frame `MainWindow`, where
// the main window lies on that work area and a window `Height` tall fits below it;
// else `Area` (also for a main window of unknown width).
QRect WorkAreaBelowMainWindow(const QRect& Area, const QRect& MainWindow, int Height);

// The top-left corner of the outer rectangle `Frame` on the monitors whose work areas
// are `WorkAreas` (the primary's first): its own where it lies wholly on one of them;
// else brought onto the one it overlaps most (the primary where it overlaps none),
// below the main window's frame `MainWindow` where it would otherwise cover it.
QPoint PlaceOnMonitors(const QRect& Frame, const std::vector<QRect>& WorkAreas, const QRect& MainWindow);

// The window's outer geometry: its frame once the window system has framed it (or it
// has none); before that its place and size with the frame it will get.
QRect OuterGeometry(const QWidget& Window);

// The window's outer geometry where KeepOnWorkArea keeps it.
QRect OuterGeometryOnWorkArea(const QWidget& Window);

// Puts the window's frame's top-left corner at `Corner`, placed by the frame itself:
// right also while the window manager frames the window anew (a window shown again).
void MoveFrameTo(QWidget& Window, QPoint Corner);

// Moves `Window` in the normal state onto a monitor (PlaceOnMonitors, the screen read
// afresh) where its outer geometry lies partly or wholly off every monitor's work
// area; a window that lies on one stays exactly where it is. A window not yet framed
// is kept on it again once Qt knows its frame.
void KeepOnWorkArea(QWidget& Window);

// Puts the frame of `Window`, at its present size, at `Corner` brought onto a monitor
// as KeepOnWorkArea does (a window given a new place and size).
void PlaceFrameOnWorkArea(QWidget& Window, QPoint Corner);

} // namespace torva
