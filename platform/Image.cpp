/*
 * Keeps a bitmap on screen and turns Qt's mouse events into the control's signals. Drawing code
 * reports a changed image by address; a shared table finds the control that owns it, which gathers
 * the rectangles and repaints them in one queued call. Press, double-click and release handlers
 * share a flag that suppresses the second click.
 */
#include "platform/Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/TorvaApplication.h"
#include <unordered_map>

namespace torva {

namespace {

// The image controls by the picture they show.
std::unordered_map<const QImage*, TImage*>& Shown()
{
    static std::unordered_map<const QImage*, TImage*> shown;
    return shown;
}

} // namespace

void MarkImageDrawn(const QImage& Picture, const QRect& Rect)
{
    const auto it = Shown().find(&Picture);
    if (it != Shown().end())
        it->second->MarkDrawn(Rect);
}

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The key is the member's address, which stays the same when SetPictureSize replaces the
    // bitmap's contents.
    Shown()[&picture_] = this;
}

TImage::~TImage()
{
    Shown().erase(&picture_);
}

void TImage::MarkDrawn(const QRect& rect)
{
    // The union is the bounding rectangle: marks at x 0..9 and 20..29 repaint 0..29.
    drawn_ |= rect;
    if (flushPending_)
        return;
    flushPending_ = true;
    QMetaObject::invokeMethod(this, &TImage::FlushDrawn, Qt::QueuedConnection);
}

void TImage::FlushDrawn()
{
    // Cleared before the repaint request, so that a later mark queues a new flush.
    flushPending_ = false;
    update(drawn_);
    drawn_ = QRect();
}

void TImage::ReportPointer(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (pointerKnown_ && pos == pointer_)
        return;
    pointerKnown_ = true;
    pointer_ = pos;
    emit MouseMove(event->modifiers(), pos.x(), pos.y());
}

void TImage::SetPictureSize(int width, int height)
{
    if (picture_.width() == width && picture_.height() == height)
        return;
    // Negative sizes count as 0, which gives a null image and leaves just the background to paint.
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
    // WA_OpaquePaintEvent stops Qt from erasing the widget, so the area beyond the picture must be
    // filled here.
    p.fillRect(rect(), palette().window());
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    ReportPointer(event);
    afterDoubleClick_ = false;
    const QPoint pos = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    ReportPointer(event);
    const QPoint pos = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
    // Stays set until the release, which then emits MouseUp without Click.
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
    // Remembered so that a press at this spot does not report the move again.
    pointerKnown_ = true;
    pointer_ = pos;
    emit MouseMove(event->modifiers(), pos.x(), pos.y());
}

} // namespace torva
