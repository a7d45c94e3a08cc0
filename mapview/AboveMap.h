#pragma once
// Windows that stay above the map window: the key, the profile window and the
// magnifier. A window manager keeps a window above the one it is transient for, but it
// links the two only if the map is on the screen when the window is mapped, and it
// forgets the link when the map leaves the screen (a redraw hides the map). So these
// windows follow the map: hidden with it, and shown again right after it, leaving the
// activation to the map; while the map is minimised they wait for its restore.
class QWidget;

namespace torva {

// Shows `Window` above the map window: at once, or right after the map when a redraw
// has hidden the map. Without a map window it just shows.
void ShowAboveMap(QWidget& Window);

} // namespace torva
