#pragma once
// Settings of the windowing system that windows read and switch for a while.

namespace torva {

// Full-window dragging: windows show their contents while moved or sized. Kept in
// memory here; a Windows build reads and writes the system's own setting.
bool DragFullWindowsSetting();
void SetDragFullWindowsSetting(bool On);

// The windowing system activates every window it shows, also one shown with
// Qt::WA_ShowWithoutActivating: Qt's offscreen and minimal platforms do; a window
// manager decides for itself, and a bare X server activates nothing.
bool ShowingActivatesWindows();

} // namespace torva
