/*
 * Keeps a history of map areas as a stack, in a linked list where each node owns the next and
 * points back to the previous one. Base is the first area and Current the last; getters and
 * setters work on Current. Every later push is limited to Base, not to the area just before it.
 * East may be stored below West for an area across 180°, and GetEast unrolls it so that
 * comparisons and spans can use plain numbers.
 */
#include "core/uArea.h"

#include <cmath>

#include "core/uDebug.h"

namespace torva {

bool (*PolarAreaTest)() = nullptr;

// ---- tAreaListObj ----

tAreaListObj::tAreaListObj()
{
    Trace("tAreaListObj.Create");
}

tAreaListObj::~tAreaListObj()
{
    Trace("tAreaListObj.Destroy");
    // Unlink iteratively so a long history never recurses deeply.
    while (Next)
        Next = std::move(Next->Next);
}

// West 170 with East -170 reads as 190. Equal bounds mean the full circle when the area has
// height, so West and East both 10 read as 370; without height they are a single point and stay as
// stored.
double tAreaListObj::GetEast() const
{
    if (East < West || (East == West && South != North))
        return East + 360.0;
    return East;
}

double tAreaListObj::LonSpan() const
{
    // Going through GetEast gives 360 for the full circle, where a plain difference would give 0.
    if (East >= West)
        return GetEast() - West;
    return East - West + 360.0;
}

// ---- tAreaDefObj ----

namespace {
// What the getters read while the stack is empty. Built before the trace switch can
// be turned on, so it shows nothing.
const tAreaListObj EmptyNode;
const tAreaListObj& EmptyArea()
{
    return EmptyNode;
}
} // namespace

tAreaDefObj::tAreaDefObj(double West, double South, double East, double North)
{
    Trace("tAreaDefObj.Create");
    Push(West, South, East, North);
}

tAreaDefObj::tAreaDefObj(uint8_t Kind, double West, double South, double East, double North)
{
    Trace("tAreaDefObj.Create");
    Push(Kind, West, South, East, North);
}

tAreaDefObj::~tAreaDefObj()
{
    Trace("tAreaDefObj.Destroy");
    Clear();
}

void tAreaDefObj::Push(double West, double South, double East, double North)
{
    Push(uint8_t{0}, West, South, East, North);
}

void tAreaDefObj::Push(uint8_t Kind, double West, double South, double East, double North)
{
    // The hook is asked at every push; while it is null, areas are clipped as cylindrical.
    const bool polar = PolarAreaTest != nullptr && PolarAreaTest();
    Push(West, South, East, North, polar ? tAreaClip::Polar : tAreaClip::Cylindrical, Kind);
}

void tAreaDefObj::Push(double West, double South, double East, double North, tAreaClip Clip,
                       uint8_t Kind)
{
    auto node = std::make_unique<tAreaListObj>();
    node->Kind = Kind;
    // The first area is taken unchecked and becomes the limit for the later ones.
    if (!Base) {
        node->West = West;
        node->South = South;
        node->East = East;
        node->North = North;
        Base = std::move(node);
        Current = Base.get();
        return;
    }

    const tAreaListObj& b = *Base;
    const double be = b.GetEast();
    const bool crosses = be > 180.0;
    // A longitude is inside the base as given, or (base across 180°) with 360 added.
    auto inside = [&](double lon) { return b.West <= lon && lon <= be; };
    // With a base from 170 to 190, longitude -175 is inside because it becomes 185. The bound is
    // still stored as -175.
    auto insideEast = [&](double lon) { return crosses && lon < b.West && inside(lon + 360.0); };

    bool westWrapped = false;
    if (inside(West))
        node->West = West;
    else if (insideEast(West)) {
        node->West = West;
        westWrapped = true;
    } else
        node->West = b.West;

    if (inside(East) || insideEast(East))
        node->East = East;
    else
        // With the west taken east of 180°, the base's east bound is stored back in range.
        node->East = westWrapped ? be - 360.0 : be;

    // Polar areas keep their latitudes as given; their longitudes have already been limited like
    // the others.
    const bool polar = Clip == tAreaClip::Polar;
    node->South = (polar || (b.South <= South && South <= b.North)) ? South : b.South;
    node->North = (polar || (b.South <= North && North <= b.North)) ? North : b.North;

    tAreaListObj* last = Base.get();
    while (last->Next)
        last = last->Next.get();
    node->Prev = last;
    last->Next = std::move(node);
    Current = last->Next.get();
}

bool tAreaDefObj::HasPrevious() const
{
    return Current != nullptr && Current->Prev != nullptr;
}

void tAreaDefObj::Previous()
{
    if (!HasPrevious())
        return;
    // Current steps back first, because the reset deletes the node it pointed to. References to
    // the dropped area end here, and the first area is never removed this way.
    Current = Current->Prev;
    Current->Next.reset();
}

void tAreaDefObj::Clear()
{
    // Deleting Base deletes the whole chain, so Current is cleared first.
    Current = nullptr;
    Base.reset();
}

const tAreaListObj& tAreaDefObj::Cur() const
{
    return Current ? *Current : EmptyArea();
}

tAreaListObj& tAreaDefObj::Cur()
{
    if (!Current)
        Push(0, 0, 0, 0); // setters on an empty stack start a zero base area
    return *Current;
}

const tAreaListObj& tAreaDefObj::BaseNode() const
{
    return Base ? *Base : EmptyArea();
}

double tAreaDefObj::GetSouth() const { return Cur().GetSouth(); }
double tAreaDefObj::GetWest() const { return Cur().GetWest(); }
double tAreaDefObj::GetNorth() const { return Cur().GetNorth(); }
double tAreaDefObj::GetEast() const { return Cur().GetEast(); }
double tAreaDefObj::LatSpan() const { return Cur().LatSpan(); }
double tAreaDefObj::LonSpan() const { return Cur().LonSpan(); }

void tAreaDefObj::SetSouth(double Value) { Cur().SetSouth(Value); }
void tAreaDefObj::SetNorth(double Value) { Cur().SetNorth(Value); }

// Shifts by one turn at most: -190 becomes 170. The new bound is not limited to Base, as Push
// would do.
void tAreaDefObj::SetWest(double Value)
{
    Cur().SetWest(Value < -180.0 ? Value + 360.0 : Value);
}

// 190 is stored as -170, which GetEast turns back into 190 when West lies east of it.
void tAreaDefObj::SetEast(double Value)
{
    Cur().SetEast(Value > 180.0 ? Value - 360.0 : Value);
}

double tAreaDefObj::BaseNorth() const { return BaseNode().GetNorth(); }
double tAreaDefObj::BaseSouth() const { return BaseNode().GetSouth(); }
double tAreaDefObj::BaseEast() const { return BaseNode().GetEast(); }
double tAreaDefObj::BaseWest() const { return BaseNode().GetWest(); }

// Lon is compared with the unrolled east bound, so in an area from 170 to 190 the caller passes
// 185 for -175; PlotLongitude makes that shift.
bool tAreaDefObj::Contains(double Lat, double Lon) const
{
    const tAreaListObj& a = Cur();
    return a.GetWest() <= Lon && Lon <= a.GetEast() && a.GetSouth() <= Lat && Lat <= a.GetNorth();
}

bool tAreaDefObj::SameArea(double North, double South, double West, double East) const
{
    constexpr double tolerance = 0.00001;
    const tAreaListObj& a = Cur();
    auto near = [](double x, double y) { return std::abs(x - y) < tolerance; };
    // East is compared unrolled too: an area across 180° matches 190, not -170.
    return near(North, a.GetNorth()) && near(South, a.GetSouth()) && near(West, a.GetWest()) &&
           near(East, a.GetEast());
}

bool tAreaDefObj::IsEmpty() const
{
    const tAreaListObj& a = Cur();
    return a.GetWest() == 0 && a.GetEast() == 0 && a.GetSouth() == 0 && a.GetNorth() == 0;
}

// Corrects a single turn, 190 to -170; both -180 and 180 stay as they are.
double NormaliseLon(long double Lon)
{
    if (Lon < -180.0L)
        return static_cast<double>(Lon + 360.0L);
    if (Lon > 180.0L)
        return static_cast<double>(Lon - 360.0L);
    return static_cast<double>(Lon);
}

double PlotLongitude(const tAreaDefObj& Area, double Lon)
{
    const double east = Area.GetEast();
    // For an area from 170 to 190, -175 becomes 185. The second test serves a full circle starting
    // east of 0: from 10 to 370, longitude 5 becomes 365.
    if ((east > 180 && Lon < 0) || (east > 360 && Lon < Area.GetWest()))
        return Lon + 360;
    return Lon;
}

} // namespace torva
