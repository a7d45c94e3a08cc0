#include "platform/WindowHold.h"

#include <unordered_map>

#include "platform/TorvaApplication.h"

namespace torva {
namespace {

struct tHolds {
    int Count = 0;
    bool FreeWhenReleased = false;
};

// The windows held now; a window leaves the table with its last hold.
std::unordered_map<const QObject*, tHolds>& Held()
{
    static std::unordered_map<const QObject*, tHolds> held;
    return held;
}

struct tWork {
    int Count = 0;
    bool CloseAsked = false;
};

// The windows worked on now; a window leaves the table with its last work.
std::unordered_map<const QObject*, tWork>& Worked()
{
    static std::unordered_map<const QObject*, tWork> worked;
    return worked;
}

// The window that owns Window (whose deletion deletes it), or nil.
QWidget* Owner(const QObject& Window)
{
    const auto* widget = qobject_cast<const QWidget*>(&Window);
    return widget != nullptr && widget->parentWidget() != nullptr ? widget->parentWidget()->window() : nullptr;
}

} // namespace

TWindowHold::TWindowHold(QObject& Window)
{
    for (QObject* window = &Window; window != nullptr; window = Owner(*window)) {
        windows_.emplace_back(window, window);
        ++Held()[window].Count;
    }
}

TWindowHold::~TWindowHold()
{
    // An entry goes with the last hold also when the window was deleted directly.
    for (const auto& [key, window] : windows_) {
        const auto it = Held().find(key);
        if (it == Held().end() || --it->second.Count > 0)
            continue;
        const bool free = it->second.FreeWhenReleased;
        Held().erase(it);
        if (free && window)
            window->deleteLater();
    }
}

void FreeWindowLater(QObject& Window)
{
    const auto it = Held().find(&Window);
    if (it != Held().end())
        it->second.FreeWhenReleased = true;
    else
        Window.deleteLater();
}

bool WindowHeld(const QObject& Window)
{
    return Held().contains(&Window);
}

TWindowWork::TWindowWork(QWidget& Window) : hold_(Window)
{
    for (QWidget* window = &Window; window != nullptr; window = Owner(*window)) {
        windows_.emplace_back(window, window);
        ++Worked()[window].Count;
    }
}

TWindowWork::~TWindowWork()
{
    for (const auto& [key, window] : windows_) {
        const auto it = Worked().find(key);
        if (it == Worked().end() || --it->second.Count > 0)
            continue;
        const bool close = it->second.CloseAsked;
        Worked().erase(it);
        // Queued before the hold ends, so that a window freed then takes its close along.
        if (close && window)
            QMetaObject::invokeMethod(
                window, Reported([window = window] {
                    if (window)
                        window->close();
                }),
                Qt::QueuedConnection);
    }
}

bool CloseHeldForWork(const QWidget& Window)
{
    const auto it = Worked().find(&Window);
    if (it == Worked().end())
        return false;
    it->second.CloseAsked = true;
    return true;
}

} // namespace torva
