/*
 * Keeps the numbered cursors in one map for the whole process; HourGlass pushes onto Qt's stack of
 * override cursors and pops it again.
 */
#include "platform/Cursors.h"

#include <QGuiApplication>

#include <map>

namespace torva {

namespace {

std::map<int, QCursor>& Slots()
{
    static std::map<int, QCursor> table;
    return table;
}

} // namespace

QCursor ScreenCursor(int slot)
{
    // Tested before the table, so a cursor stored under crHourGlass is not returned.
    if (slot == crHourGlass)
        return QCursor(Qt::WaitCursor);
    const auto it = Slots().find(slot);
    return it == Slots().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void SetScreenCursor(int slot, const QCursor& cursor)
{
    Slots()[slot] = cursor;
}

HourGlass::HourGlass()
{
    QGuiApplication::setOverrideCursor(ScreenCursor(crHourGlass));
}

HourGlass::~HourGlass()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace torva
