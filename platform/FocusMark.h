#pragma once
// The mark of the keyboard focus on the program's own controls: a ring two pixels
// wide in the palette's highlight colour along the inside of a rectangle.
class QPainter;
class QPalette;
class QRect;

namespace torva {

void DrawFocusMark(QPainter& Painter, const QRect& Rect, const QPalette& Palette);

} // namespace torva
