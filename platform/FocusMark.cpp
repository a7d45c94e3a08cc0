/*
 * Draws two nested one-pixel outlines and restores the painter's state.
 */
#include "platform/FocusMark.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace torva {

void DrawFocusMark(QPainter& Painter, const QRect& Rect, const QPalette& Palette)
{
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Palette.color(QPalette::Highlight), 0));
    // The pen adds a pixel, so 10 by 10 is drawn as 9 by 9.
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    Painter.drawRect(Rect.adjusted(1, 1, -2, -2));
    Painter.restore();
}

} // namespace torva
