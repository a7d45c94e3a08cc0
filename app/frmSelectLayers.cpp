/*
 * Holds the dialog's single set of hooks, created on first use, and returns no sheets while the
 * sheet hook is empty.
 */
#include "app/frmSelectLayers.h"

namespace torva {

TSelectLayerHooks& SelectLayerHooks()
{
    static TSelectLayerHooks hooks;
    return hooks;
}

std::vector<TSelectSheet> SelectSheets()
{
    const auto& hooks = SelectLayerHooks();
    return hooks.Sheets ? hooks.Sheets() : std::vector<TSelectSheet>{};
}

} // namespace torva
