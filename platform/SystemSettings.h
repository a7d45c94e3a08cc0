#pragma once
// Settings of the windowing system that windows read and switch for a while.

namespace torva {

// Full-window dragging: windows show their contents while moved or sized. Kept in
// memory here; a Windows build reads and writes the system's own setting.
bool DragFullWindowsSetting();
void SetDragFullWindowsSetting(bool On);

// Qt's offscreen or minimal platform, with no window system behind the windows: every
// window it shows is activated (also one shown with Qt::WA_ShowWithoutActivating), and
// no window is translucent. (A window manager decides activation for itself; a bare X
// server activates nothing.)
bool VirtualWindowSystem();

} // namespace torva
