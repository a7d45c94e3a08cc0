/*
 * Turns a drawing function into a QIcon that runs it at the size being painted, or into a single
 * square image. Either way the painter is scaled first, so the function works in 24 units a side
 * whatever the pixel size. When a pixmap is wanted, the engine prepares a transparent image and
 * paints the icon into it.
 */
#include "platform/VectorIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace torva {
namespace {

constexpr double Units = 24.0;

class VectorIconEngine : public QIconEngine {
public:
    explicit VectorIconEngine(IconDrawing draw) : draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        // The painter is the caller's: restore() below undoes the hints, the transform and the
        // opacity set here.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        // The drawing is centred at the size of the shorter side: a 40 x 24 rectangle gives side
        // 24, an offset of 8 to the right and a scale of 1.
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / Units, side / Units);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        draw_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the image is converted.
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new VectorIconEngine(draw_); }

private:
    IconDrawing draw_;
};

} // namespace

QIcon VectorIcon(IconDrawing Draw)
{
    return QIcon(new VectorIconEngine(std::move(Draw)));
}

QImage VectorIconImage(const IconDrawing& Draw, int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Size / Units, Size / Units);
    Draw(painter);
    return image;
}

} // namespace torva
