#include "core/OnWorkArea.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QWidget>

#include <algorithm>

#include "core/uFullScreen.h"
#include "platform/NormalPlacement.h"

namespace torva {

namespace {

// One axis: the start that puts [Start, Start + Length) within [Low, High).
int Within(int Start, int Length, int Low, int High)
{
    if (Length >= High - Low)
        return Low;
    return std::clamp(Start, Low, High - Length);
}

bool Frameless(const QWidget& Window)
{
    return Window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Qt knows the frame the window system gave the window.
bool Framed(const QWidget& Window)
{
    return Window.frameGeometry() != Window.geometry();
}

// The frame the window system gives the program's windows: the widest on each side of
// those of its framed windows on the screen in the normal state, else the dialog frame
// and the caption of the screen's metrics.
QMargins FrameMargins()
{
    QMargins widest;
    bool found = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || Frameless(*window) || !Framed(*window) || !InNormalState(*window))
            continue;
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        found = true;
        widest = QMargins(std::max(widest.left(), client.left() - frame.left()),
                          std::max(widest.top(), client.top() - frame.top()),
                          std::max(widest.right(), frame.right() - client.right()),
                          std::max(widest.bottom(), frame.bottom() - client.bottom()));
    }
    if (found)
        return widest;
    const tScreenMetrics m = ScreenMetrics();
    return {m.DialogFrameX, m.DialogFrameY + m.CaptionHeight, m.DialogFrameX, m.DialogFrameY};
}

// The window's outer geometry: its frame once the window system has framed it (or it
// has none); before that its place and size with the estimated frame.
QRect OuterGeometry(const QWidget& Window)
{
    if (Framed(Window) || Frameless(Window))
        return Window.frameGeometry();
    return {Window.pos(), Window.size().grownBy(FrameMargins())};
}

// A window manager may give a window another frame than the estimate (a window of
// fixed size may have no resize handle): a window placed before it was framed is kept
// on the work area again once Qt knows its frame, when the frame lies where the window
// was put (a window moved since, by the user or the window system, is left alone).
class tFrameWatch : public QObject {
public:
    // Watches Window, put with its frame's top-left at Corner, until it is framed.
    static void Watch(QWidget& Window, QPoint Corner)
    {
        tFrameWatch* watch = nullptr;
        for (QObject* child : Window.children())
            if (auto* found = dynamic_cast<tFrameWatch*>(child); found != nullptr && !found->done_)
                watch = found;
        if (watch == nullptr) {
            watch = new tFrameWatch(Window);
            Window.installEventFilter(watch);
        }
        watch->corner_ = Corner;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* window = qobject_cast<QWidget*>(Watched);
        const QEvent::Type type = Event->type();
        if (window != nullptr && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            window->isVisible() && Framed(*window)) {
            done_ = true;
            window->removeEventFilter(this);
            deleteLater();
            if (window->frameGeometry().topLeft() == corner_)
                KeepOnWorkArea(*window);
        }
        return false;
    }

private:
    explicit tFrameWatch(QWidget& Window) : QObject(&Window) {}
    QPoint corner_;
    bool done_ = false;
};

} // namespace

QPoint PlaceOnWorkArea(const QRect& Frame, const QRect& WorkArea)
{
    if (WorkArea.isEmpty())
        return Frame.topLeft();
    return {Within(Frame.left(), Frame.width(), WorkArea.left(), WorkArea.left() + WorkArea.width()),
            Within(Frame.top(), Frame.height(), WorkArea.top(), WorkArea.top() + WorkArea.height())};
}

void KeepOnWorkArea(QWidget& Window)
{
    // A minimised, maximised or full-screen window lies where its state puts it.
    if (!InNormalState(Window))
        return;
    RefreshWorkArea();
    const QRect area(QPoint(WorkArea.Left, WorkArea.Top), QPoint(WorkArea.Right - 1, WorkArea.Bottom - 1));
    const QRect outer = OuterGeometry(Window);
    const QPoint corner = PlaceOnWorkArea(outer, area);
    if (corner != outer.topLeft())
        Window.move(corner);
    if (!Framed(Window) && !Frameless(Window))
        tFrameWatch::Watch(Window, corner);
}

} // namespace torva
