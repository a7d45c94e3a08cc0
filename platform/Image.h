#pragma once
// An image control: a widget that shows a bitmap of its own (the picture) and
// reports the mouse as a form's image component does. Events come in the order
// press -> click (left button released inside) -> release; a double click is
// press -> double-click -> release with no second click. The pointer is followed
// without a button held; a press where no move put the pointer is first reported as
// a move there, so that whatever follows the pointer is in place for the press.
#include <QImage>
#include <QWidget>

namespace torva {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The bitmap shown; drawing goes on it.
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // Resizes the bitmap (new pixels white), keeping what fits.
    void SetPictureSize(int width, int height);
    // Pixels of the picture drawn on: repainted on screen when the event loop next
    // runs (the drawn rectangles of one burst are joined into one repaint).
    void MarkDrawn(const QRect& rect);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Click();
    void DblClick();
    void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    // Reports what a handler raises (RunReported): nothing unwinds through Qt's
    // event delivery, which runs no destructors on the way.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ReportPointer(QMouseEvent* event);
    void FlushDrawn();

    QImage picture_;
    bool afterDoubleClick_ = false;
    QPoint pointer_{-1, -1};
    bool pointerKnown_ = false;
    QRect drawn_;
    bool flushPending_ = false;
};

// Every canvas reports here what it draws on an image: when an image control shows
// that image, the drawn rectangle is repainted on screen (MarkDrawn).
void MarkImageDrawn(const QImage& Picture, const QRect& Rect);

} // namespace torva
