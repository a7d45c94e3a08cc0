#pragma once
// An image control: a widget that shows a bitmap of its own (the picture) and
// reports the mouse as a form's image component does. Events come in the order
// press -> click (left button released inside) -> release; a double click is
// press -> double-click -> release with no second click.
#include <QImage>
#include <QWidget>

namespace torva {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // The bitmap shown; drawing goes on it.
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // Resizes the bitmap (new pixels white), keeping what fits.
    void SetPictureSize(int width, int height);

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
    QImage picture_;
    bool afterDoubleClick_ = false;
};

} // namespace torva
