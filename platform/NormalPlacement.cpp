#include "platform/NormalPlacement.h"

#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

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

// A child of the window that notes its geometry in the normal state and keeps its
// own maximised place. A window manager changes the state before it moves the
// window, so no geometry of another state is noted as normal.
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

    bool Normal() const { return !(window_.windowState() & OtherStates) && !inPlace_; }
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
            // Once the state change has reached the window in full.
            if (place_ && (window_.windowState() & Qt::WindowMaximized))
                QMetaObject::invokeMethod(this, [this] { SwapPlaces(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* Name = "NormalPlacement";

    // The way to the window's own place or back.
    struct tSwap {
        QRect Target; // the frame
        QMargins Frame; // the frame of the normal state
        bool IntoPlace = false;
        int Waits = 0;
    };
    static constexpr int WaitMs = 10;
    static constexpr int MaxWaits = 200;

    void Note()
    {
        if (Normal())
            noted_ = tWindowGeometry{window_.frameGeometry(), window_.geometry()};
    }

    // Maximised by the window manager: the window leaves that state and goes to its
    // own place, or from there back to its normal geometry.
    void SwapPlaces()
    {
        if (!(window_.windowState() & Qt::WindowMaximized))
            return;
        const tWindowGeometry normal = NormalGeometry(window_);
        tSwap swap;
        swap.IntoPlace = !inPlace_;
        swap.Target = swap.IntoPlace ? place_() : normal.Frame;
        swap.Frame = FrameMargins(normal);
        swap_ = swap;
        inPlace_ = true;
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
        PlaceOnceFramed();
    }

    // Qt places a window by the frame it knows of, which stays the maximised window's
    // until Qt has learnt of the frame that the window manager gives back as it
    // restores the window; nothing tells of it, so the window asks until it has it
    // (for two seconds at most). The client area is placed inside that frame.
    void PlaceOnceFramed()
    {
        if (!swap_)
            return;
        const QWindow* handle = window_.windowHandle();
        if (handle != nullptr && handle->frameMargins() != swap_->Frame && ++swap_->Waits < MaxWaits) {
            QTimer::singleShot(WaitMs, this, [this] { PlaceOnceFramed(); });
            return;
        }
        QRect client = swap_->Target.marginsRemoved(swap_->Frame);
        client.setSize(client.size().boundedTo(window_.maximumSize()).expandedTo(window_.minimumSize()));
        window_.setGeometry(client);
        inPlace_ = swap_->IntoPlace;
        if (!inPlace_)
            noted_ = tWindowGeometry{client.marginsAdded(swap_->Frame), client};
        swap_.reset();
    }

    QWidget& window_;
    std::optional<tWindowGeometry> noted_;
    std::function<QRect()> place_;
    bool inPlace_ = false; // maximised in its own place
    std::optional<tSwap> swap_;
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
    if (InNormalState(Window))
        return {Window.frameGeometry(), Window.geometry()};
    if (const tNormalFollower* follower = tNormalFollower::Of(Window); follower && follower->Noted())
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
