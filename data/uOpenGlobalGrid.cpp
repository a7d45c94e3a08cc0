#include <filesystem>

#include "core/uRegistry.h"
#include "data/uNetCDFObj.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RunError.h"

namespace torva {

void OpenGlobalGrid(tVGridObj*& Grid)
{
    if (Grid)
        return;
    const std::string name = RegObj ? RegObj->GriddedFile : std::string("TORVA_08.nc");
    const std::filesystem::path path = std::filesystem::path(ProgramDirectory()) / "Grid" / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ShowOncePerAction("The Gridded data file (" + name + ") does not exist");
        return;
    }
    // A file that cannot serve as a grid is reported and left closed: the callers
    // see no grid, as for a missing file. A command that tries again (the chart
    // dialog's OK, then the new map) says so once.
    try {
        Grid = new tNetCDFObj(path.string());
    } catch (const EnetCDFError& e) {
        ShowOncePerAction(e.what());
        return;
    } catch (const ERunError& e) {
        ShowOncePerAction(e.what());
        return;
    }
    Grid->MaxDepthView = 0;
    Grid->MaxHeightView = 0;
}

} // namespace torva
