/*
 * Keeps the export's text writers in one shared array: a lookup by index gives an open writer or
 * null, and a reset drops them all.
 */
#include "export/uExportTextFiles.h"

namespace torva {

std::array<tExportTextFile, ExportTextFileCount> ExportTextFiles;

tTextWriter* ExportTextWriter(int Index)
{
    if (Index < 0 || Index >= ExportTextFileCount) return nullptr;
    tTextWriter* writer = ExportTextFiles[static_cast<size_t>(Index)].Writer.get();
    // A committed writer also counts as not open, because Commit gives up its file.
    return writer != nullptr && writer->IsOpen() ? writer : nullptr;
}

void ResetExportTextFiles()
{
    for (tExportTextFile& file : ExportTextFiles) {
        file.Writer.reset();
        file.Name.clear();
    }
}

} // namespace torva
