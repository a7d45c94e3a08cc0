#pragma once
// Clipping of one vector tile into segments of the ASCII segment format.
#include <cstdint>
#include <vector>

#include "export/uClip.h"

namespace torva {

class tPlotVectorFile;
class tTextWriter;

// The code a segment of a group is written with: the group's code, or, with ice
// features grouped (SeparateIceCodes clear), the ice group 1 or 2 of codes
// 22000..22220.
int32_t SegmentCode(int32_t GroupCode, bool SeparateIceCodes);

// Writes one segment: its header, then every point with LonShift (the area's
// AreaLongitudeShift) added to its longitude.
void WriteSegment(tTextWriter& Out, int32_t Code, const tSegmentPoints& Points, double LonShift);

// The export's pass over the tile open in Reader (longitude shift and special switch
// set): every group that the chart selects (SelectStyle with the depth-code entries
// 0..Count when AllCodes, else 0..DepthCount, and WithCoastline), not only drawn as an
// unselected contour, is cut to the current area of CurrentChart and its pieces are
// written to ExportTextFiles: entry 0, or with Ordered the file of the group's code.
// A run longer than the array space shows the message and returns false: the export
// stops.
bool ExportFile(tPlotVectorFile& Reader, bool Ordered, bool AllCodes, bool WithCoastline);

} // namespace torva
