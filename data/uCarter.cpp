/*
 * Turns a map position into a correction area and converts the entered depth with that area's
 * nodes. LoadTables fills Idx and Cor and zeroes a table that fails its soundness check.
 * ShowCorrection then drives a lookup: SplitDegrees breaks up both coordinates, GetArea searches
 * Idx, and CorrectDepth or UncorrectDepth interpolates in Cor. NoCarterValue passes through these
 * steps as an ordinary number and shows in the readout as -999.
 */
#include "data/uCarter.h"

#include <QtEndian>
#include <cmath>
#include <cstdio>

#include "core/uDebug.h"
#include "core/uRegistry.h"
#include "data/uDataFile.h"
#include "data/uErrorText.h"
#include "platform/Checked.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

tCarterObj* CarterObj = nullptr;

namespace {

constexpr int BandCount = 180;
constexpr int FirstPair = BandCount + 1;            // Idx[181]
constexpr int FirstNode = CarterAreaCount + 2;      // Cor[87]
constexpr int CorEnd = CarterCorCount + 1;          // one past Cor[5813]

// Reads `Path` whole into `Values` (starting at Values[Offset]) as little-endian
// 16-bit numbers; false after showing the message of a missing, short or unreadable
// file.
template <size_t N>
bool ReadTable(const std::string& Path, std::array<int16_t, N>& Values, size_t Offset, size_t Count)
{
    std::string bytes;
    try {
        bytes = ReadDataFile(Path);
    } catch (const EInOutError& error) {
        ShowMessage(error.what());
        return false;
    }
    // A longer file is accepted and its tail ignored. Nothing is stored before this test, so a
    // refused file leaves Values as the caller set it.
    if (bytes.size() < 2 * Count) {
        ShowMessage(ErrorText(ioDiskReadError) + " " + Path + ": " + std::to_string(bytes.size()) + " bytes, " +
                    std::to_string(2 * Count) + " expected");
        return false;
    }
    for (size_t i = 0; i < Count; ++i)
        Values[Offset + i] = qFromLittleEndian<qint16>(bytes.data() + 2 * i);
    return true;
}

// The readout of one depth: "%5d", cut to five characters.
std::string DepthText(int32_t Depth)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%5d", Depth);
    return std::string(buffer).substr(0, 5);
}

} // namespace

bool CarterIndexIsSound(const std::array<int16_t, CarterIdxCount>& Idx)
{
    if (Idx[0] < FirstPair)
        return false;
    // Runs that never step back, starting at 181 or later and ending by 6128, keep each band
    // inside the pairs. A run is even because a pair takes two entries.
    for (int b = 0; b < BandCount; ++b) {
        const int run = Idx[b + 1] - Idx[b];
        if (run < 0 || run % 2 != 0)
            return false;
    }
    return Idx[BandCount] <= CarterIdxCount;
}

bool CarterCorrectionsAreSound(const std::array<int16_t, CarterCorCount + 1>& Cor)
{
    if (Cor[1] < FirstNode)
        return false;
    for (int a = 1; a <= CarterAreaCount; ++a)
        if (Cor[a + 1] < Cor[a])
            return false;
    return Cor[CarterAreaCount + 1] <= CorEnd;
}

void SplitDegrees(double Value, int32_t& Degrees, int32_t& FractionSign)
{
    // Far outside every table (or not a number): a whole number of degrees that no
    // area holds.
    if (!(std::fabs(Value) <= 1.0e6)) {
        Degrees = Value < 0 ? -1000000 : 1000000;
        FractionSign = 0;
        return;
    }
    const double whole = std::trunc(Value);
    Degrees = static_cast<int32_t>(whole);
    const double fraction = Value - whole;
    FractionSign = fraction < 0 ? -1 : (fraction > 0 ? 1 : 0);
}

tCarterObj::tCarterObj()
{
    Trace("tCarterObj.Create");
}

tCarterObj::~tCarterObj()
{
    Trace("tCarterObj.Destroy");
    if (CarterObj == this)
        CarterObj = nullptr;
}

void tCarterObj::LoadTables()
{
    const std::string idxFile = RegObj != nullptr ? RegObj->CarterIndexFile : std::string();
    const std::string corFile = RegObj != nullptr ? RegObj->CarterDataFile : std::string();

    // Zeros come first because ReadTable leaves the array untouched when it fails; without them a
    // reload would keep the old table.
    Idx.fill(0);
    if (ReadTable(idxFile, Idx, 0, CarterIdxCount) && !CarterIndexIsSound(Idx)) {
        Idx.fill(0);
        ShowMessage("Carter's area index is damaged: " + idxFile);
    }
    Cor.fill(0);
    if (ReadTable(corFile, Cor, 1, CarterCorCount) && !CarterCorrectionsAreSound(Cor)) {
        Cor.fill(0);
        ShowMessage("Carter's correction table is damaged: " + corFile);
    }
    EnteredDepth = NoEnteredDepth;
    EnteredIsCorrected = 0;
    CorrectedText.clear();
    UncorrectedText.clear();
}

int32_t tCarterObj::GetArea(int32_t LatDeg, int32_t LatFrac, int32_t LonDeg, int32_t LonFrac) const
{
    if (int64_t(LatDeg) * LatFrac < 0 || int64_t(LonDeg) * LonFrac < 0)
        return NoCarterValue;
    // The pole has no band of its own: 89 - 90 would give index -1.
    if (LatDeg == 90 && LatFrac == 0)
        return 1;
    // The far edge of the one-degree step that holds the position; its limit keeps band within 0
    // to 179.
    const int64_t latReach = int64_t(LatDeg) + (LatFrac >= 0 ? 1 : -1);
    if (latReach < -90 || latReach > 90)
        return NoCarterValue;
    const int64_t lonReach = int64_t(LonDeg) + LonFrac;
    if (lonReach < -540 || lonReach > 540)
        return NoCarterValue;

    const int32_t latFloor = LatFrac >= 0 ? LatDeg : LatDeg - 1;
    // Bands run southward from the pole. Latitude -45.3 has the floor -46 and falls in band 135.
    const int32_t band = 89 - latFloor;

    // Brings the longitude to a floor within -180 to 179. 200 becomes -160; -180.5 arrives as -180
    // and -1, is raised to 180 and then lowered to 179.
    int32_t lon = LonDeg;
    if (LonDeg < -180 || (LonDeg == -180 && LonFrac < 0))
        lon += 360;
    else if (LonDeg > 180 || (LonDeg == 180 && LonFrac >= 0))
        lon -= 360;
    if (LonFrac < 0)
        lon -= 1;
    // 540 itself comes out as 180, which is -180.
    if (lon >= 180)
        lon -= 360;

    // Tables that fail the soundness check are all zero: every band is empty.
    const int32_t first = Idx[band];
    const int32_t end = Idx[band + 1];
    if (first < FirstPair || end > CarterIdxCount)
        return NoCarterValue;
    int32_t area = NoCarterValue;
    // Takes the last pair that starts at or west of lon, which relies on ascending starts within a
    // band. With starts -180 and 10, longitude 9 gets the first pair's area.
    for (int32_t p = first; p + 1 < end; p += 2) {
        if (Idx[p] > lon)
            break;
        area = Idx[p + 1];
    }
    return area;
}

bool tCarterObj::AreaNodes(int32_t Area, int32_t& First, int32_t& End) const
{
    if (Area < 1 || Area > CarterAreaCount)
        return false;
    First = Cor[Area];
    End = Cor[Area + 1];
    // An empty run is refused, so callers may read Cor[First] and Cor[End - 1].
    return First >= FirstNode && End <= CorEnd && First < End;
}

int32_t tCarterObj::CorrectDepth(int32_t Depth, int32_t Area) const
{
    if (Area < 1 || Area > CarterAreaCount)
        return NoCarterValue;
    if (Depth < 200)
        return Depth;
    int32_t a = 0, e = 0;
    if (!AreaNodes(Area, a, e))
        return NoCarterValue;
    const int32_t k = Depth / 100;
    const int64_t i = int64_t(a) + k - 1; // the node of k * 100 m
    // Past the last node there is nothing to interpolate towards, so only exactly that node's
    // depth has an answer.
    if (i + 1 >= e)
        return i + 1 == e && Depth % 100 == 0 ? Cor[i] : NoCarterValue;
    // Linear between two nodes, with 50 added for rounding. If the 200 m and 300 m nodes hold 195
    // and 297, a depth of 250 gives 195 + (50 * 102 + 50) / 100 = 246.
    return Cor[i] + ((Depth - 100 * k) * (Cor[i + 1] - Cor[i]) + 50) / 100;
}

int32_t tCarterObj::UncorrectDepth(int32_t Depth, int32_t Area) const
{
    int32_t a = 0, e = 0;
    if (!AreaNodes(Area, a, e))
        return NoCarterValue;
    const int32_t s = a + 1; // the 200 m node
    if (s >= e)
        return NoCarterValue;
    if (Depth < Cor[s])
        return Depth;
    if (Depth > Cor[e - 1])
        return NoCarterValue;
    int32_t j = s;
    while (Cor[j] < Depth)
        ++j;
    if (Cor[j] == Depth)
        return (j - s + 2) * 100;
    // Here j lies beyond s and Cor[j - 1] < Depth < Cor[j], so the divisor is positive. With nodes
    // 195 and 297, a depth of 246 gives 200 + 50 = 250.
    return (j - s + 1) * 100 +
           Round(100.0 * (Depth - Cor[j - 1]) / double(Cor[j] - Cor[j - 1]));
}

std::string tCarterObj::ShowCorrection(double& Lon, double& Lat)
{
    int32_t latDeg = 0, latFrac = 0, lonDeg = 0, lonFrac = 0;
    SplitDegrees(Lat, latDeg, latFrac);
    SplitDegrees(Lon, lonDeg, lonFrac);
    const int32_t area = GetArea(latDeg, latFrac, lonDeg, lonFrac);
    // With no depth entered both texts keep their last content, and only the area number is new.
    if (EnteredDepth != NoEnteredDepth) {
        if (EnteredIsCorrected == 0) {
            UncorrectedText = DepthText(EnteredDepth);
            CorrectedText = DepthText(CorrectDepth(EnteredDepth, area));
        } else {
            CorrectedText = DepthText(EnteredDepth);
            UncorrectedText = DepthText(UncorrectDepth(EnteredDepth, area));
        }
    }
    char caption[160];
    std::snprintf(caption, sizeof caption,
                  "Uncorrected depth = %sm     Corrected depth = %sm     Area number = %2d",
                  UncorrectedText.c_str(), CorrectedText.c_str(), area);
    return caption;
}

} // namespace torva
