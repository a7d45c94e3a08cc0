#pragma once
// The main window's side of the profile window: its links to the map window and
// the redraw, installed at start-up.
class QWidget;

namespace torva {

// Fills the map window's CloseProfileWindow link, the redraw's profile entries and
// the map tools' profile-window hooks; new profile windows belong to `Owner`.
void StartProfileWindow(QWidget* Owner);

// An open profile window, hidden, filled with the chart's background, its axes and
// the profile up to the line's last vertex drawn again, shown again; the map takes
// the profile cursor (a tool ending had reset it).
void RepaintProfileWindow();
// The profile of an open profile window drawn again up to the line's last vertex
// (its vertex labels take the cursor-position format); the map takes the profile
// cursor.
void RelabelProfileWindow();
// Hides an open profile window.
void HideProfileWindow();

} // namespace torva
