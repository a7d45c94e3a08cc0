#pragma once
// What the DXF and shapefile writers share when they convert a segment file.
#include <cstdint>
#include <string>
#include <vector>

namespace torva {

class tTextReader;

// Reads the next segment of In. A segment of more points than the array space shows
// the array-space message, closes In and ends the program.
void ReadSegmentForConversion(tTextReader& In, int32_t& Code, std::vector<double>& Lat, std::vector<double>& Lon);

// After a conversion: lets the user interface catch up, then deletes the segment
// file; a failure shows its name followed by " failed to delete".
void DeleteConvertedSegmentFile(const std::string& Name);

} // namespace torva
