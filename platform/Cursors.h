#pragma once
// The screen's cursor slots: numbered cursors that windows set by number, as the
// program's own cursors are loaded into slots of their own.
#include <QCursor>

namespace torva {

constexpr int crDefault = 0;
constexpr int crHourGlass = -11;

// The cursor of slot `slot`: the default arrow for 0 and for an empty slot, the
// wait cursor for crHourGlass.
QCursor ScreenCursor(int slot);
void SetScreenCursor(int slot, const QCursor& cursor);

// The hourglass over the whole application while the object lives; nested ones
// restore in turn, the last one the default cursor.
class HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

} // namespace torva
