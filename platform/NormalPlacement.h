#pragma once
// A top-level window's normal placement: where it lies while it is neither minimised,
// maximised nor full screen, and where it goes back to from those states. A window
// manager changes the frame with the state (a full-screen window has none, a
// maximised one may lose its borders), so the normal frame of a window in another
// state is the one last seen in the normal state.
#include <QRect>

#include <functional>

class QWidget;

namespace torva {

// A window's frame (its outer edge) and client area on the screen.
struct tWindowGeometry {
    QRect Frame;
    QRect Client;
};

// Follows the window from now on: its geometry is noted whenever it changes in the
// normal state.
void FollowNormalPlacement(QWidget& Window);

// The window is neither minimised, maximised (by the window system, or in its own
// place: MaximiseInPlace) nor full screen. A followed window as large as its screen's
// work area counts as on its way into or out of such a state: a window manager may
// resize a window before it sets the new state or after it has taken it away.
bool InNormalState(const QWidget& Window);

// The window's normal geometry: its geometry in the normal state; otherwise the one
// last noted in it (a followed window), else Qt's restored geometry in today's frame.
tWindowGeometry NormalGeometry(const QWidget& Window);

// A window that the window manager maximises leaves that state at once and its frame
// goes to Place() (the client within the window's size limits). Maximised again (a
// second double-click on its title bar), it goes back to its normal geometry. Follows
// the window, which is placed by its frame (QWidget::move) before it is first shown.
void MaximiseInPlace(QWidget& Window, std::function<QRect()> Place);

} // namespace torva
