#include "platform/Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/TorvaApplication.h"

namespace torva {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPictureSize(int width, int height)
{
    if (picture_.width() == width && picture_.height() == height)
        return;
    QImage next(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!picture_.isNull() && !next.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, picture_);
    }
    picture_ = std::move(next);
    update();
}

bool TImage::event(QEvent* event)
{
    bool handled = false;
    RunReported([&] { handled = QWidget::event(event); });
    return handled;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    afterDoubleClick_ = false;
    const QPoint pos = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
    afterDoubleClick_ = true;
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !afterDoubleClick_ && rect().contains(pos))
        emit Click();
    afterDoubleClick_ = false;
    emit MouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit MouseMove(event->modifiers(), pos.x(), pos.y());
}

} // namespace torva
