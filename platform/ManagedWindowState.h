#pragma once
// What the window manager has done with a top-level window beyond the states Qt keeps:
// minimised, shaded to its title bar, or kept on a desktop other than the current one;
// which of two windows it stacks above the other; and a window's frame. Read from the
// window manager's properties where Qt runs on X; elsewhere only Qt's minimised state
// is known.
#include <QRect>

#include <optional>

class QWidget;

namespace torva {

struct tManagedWindowState {
    bool Minimised = false;
    bool Shaded = false;
    bool OnOtherDesktop = false;
    // Full screen, or maximised either way, as the window manager has it now: it sets
    // the state before it gives the window the state's geometry, which may reach the
    // program before the state does.
    bool FullScreen = false;
    bool Maximised = false;

    // Put away by the user: not shown on the current desktop as it was shown.
    bool PutAway() const { return Minimised || Shaded || OnOtherDesktop; }
};

// The state of a shown top-level window; a hidden window has none of these states.
tManagedWindowState ManagedWindowState(const QWidget& Window);

// Upper lies above Lower in the window manager's stacking of the top-level windows it
// has mapped; nothing when it does not say: no window manager's list, or a window it
// has not mapped (yet: a window shown again is on the screen only once it has).
std::optional<bool> StackedAbove(const QWidget& Upper, const QWidget& Lower);

// The frame (outer edge) of a shown top-level window once the window system has
// framed it: its client area with the borders the window manager gives
// (_NET_FRAME_EXTENTS, read from the X server, which may have set new borders that Qt
// has not learned yet), or with none where no window manager runs on the X server;
// elsewhere Qt's frame once it differs from the client area, and the client area on a
// virtual window system. nullopt while the window manager has not framed the window
// (yet, or again), and on X while Qt's client area is not yet the X server's (a move or
// a change of state under way, whose borders may already be the server's).
std::optional<QRect> ShownFrame(const QWidget& Window);

} // namespace torva
