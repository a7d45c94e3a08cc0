#include "platform/WindowHold.h"

#include <unordered_map>

#include "platform/TorvaApplication.h"

namespace torva {
namespace {

// The windows held (or worked on) now, how often, and whether a free (or a close)
// waits for the last hold; a window leaves its table with its last hold.
struct tHeld {
    int Count = 0;
    bool Waiting = false;
};
using tHeldWindows = std::unordered_map<const QObject*, tHeld>;

tHeldWindows& Held()
{
    static tHeldWindows held;
    return held;
}

tHeldWindows& Worked()
{
    static tHeldWindows worked;
    return worked;
}

// The window, then the windows that own it (whose deletion deletes it); each taken once
// more in Table.
std::vector<std::pair<const QObject*, QPointer<QObject>>> Take(tHeldWindows& Table, QObject& Window)
{
    std::vector<std::pair<const QObject*, QPointer<QObject>>> windows;
    for (QObject* window = &Window; window != nullptr;) {
        windows.emplace_back(window, window);
        ++Table[window].Count;
        const auto* widget = qobject_cast<const QWidget*>(window);
        window = widget != nullptr && widget->parentWidget() != nullptr ? widget->parentWidget()->window() : nullptr;
    }
    return windows;
}

// One hold less on Window: true when that was its last and something waits for it.
// The entry goes with the last hold also when the window was deleted directly.
bool Release(tHeldWindows& Table, const QObject* Window)
{
    const auto it = Table.find(Window);
    if (it == Table.end() || --it->second.Count > 0)
        return false;
    const bool waiting = it->second.Waiting;
    Table.erase(it);
    return waiting;
}

// Notes that something waits for the window's last hold: false when it is not held.
bool Wait(tHeldWindows& Table, const QObject* Window)
{
    const auto it = Table.find(Window);
    if (it == Table.end())
        return false;
    it->second.Waiting = true;
    return true;
}

} // namespace

TWindowHold::TWindowHold(QObject& Window) : windows_(Take(Held(), Window)) {}

TWindowHold::~TWindowHold()
{
    for (const auto& [key, window] : windows_)
        if (Release(Held(), key) && window)
            window->deleteLater();
}

void FreeWindowLater(QObject& Window)
{
    if (!Wait(Held(), &Window))
        Window.deleteLater();
}

bool WindowHeld(const QObject& Window)
{
    return Held().contains(&Window);
}

TWindowWork::TWindowWork(QWidget& Window) : hold_(Window), windows_(Take(Worked(), Window)) {}

TWindowWork::~TWindowWork()
{
    // Queued before the hold ends, so that a window freed then takes its close along.
    for (const auto& [key, window] : windows_)
        if (auto* widget = qobject_cast<QWidget*>(window.data()); Release(Worked(), key) && widget != nullptr)
            QMetaObject::invokeMethod(
                widget, Reported([widget = QPointer<QWidget>(widget)] {
                    if (widget)
                        widget->close();
                }),
                Qt::QueuedConnection);
}

bool CloseHeldForWork(const QWidget& Window)
{
    return Wait(Worked(), &Window);
}

} // namespace torva
