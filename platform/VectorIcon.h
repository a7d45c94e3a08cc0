#pragma once
// Icons drawn from vector paths at the size asked for, so they stay sharp at every
// screen scale. The drawing works in a square of 24 x 24 units; disabled icons are
// drawn in grey.
#include <QIcon>
#include <functional>

class QPainter;

namespace torva {

using IconDrawing = std::function<void(QPainter&)>;

QIcon VectorIcon(IconDrawing Draw);

// The drawing rendered into a square image of `Size` pixels (transparent around it).
QImage VectorIconImage(const IconDrawing& Draw, int Size);

} // namespace torva
