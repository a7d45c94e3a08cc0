#pragma once
// The rubber-band polyline that the distance and profile tools click onto the map.
// Vertices are kept as positions, so the line survives a redraw of the same area;
// segments are drawn straight onto the map image with a not-XOR pen, so drawing a
// segment a second time erases it.
#include <array>
#include <cstdint>

namespace torva {

class TCanvas;

class tScreenLineObj {
public:
    static constexpr uint16_t MaxPoints = 512;

    // Gives the map image's canvas the line pen (not-XOR, black, solid).
    tScreenLineObj();
    // Erases the fixed segments from the map image, last first; the pen mode
    // returns to copy.
    virtual ~tScreenLineObj();
    tScreenLineObj(const tScreenLineObj&) = delete;
    tScreenLineObj& operator=(const tScreenLineObj&) = delete;

    // Appends a vertex; a vertex beyond MaxPoints is ignored.
    virtual void AddPoint(double Lon, double Lat);
    // Draws the segment from the last vertex to the position (not-XOR).
    virtual void DrawSegment(double Lon, double Lat);
    // Drops the last vertex (nothing is erased).
    virtual void RemoveLast();
    // Draws the polyline again and, unless finished, the rubber segment from the
    // last vertex to the map window's MousePoint (also after the first vertex).
    void Redraw();

    // Vertex i (1..Count); an index outside raises the range error.
    double LonAt(int32_t i) const;
    double LatAt(int32_t i) const;

    // Vertices 1..MaxPoints (element 0 unused).
    std::array<double, MaxPoints + 1> Lon{};
    std::array<double, MaxPoints + 1> Lat{};
    uint16_t Count = 0;
    uint8_t Finished = 0;

    // Length of the segment from vertex i to vertex i + 1 in screen pixels, rounded.
    int32_t SegmentPixels(int32_t i) const;

protected:
    // The map image's canvas, or nullptr without a map window.
    static TCanvas* LineCanvas();
    // Draws one segment between two positions with the line pen.
    static void DrawLine(double Lon1, double Lat1, double Lon2, double Lat2);

private:
    static void CheckIndex(int32_t i, int32_t count);
};

} // namespace torva
