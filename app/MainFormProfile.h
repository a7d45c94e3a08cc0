#pragma once
// The main window's side of the profile window: its links to the map window and
// the redraw, installed at start-up.
class QWidget;

namespace torva {

// Fills the map window's CloseProfileWindow link, the redraw's profile entries and
// the map tools' profile-window hooks; new profile windows belong to `Owner`.
void StartProfileWindow(QWidget* Owner);

} // namespace torva
