#pragma once
// Where the key window opens when no place is stored for it: where it hides neither
// the map nor the position label at the map's top-left corner.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace torva {

// The top-left corner of a key window of outer size `Key` for a map window of outer
// geometry `Map`: beside the map (to its right, else to its left) where the work
// area holds the key there; otherwise inside the map's bottom-right corner, kept
// within the work area.
QPoint KeyPlaceBesideMap(const QRect& Map, const QSize& Key, const QRect& WorkArea);

} // namespace torva
