#pragma once
// The array space: the largest number of points of one line that the vector export
// clips and that the DXF and shapefile conversions hold. The main window sets it
// from the command line ("/A") at start-up.
#include <cstdint>
#include <string>

namespace torva {

extern int32_t ExportArraySpace;  // default 20000

// "Insufficient Array Space; try increasing this with ... 20000", with the final
// full stop (the writers' copy) or without it (the clipping's).
std::string InsufficientArraySpaceText(bool FullStop);

} // namespace torva
