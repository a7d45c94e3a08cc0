#pragma once
// The text files of a vector export: entry 0 is the output of an unordered export;
// in an ordered export entry k (0..Count of the depth-code table) is the temporary
// file of depth-code entry k and entry Count + s that of special set s (1..3).
#include <array>
#include <memory>
#include <string>

#include "export/uSegmentFormat.h"

namespace torva {

inline constexpr int ExportTextFileCount = 187;

struct tExportTextFile {
    std::string Name;
    std::unique_ptr<tTextWriter> Writer;  // open while the export writes the file
};

extern std::array<tExportTextFile, ExportTextFileCount> ExportTextFiles;

// Entry Index, or nullptr when the index is outside 0..186 or the file is not open.
tTextWriter* ExportTextWriter(int Index);
// Closes every entry without finishing it (an uncommitted file is removed) and
// forgets the names.
void ResetExportTextFiles();

} // namespace torva
