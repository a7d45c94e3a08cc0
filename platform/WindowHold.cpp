#include "platform/WindowHold.h"

#include <unordered_map>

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

} // namespace

TWindowHold::TWindowHold(QObject& Window) : key_(&Window), window_(&Window)
{
    ++Held()[key_].Count;
}

TWindowHold::~TWindowHold()
{
    // The entry goes with the last hold also when the window was deleted directly.
    const auto it = Held().find(key_);
    if (it == Held().end() || --it->second.Count > 0)
        return;
    const bool free = it->second.FreeWhenReleased;
    Held().erase(it);
    if (free && window_)
        window_->deleteLater();
}

void FreeWindowLater(QObject& Window)
{
    const auto it = Held().find(&Window);
    if (it != Held().end())
        it->second.FreeWhenReleased = true;
    else
        Window.deleteLater();
}

} // namespace torva
