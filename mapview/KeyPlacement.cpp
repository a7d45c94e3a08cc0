/*
 * Tries the right side, the left side and then the map's lower right corner, adding 1 because
 * QRect's right and bottom are inclusive.
 */
#include "mapview/KeyPlacement.h"

#include <algorithm>

namespace torva {

QPoint KeyPlaceBesideMap(const QRect& Map, const QSize& Key, const QRect& WorkArea)
{
    // The key's top follows the map's, within the work area.
    const int top = std::clamp(Map.top(), WorkArea.top(), std::max(WorkArea.top(), WorkArea.bottom() + 1 - Key.height()));
    const bool tallEnough = Key.height() <= WorkArea.height();
    if (tallEnough && Map.right() + 1 + Key.width() <= WorkArea.right() + 1)
        return {Map.right() + 1, top};
    if (tallEnough && Map.left() - Key.width() >= WorkArea.left())
        return {Map.left() - Key.width(), top};
    // A map reaching past the work area counts only up to its edge; the outer max keeps the
    // top-left corner visible for an oversized key.
    const int left = std::max(WorkArea.left(), std::min(Map.right() + 1, WorkArea.right() + 1) - Key.width());
    const int bottom = std::max(WorkArea.top(), std::min(Map.bottom() + 1, WorkArea.bottom() + 1) - Key.height());
    return {left, bottom};
}

} // namespace torva
