#pragma once
// The program's own pictures: the globe of the window icon with the sixteen turning
// frames the about box cycles through, and the three animated cursor series of the
// about box.
#include <QCursor>
#include <QIcon>

namespace torva {

inline constexpr int AtlasIconFrames = 16;

// The globe turned by `Frame` sixteenths of a turn (frame 0 is the window icon).
QIcon AtlasIcon(int Frame = 0);

// The about box's cursors by their slot: 21..31 a turning arrow, 32..39 a pulsing
// ring, 41..79 a circling dot.
QCursor AboutCursor(int Slot);

} // namespace torva
