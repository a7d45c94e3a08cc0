/*
 * Keeps the drag setting in a process-wide variable that starts as true, and recognises two Qt
 * platforms by name.
 */
#include "platform/SystemSettings.h"

#include <QGuiApplication>

namespace torva {

namespace {
bool dragFullWindows = true;
}

bool DragFullWindowsSetting()
{
    return dragFullWindows;
}

void SetDragFullWindowsSetting(bool On)
{
    dragFullWindows = On;
}

bool VirtualWindowSystem()
{
    const QString platform = QGuiApplication::platformName();
    return platform == "offscreen" || platform == "minimal";
}

} // namespace torva
