#pragma once
// Keeping a window on the screen: a window whose stored place, with the size it opens
// at, lies partly or wholly off the work area (placed on a bigger screen) comes onto it.
#include <QPoint>
#include <QRect>

class QWidget;

namespace torva {

// The top-left corner that brings the outer rectangle `Frame` onto `WorkArea`: its
// own where it lies inside; else, on each axis, moved in just as far as it takes, or
// to the work area's left or top edge where it is wider or taller than the work area.
QPoint PlaceOnWorkArea(const QRect& Frame, const QRect& WorkArea);

// Moves `Window` in the normal state onto the work area (read afresh) where its
// outer geometry lies partly or wholly off it; a window that lies on it stays exactly
// where it is. A window not yet framed is kept on it again once Qt knows its frame.
void KeepOnWorkArea(QWidget& Window);

} // namespace torva
