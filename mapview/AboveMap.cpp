#include "mapview/AboveMap.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <vector>

#include "mapview/frmMap.h"
#include "platform/SystemSettings.h"

namespace torva {

namespace {

// Shows `Window` and leaves the activation where it is.
void ShowWithoutActivating(QWidget& Window)
{
    const bool activates = !Window.testAttribute(Qt::WA_ShowWithoutActivating);
    Window.setAttribute(Qt::WA_ShowWithoutActivating);
    Window.show();
    Window.setAttribute(Qt::WA_ShowWithoutActivating, !activates);
}

// The windows above one map window. The map's hide event comes after the window system
// was asked to unmap it, its show-to-parent event after it was asked to map it: a
// window mapped from there is mapped after the map. A window's own show event comes
// before it is mapped, when its transient parent is still taken as the link.
class MapFollowers : public QObject {
public:
    explicit MapFollowers(TMapFrm& Map) : QObject(&Map), map_(Map)
    {
        setObjectName(Name);
        Map.installEventFilter(this);
    }

    static MapFollowers& Of(TMapFrm& Map)
    {
        auto* followers = Map.findChild<MapFollowers*>(Name, Qt::FindDirectChildrenOnly);
        return followers ? *followers : *new MapFollowers(Map);
    }

    void Show(QWidget& Window)
    {
        std::erase_if(followers_, [](const Follower& f) { return f.Window.isNull(); });
        auto it = std::find_if(followers_.begin(), followers_.end(),
                               [&](const Follower& f) { return f.Window == &Window; });
        if (it == followers_.end()) {
            it = followers_.insert(followers_.end(), Follower{&Window, false});
            Window.installEventFilter(this);
        }
        // A redraw hides the map until its end; a minimised map is not on the screen
        // either, though Qt counts it as visible.
        it->Waiting = (map_.Redrawing && !map_.isVisible()) || MapMinimised();
        if (it->Waiting)
            Window.hide();
        else
            Window.show();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == &map_) {
            // The window system's hide is the map minimised, and the window manager
            // minimises and restores the followers with it: only the program's own
            // hiding (a redraw's) takes them off the screen. A window that stays on top
            // is left on the screen by some window managers (xfwm4) as they minimise the
            // map: it is hidden with the map. Windows shown while the map is minimised
            // wait for its restore too.
            const bool stateChange = Event->type() == QEvent::WindowStateChange;
            const bool wasMinimised =
                stateChange &&
                (static_cast<QWindowStateChangeEvent*>(Event)->oldState() & Qt::WindowMinimized) != 0;
            if (Event->type() == QEvent::Hide && !Event->spontaneous())
                HideFollowers(false);
            else if (Event->type() == QEvent::ShowToParent && !MapMinimised())
                ShowWaitingFollowers();
            else if (stateChange && MapMinimised() && !wasMinimised)
                HideFollowers(true);
            else if (stateChange && !MapMinimised() && wasMinimised)
                ShowWaitingFollowers();
        } else if (Event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(Watched)->windowHandle();
            if (window != nullptr && map_.windowHandle() != nullptr)
                window->setTransientParent(map_.windowHandle());
        }
        return false;
    }

private:
    bool MapMinimised() const { return (map_.windowState() & Qt::WindowMinimized) != 0; }

    void HideFollowers(bool OnlyOnTop)
    {
        for (Follower& f : followers_)
            if (f.Window && f.Window->isVisible() &&
                (!OnlyOnTop || f.Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))) {
                f.Window->hide();
                f.Waiting = true;
            }
    }
    void ShowWaitingFollowers()
    {
        bool shown = false;
        for (Follower& f : followers_)
            if (f.Window && f.Waiting) {
                f.Waiting = false;
                // Hidden while minimised with the map, it comes back with the map.
                f.Window->setWindowState(f.Window->windowState() & ~Qt::WindowMinimized);
                ShowWithoutActivating(*f.Window);
                shown = true;
            }
        // The map, shown before them, stays the window in front also where the window
        // system activates every window it shows. Elsewhere the window manager activates
        // the map as it maps it; a request of ours would wait for the map to be mapped
        // and could take the activation from a window the user chose meanwhile.
        if (shown && VirtualWindowSystem())
            map_.activateWindow();
    }

    struct Follower {
        QPointer<QWidget> Window;
        bool Waiting = false;
    };
    static constexpr const char* Name = "AboveMapWindows";
    TMapFrm& map_;
    std::vector<Follower> followers_;
};

} // namespace

void ShowAboveMap(QWidget& Window)
{
    if (MapFrm == nullptr) {
        Window.show();
        return;
    }
    MapFollowers::Of(*MapFrm).Show(Window);
}

} // namespace torva
