#pragma once
// The main window's side of the profile window: its links to the map window and
// the redraw, installed at start-up.
namespace torva {

// Fills the map window's CloseProfileWindow link and the redraw's profile entries.
void StartProfileWindow();

} // namespace torva
