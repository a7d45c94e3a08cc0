/*
 * Holds the one pointer through which other code finds the map window.
 */
#include "core/uMapWindow.h"

namespace torva {

namespace {
IMapWindow* installed = nullptr;
}

IMapWindow* MapWindow() { return installed; }

void InstallMapWindow(IMapWindow* window) { installed = window; }

} // namespace torva
