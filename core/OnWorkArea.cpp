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

constexpr const char* kFrameWatch = "FrameWatch";

// A window manager may give a window another frame than the estimate (a window of
// fixed size may have no resize handle): a window placed before it was framed is kept
// on the work area again at the move its framing brings, once Qt knows its frame.
class tFrameWatch : public QObject {
public:
    explicit tFrameWatch(QWidget& Window) : QObject(&Window) { setObjectName(kFrameWatch); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* window = qobject_cast<QWidget*>(Watched);
        if (window != nullptr && (Event->type() == QEvent::Move || Event->type() == QEvent::Resize) &&
            window->isVisible() && Framed(*window)) {
            window->removeEventFilter(this);
            deleteLater();
            KeepOnWorkArea(*window);
        }
        return false;
    }
};

} // namespace

QPoint PlaceOnWorkArea(const QRect& Frame, const QRect& WorkArea)
{
    if (WorkArea.isEmpty())
        return Frame.topLeft();
    return {Within(Frame.left(), Frame.width(), WorkArea.left(), WorkArea.left() + WorkArea.width()),
            Within(Frame.top(), Frame.height(), WorkArea.top(), WorkArea.top() + WorkArea.height())};
}

QRect OuterGeometry(const QWidget& Window)
{
    if (Framed(Window) || Frameless(Window))
        return Window.frameGeometry();
    return {Window.pos(), Window.size().grownBy(FrameMargins())};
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
    if (!Framed(Window) && !Frameless(Window) &&
        Window.findChild<QObject*>(kFrameWatch, Qt::FindDirectChildrenOnly) == nullptr)
        Window.installEventFilter(new tFrameWatch(Window));
}

} // namespace torva
