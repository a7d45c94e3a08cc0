#include "platform/SystemSettings.h"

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

} // namespace torva
