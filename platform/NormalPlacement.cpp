#include "platform/NormalPlacement.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

#include "platform/ManagedWindowState.h"
#include "platform/ScreenPlace.h"
#include "platform/TorvaApplication.h"

namespace torva {

namespace {

constexpr Qt::WindowStates OtherStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

QMargins FrameMargins(const tWindowGeometry& Geometry)
{
    const QRect& frame = Geometry.Frame;
    const QRect& client = Geometry.Client;
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The window's frame and client area where its frame is known: a hidden window's as
// Qt has it, a shown window's once the window system has framed it (ShownFrame).
std::optional<tWindowGeometry> KnownGeometry(const QWidget& Window)
{
    if (!Window.isVisible())
        return tWindowGeometry{Window.frameGeometry(), Window.geometry()};
    if (const std::optional<QRect> frame = ShownFrame(Window))
        return tWindowGeometry{*frame, Window.geometry()};
    return std::nullopt;
}

// A window whose frame is as large as the work area of its monitor: a window manager
// may resize a window to that size before it sets the maximised or full-screen state
// (xfwm4 does), so a window of that size counts as on its way into or out of one.
bool FillsWorkArea(const QWidget& Window)
{
    const QRect frameGeometry = Window.frameGeometry();
    const QSize area = MonitorWorkAreaOf(frameGeometry).size();
    if (area.isEmpty())
        return false;
    const QSize frame = frameGeometry.size();
    return frame.width() >= area.width() && frame.height() >= area.height();
}

// A child of the window that notes its geometry in the normal state and keeps its
// own maximised place. Window managers differ in whether they set a new state before
// or after they resize the window: a geometry that fills the work area is not noted
// as normal, whichever comes first.
class tNormalFollower final : public QObject {
public:
    explicit tNormalFollower(QWidget& Window) : QObject(&Window), window_(Window)
    {
        setObjectName(Name);
        Window.installEventFilter(this);
        Note();
    }

    static tNormalFollower* Of(const QWidget& Window)
    {
        return dynamic_cast<tNormalFollower*>(Window.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
    }

    bool Normal() const
    {
        if ((window_.windowState() & OtherStates) || inPlace_ || FillsWorkArea(window_))
            return false;
        const tManagedWindowState managed = ManagedWindowState(window_);
        return !managed.Minimised && !managed.FullScreen && !managed.Maximised;
    }
    const std::optional<tWindowGeometry>& Noted() const { return noted_; }
    void SetPlace(std::function<QRect()> Place) { place_ = std::move(Place); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != &window_)
            return false;
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            Note();
            break;
        case QEvent::WindowStateChange:
            // Once the state change has reached the window in full. The window's
            // handlers of the new geometry may raise.
            if (place_ && (window_.windowState() & Qt::WindowMaximized))
                QMetaObject::invokeMethod(this, Reported([this] { SwapPlaces(); }), Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* Name = "NormalPlacement";

    // A shown window's geometry only once its frame is known.
    void Note()
    {
        if (!Normal())
            return;
        if (const std::optional<tWindowGeometry> known = KnownGeometry(window_))
            noted_ = *known;
    }

    // Maximised by the window manager: the window leaves that state and goes to its
    // own place, or from there back to its normal geometry. The frame is placed by its
    // outer corner, which the window manager takes as it is (the window is placed by
    // its frame from its start: north-west gravity); the client size is the frame's
    // less the borders of the normal state. Qt's own idea of the borders is the
    // maximised frame's until the window manager's answer arrives, so a client
    // position would be misplaced by their difference.
    void SwapPlaces()
    {
        if (!window_.isVisible() || !(window_.windowState() & Qt::WindowMaximized))
            return;
        const tWindowGeometry normal = NormalGeometry(window_);
        const bool intoPlace = !inPlace_;
        const QRect target = intoPlace ? place_() : normal.Frame;
        const QMargins frame = FrameMargins(normal);
        QSize client = target.marginsRemoved(frame).size();
        client = client.boundedTo(window_.maximumSize()).expandedTo(window_.minimumSize());
        // Not normal until the window is back at its normal geometry, which it then
        // notes as it arrives there.
        inPlace_ = intoPlace;
        if (!intoPlace)
            noted_ = tWindowGeometry{QRect(target.topLeft(), client.grownBy(frame)),
                                     QRect(target.topLeft() + QPoint(frame.left(), frame.top()), client)};
        const QPointer<tNormalFollower> self(this);
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
        // The size and the place go out together, before the handlers of the new size
        // run: they may run the event loop, and a geometry that the window manager
        // reports meanwhile would be sent back with the place.
        if (QWindow* handle = window_.windowHandle(); self && handle != nullptr) {
            handle->resize(client);
            handle->setFramePosition(target.topLeft());
        }
    }

    QWidget& window_;
    std::optional<tWindowGeometry> noted_;
    std::function<QRect()> place_;
    bool inPlace_ = false; // maximised in its own place
};

} // namespace

void FollowNormalPlacement(QWidget& Window)
{
    if (tNormalFollower::Of(Window) == nullptr)
        new tNormalFollower(Window); // owned by the window
}

bool InNormalState(const QWidget& Window)
{
    const tNormalFollower* follower = tNormalFollower::Of(Window);
    return follower != nullptr ? follower->Normal() : !(Window.windowState() & OtherStates);
}

tWindowGeometry NormalGeometry(const QWidget& Window)
{
    const tNormalFollower* follower = tNormalFollower::Of(Window);
    if (InNormalState(Window)) {
        if (const std::optional<tWindowGeometry> known = KnownGeometry(Window))
            return *known;
        // Not framed (yet, or again): the borders last seen around today's client area.
        const QRect client = Window.geometry();
        if (follower && follower->Noted())
            return {client.marginsAdded(FrameMargins(*follower->Noted())), client};
        return {Window.frameGeometry(), client};
    }
    if (follower && follower->Noted())
        return *follower->Noted();
    const QRect client = Window.normalGeometry();
    return {client.marginsAdded(FrameMargins({Window.frameGeometry(), Window.geometry()})), client};
}

void MaximiseInPlace(QWidget& Window, std::function<QRect()> Place)
{
    FollowNormalPlacement(Window);
    tNormalFollower::Of(Window)->SetPlace(std::move(Place));
}

} // namespace torva
