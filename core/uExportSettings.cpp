/*
 * Supplies the vector output name, building a default when it is empty and storing it so later
 * calls return the same.
 */
#include "core/uExportSettings.h"

#include "core/uFileUtils.h"
#include "platform/Paths.h"

namespace torva {

tExport* ExportObj = nullptr;

const std::string& tExport::GetFileName()
{
    if (VectorFileName.empty()) {
        std::string documents;
        GetSpecialFolderPath(CSIDL_PERSONAL, documents);
        VectorFileName = NativePath(documents + "\\Default");
    }
    return VectorFileName;
}

} // namespace torva
