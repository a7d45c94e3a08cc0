/*
 * Keeps a running length beside the vertices of the base line class. Adding or removing a vertex
 * changes Total by one segment, while drawing the rubber segment only derives Current from it and
 * rewrites the map caption. Vertices count from 1, so Count is also the last one's index.
 */
#include "mapview/uDistance.h"

#include "core/uDebug.h"
#include "core/uGreatCircle.h"
#include "core/uLanguage.h"
#include "mapview/frmMap.h"
#include "platform/NumberText.h"
#include "platform/StringConv.h"

namespace torva {

tDistanceObj* DistanceLine = nullptr;

namespace {

std::string Length(double value, int unitText)
{
    return FormatFixed(value, 10, 3) + " " + LoadStr(unitText);
}

} // namespace

std::string DistanceCaption(double Nm)
{
    return LoadStr(65213) + " = " + Length(Nm, 65214) + "  " + Length(NauticalToStatute(Nm), 65215) +
           "  " + Length(NauticalToKilometres(Nm), 65184);
}

tDistanceObj::tDistanceObj()
{
    Trace("tDistanceObj.Create");
}

tDistanceObj::~tDistanceObj() = default;

void tDistanceObj::AddPoint(double ALon, double ALat)
{
    const uint16_t before = Count;
    tScreenLineObj::AddPoint(ALon, ALat);
    // An ignored vertex (the line is full) adds no length.
    if (Count > before && Count > 1)
        Total += GreatCircleDistance(Lat[Count - 1], Lon[Count - 1], Lat[Count], Lon[Count]);
}

void tDistanceObj::DrawSegment(double ALon, double ALat)
{
    tScreenLineObj::DrawSegment(ALon, ALat);
    if (Count == 0)
        return;
    // Total stays as it is, so repeated mouse moves don't accumulate: 100 fixed plus 20 rubber
    // gives 120.
    Current = Total + GreatCircleDistance(Lat[Count], Lon[Count], ALat, ALon);
    if (MapFrm)
        MapFrm->setWindowTitle(ToQString(DistanceCaption(Current)));
}

void tDistanceObj::RemoveLast()
{
    // Must precede the base call, while Count still names the vertex to drop; a lone vertex has no
    // segment.
    if (Count > 1)
        Total -= GreatCircleDistance(Lat[Count - 1], Lon[Count - 1], Lat[Count], Lon[Count]);
    tScreenLineObj::RemoveLast();
}

} // namespace torva
