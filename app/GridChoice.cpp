/*
 * Lends the requested name to RegObj, when there is one, just while OpenGlobalGrid runs, since
 * that call takes no file name.
 */
#include "app/GridChoice.h"

#include "core/uRegistry.h"

namespace torva {

std::unique_ptr<tVGridObj> OpenGridFile(const std::string& File)
{
    tVGridObj* grid = nullptr;
    if (RegObj == nullptr) {
        OpenGlobalGrid(grid);
        return std::unique_ptr<tVGridObj>(grid);
    }
    // The opening reads the stored name.
    const std::string stored = RegObj->GriddedFile;
    RegObj->GriddedFile = File;
    try {
        OpenGlobalGrid(grid);
    } catch (...) {
        // Without this, a failed opening would leave File as the stored choice.
        RegObj->GriddedFile = stored;
        throw;
    }
    RegObj->GriddedFile = stored;
    return std::unique_ptr<tVGridObj>(grid);
}

} // namespace torva
