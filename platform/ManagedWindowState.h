#pragma once
// What the window manager has done with a top-level window beyond the states Qt keeps:
// minimised, shaded to its title bar, or kept on a desktop other than the current one;
// and which of two windows it stacks above the other. Read from the window manager's
// properties where Qt runs on X; elsewhere only Qt's minimised state is known.
#include <optional>

class QWidget;

namespace torva {

struct tManagedWindowState {
    bool Minimised = false;
    bool Shaded = false;
    bool OnOtherDesktop = false;

    // Put away by the user: not shown on the current desktop as it was shown.
    bool PutAway() const { return Minimised || Shaded || OnOtherDesktop; }
};

// The state of a shown top-level window; a hidden window has none of these states.
tManagedWindowState ManagedWindowState(const QWidget& Window);

// Upper lies above Lower in the window manager's stacking of the top-level windows it
// has mapped; nothing when it does not say: no window manager's list, or a window it
// has not mapped (yet: a window shown again is on the screen only once it has).
std::optional<bool> StackedAbove(const QWidget& Upper, const QWidget& Lower);

} // namespace torva
