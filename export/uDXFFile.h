#pragma once
// The DXF writer: converts a segment file of the vector export into an ASCII DXF
// drawing (HEADER with the extent of the shapes written, the chart area when there are none, a LAYER table of the exported codes, and
// one POLYLINE per segment or one POINT per isolated sounding).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "export/uSegmentConversion.h"

namespace torva {

class tTextWriter;

class tDXFFile {
public:
    // The output name; ".dxf" is appended unless the extension already is ".dxf" in
    // any letter case.
    explicit tDXFFile(const std::string& FileName);
    virtual ~tDXFFile();
    tDXFFile(const tDXFFile&) = delete;
    tDXFFile& operator=(const tDXFFile&) = delete;

    std::string FileName;
    // Write rings (first point equal to the last) as closed polylines.
    bool Closed = false;

    // Writes the drawing from the segment file and deletes the segment file; no
    // segment file or an empty one gives a drawing without entities. The drawing
    // appears under its name only when complete.
    void Write(const std::string& SegmentFileName);

    // The layer-name and colour index of code Code in the last drawing: 0 when it
    // has no layer.
    uint8_t FindLayer(uint16_t Code) const;

private:
    void WriteHeader();
    void WriteLayer(uint16_t Code, uint16_t& Counter);
    void WritePosition(const char* Kind, double Lon, double Lat);
    void WritePoint(double Lon, double Lat);
    void WritePolylineStart(bool IsClosed);
    void WriteVertex(double Lon, double Lat);
    void WriteSeqEnd();
    void WriteEndOfFile();
    void WriteSegment(const std::vector<double>& Lat, const std::vector<double>& Lon);
    void Line(const std::string& Text);

    std::unique_ptr<tTextWriter> out_;
    std::vector<uint16_t> layers_;  // index + 1 is the layer's colour
    uint16_t code_ = 0;             // the current segment's code
    tBoundingBox box_;              // of the shapes of the drawing
};

extern tDXFFile* DXFFileObj;

} // namespace torva
