#include "core/OnWorkArea.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "core/uFullScreen.h"
#include "platform/MainFrm.h"
#include "platform/NormalPlacement.h"
#include "platform/ScreenPlace.h"
#include "platform/SystemSettings.h"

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

QRect WorkAreaBelowMainWindow(const QRect& Area, const QRect& MainWindow, int Height)
{
    if (MainWindow.isEmpty() || !MainWindow.intersects(Area) || MainWindow.bottom() < Area.top())
        return Area;
    QRect below = Area;
    below.setTop(MainWindow.bottom() + 1);
    return below.height() >= Height ? below : Area;
}

QPoint PlaceOnMonitors(const QRect& Frame, const std::vector<QRect>& WorkAreas, const QRect& MainWindow)
{
    if (WorkAreas.empty() ||
        std::any_of(WorkAreas.begin(), WorkAreas.end(), [&](const QRect& Area) { return Area.contains(Frame); }))
        return Frame.topLeft();
    const QRect area = WorkAreas[MonitorOf(Frame, WorkAreas)];
    const QPoint corner = PlaceOnWorkArea(Frame, area);
    if (!QRect(corner, Frame.size()).intersects(MainWindow))
        return corner;
    return PlaceOnWorkArea(Frame, WorkAreaBelowMainWindow(area, MainWindow, Frame.height()));
}

QRect OuterGeometry(const QWidget& Window)
{
    // A virtual window system never frames a shown window.
    if (Framed(Window) || Frameless(Window) || (Window.isVisible() && VirtualWindowSystem()))
        return Window.frameGeometry();
    return {Window.pos(), Window.size().grownBy(FrameMargins())};
}

namespace {

// Qt may still send a window's client place that it took for its frame's (a show or a
// resize sends the geometry Qt holds, and while the window manager frames the window
// anew Qt holds no frame): the frame then lands at Corner less its borders, its
// client where the frame should be. A window whose frame was put at Corner is put
// there again when it lands so, until it is framed where it was put or lands anywhere
// else (moved by the user or the window system: a place that is not its client's
// is left alone), three times at most.
class tFramePin : public QObject {
public:
    static void Pin(QWidget& Window, QPoint Corner)
    {
        tFramePin* pin = nullptr;
        for (QObject* child : Window.children())
            if (auto* found = dynamic_cast<tFramePin*>(child))
                pin = found;
        if (pin == nullptr) {
            pin = new tFramePin(Window);
            Window.installEventFilter(pin);
        }
        pin->corner_ = Corner;
        pin->tries_ = 0;
        pin->armed_ = true;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* window = qobject_cast<QWidget*>(Watched);
        const QEvent::Type type = Event->type();
        if (!armed_ || window == nullptr || (type != QEvent::Move && type != QEvent::Show && type != QEvent::Resize) ||
            !window->isVisible() || !Framed(*window))
            return false;
        const QPoint frame = window->frameGeometry().topLeft();
        const QPoint borders = window->geometry().topLeft() - frame;
        if (frame == corner_ || tries_ >= 3 || !InNormalState(*window)) {
            armed_ = false;
        } else if (frame == corner_ - borders) {
            ++tries_;
            if (QWindow* handle = window->windowHandle())
                handle->setFramePosition(corner_);
        }
        return false;
    }

private:
    explicit tFramePin(QWidget& Window) : QObject(&Window) {}
    QPoint corner_;
    int tries_ = 0;
    bool armed_ = false;
};

} // namespace

void MoveFrameTo(QWidget& Window, QPoint Corner)
{
    QWindow* handle = Window.windowHandle();
    // Not created yet, Qt places the window by its frame when it creates it; a virtual
    // window system has no window manager that frames the window anew, and places a
    // window by its client only.
    if (handle == nullptr || !Window.testAttribute(Qt::WA_WState_Created) || VirtualWindowSystem()) {
        Window.move(Corner);
        return;
    }
    // By the frame itself: a move of the client's place derives it from the frame
    // Qt last knew, which the window manager may have changed meanwhile.
    handle->setFramePosition(Corner);
    if (!Frameless(Window))
        tFramePin::Pin(Window, Corner);
}

namespace {

// The monitors' work areas, read afresh.
std::vector<QRect> Monitors()
{
    RefreshWorkArea();
    std::vector<QRect> monitors = ScreenMetrics().Monitors;
    if (monitors.empty())
        monitors.emplace_back(QPoint(WorkArea.Left, WorkArea.Top), QPoint(WorkArea.Right - 1, WorkArea.Bottom - 1));
    return monitors;
}

void WatchUntilFramed(QWidget& Window, QPoint Corner)
{
    if (!Framed(Window) && !Frameless(Window))
        tFrameWatch::Watch(Window, Corner);
}

} // namespace

QRect OuterGeometryOnWorkArea(const QWidget& Window)
{
    const QRect outer = OuterGeometry(Window);
    if (!InNormalState(Window))
        return outer;
    return {PlaceOnMonitors(outer, Monitors(), MainFrmGeometry().Frame()), outer.size()};
}

void KeepOnWorkArea(QWidget& Window)
{
    // A minimised, maximised or full-screen window lies where its state puts it.
    if (!InNormalState(Window))
        return;
    const QRect outer = OuterGeometry(Window);
    const QPoint corner = PlaceOnMonitors(outer, Monitors(), MainFrmGeometry().Frame());
    if (corner != outer.topLeft())
        MoveFrameTo(Window, corner);
    WatchUntilFramed(Window, corner);
}

void PlaceFrameOnWorkArea(QWidget& Window, QPoint Corner)
{
    const QRect outer = OuterGeometry(Window);
    const QMargins frame(Window.geometry().left() - outer.left(), Window.geometry().top() - outer.top(),
                         outer.right() - Window.geometry().right(), outer.bottom() - Window.geometry().bottom());
    const QPoint corner =
        PlaceOnMonitors(QRect(Corner, Window.size().grownBy(frame)), Monitors(), MainFrmGeometry().Frame());
    MoveFrameTo(Window, corner);
    WatchUntilFramed(Window, corner);
}

} // namespace torva
