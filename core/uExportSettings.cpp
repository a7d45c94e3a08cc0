#include "core/uExportSettings.h"

namespace torva {

tExport* ExportObj = nullptr;

} // namespace torva
