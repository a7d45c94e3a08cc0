#pragma once
// Whether a control shows the keyboard focus mark on the screen: its window grabbed,
// the two-pixel ring along the control's edge in the highlight colour, on all four
// sides.
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace torva::test {

inline bool FocusMarkShown(QWidget& Control)
{
    QWidget& window = *Control.window();
    const QImage image = window.grab().toImage();
    const QRect r(Control.mapTo(&window, QPoint(0, 0)), Control.size());
    const QColor mark = Control.palette().color(QPalette::Highlight);
    const double scale = image.devicePixelRatio();
    for (int inset : {0, 1}) {
        const QPoint points[] = {{r.left() + inset, r.center().y()},
                                 {r.right() - inset, r.center().y()},
                                 {r.center().x(), r.top() + inset},
                                 {r.center().x(), r.bottom() - inset}};
        for (const QPoint& p : points)
            if (image.pixelColor(int(p.x() * scale), int(p.y() * scale)) != mark)
                return false;
    }
    return true;
}

} // namespace torva::test
