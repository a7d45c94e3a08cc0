#pragma once
// The map's area with its zoom history: a chain of rectangles whose first node is the
// base area; every later push is clipped to the base and becomes the current area.
#include <cstdint>
#include <memory>

namespace torva {

// One rectangle in degrees. West and East are stored as given; a rectangle with
// East < West crosses the 180th meridian and its east bound reads as East + 360.
class tAreaListObj {
public:
    tAreaListObj();
    virtual ~tAreaListObj();
    tAreaListObj(const tAreaListObj&) = delete;
    tAreaListObj& operator=(const tAreaListObj&) = delete;

    std::unique_ptr<tAreaListObj> Next; // the later (zoomed-in) node, owned
    tAreaListObj* Prev = nullptr;       // the earlier node
    double South = 0;
    double West = 0;
    double North = 0;
    double East = 0;
    uint8_t Kind = 0; // the caller's kind byte, kept with the rectangle

    void SetSouth(double Value) { South = Value; }
    void SetWest(double Value) { West = Value; }
    void SetNorth(double Value) { North = Value; }
    void SetEast(double Value) { East = Value; }
    double GetSouth() const { return South; }
    double GetWest() const { return West; }
    double GetNorth() const { return North; }
    double GetEast() const;
    double LatSpan() const { return North - South; }
    double LonSpan() const;
};

// How Push clips south and north: a polar map keeps them as given.
enum class tAreaClip { Cylindrical, Polar };

// Set by the chart module: true while the current chart uses the polar projection.
// Push without an explicit clip mode asks it; unset means cylindrical.
extern bool (*PolarAreaTest)();

class tAreaDefObj {
public:
    tAreaDefObj(double West, double South, double East, double North);
    tAreaDefObj(uint8_t Kind, double West, double South, double East, double North);
    virtual ~tAreaDefObj();
    tAreaDefObj(const tAreaDefObj&) = delete;
    tAreaDefObj& operator=(const tAreaDefObj&) = delete;

    tAreaListObj* Current = nullptr; // the last node of the chain
    std::unique_ptr<tAreaListObj> Base;

    void Push(double West, double South, double East, double North);
    void Push(uint8_t Kind, double West, double South, double East, double North);
    void Push(double West, double South, double East, double North, tAreaClip Clip,
              uint8_t Kind = 0);
    bool HasPrevious() const;
    void Previous();
    void Clear(); // frees the whole chain

    double GetSouth() const;
    double GetWest() const;
    double GetNorth() const;
    double GetEast() const;
    double LatSpan() const;
    double LonSpan() const;
    void SetSouth(double Value);
    void SetWest(double Value);
    void SetNorth(double Value);
    void SetEast(double Value);

    double BaseNorth() const;
    double BaseSouth() const;
    double BaseEast() const;
    double BaseWest() const;

    bool Contains(double Lat, double Lon) const;
    bool SameArea(double North, double South, double West, double East) const;
    bool IsEmpty() const;

private:
    const tAreaListObj& Cur() const;
    tAreaListObj& Cur();
    const tAreaListObj& BaseNode() const;
};

// One step back into -180..180: below -180 adds 360, above 180 subtracts 360.
double NormaliseLon(long double Lon);

// The longitude a point of a data file is tested and drawn at: shifted by 360 onto the
// map when the area reaches across the 180th meridian (its east bound above 180).
double PlotLongitude(const tAreaDefObj& Area, double Lon);

} // namespace torva
