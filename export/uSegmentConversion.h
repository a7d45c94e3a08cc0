#pragma once
// What the DXF and shapefile writers share when they convert a segment file.
#include <cstdint>
#include <string>
#include <vector>

namespace torva {

class tTextReader;

// The box around the points of the shapes written; empty before the first point.
class tBoundingBox {
public:
    void Add(double Lat, double Lon);
    void Add(const std::vector<double>& Lat, const std::vector<double>& Lon);
    bool Empty() const { return empty_; }
    double West() const { return west_; }
    double South() const { return south_; }
    double East() const { return east_; }
    double North() const { return north_; }

private:
    bool empty_ = true;
    double west_ = 0, south_ = 0, east_ = 0, north_ = 0;
};

// The box of a header: that of the shapes written, or, with no shapes, the chart's
// current area (east + 360 across the 180th meridian) in the longitudes its shapes
// would have been given.
tBoundingBox HeaderBox(const tBoundingBox& Shapes);

// Reads the next segment of In, of any number of points.
void ReadSegmentForConversion(tTextReader& In, int32_t& Code, std::vector<double>& Lat, std::vector<double>& Lon);

// Whether the vector pass wrote no segment into Name (the file missing or empty).
bool SegmentFileEmpty(const std::string& Name);

// "The chart area holds no vector data; <Output> is empty".
std::string EmptyExportText(const std::string& Output);

// After a conversion: lets the user interface catch up, then deletes the segment
// file; a failure shows its name followed by " failed to delete".
void DeleteConvertedSegmentFile(const std::string& Name);

} // namespace torva
