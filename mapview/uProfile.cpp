#include "mapview/uProfile.h"

#include <algorithm>

#include "core/uDebug.h"
#include "platform/Checked.h"
#include "platform/RunError.h"

namespace torva {

tProfileObj* ProfileLine = nullptr;

namespace {

uint16_t CheckedSum(uint16_t a, uint16_t b)
{
    const int32_t sum = int32_t{a} + int32_t{b};
    if (sum > 0xFFFF)
        throw EIntOverflow();
    return static_cast<uint16_t>(sum);
}

} // namespace

tProfileObj::tProfileObj()
{
    Trace("tProfileObj.Create");
}

tProfileObj::~tProfileObj() = default;

uint16_t tProfileObj::SampleCount() const
{
    return CheckedSum(SampleTotal, SegSamples);
}

int16_t& tProfileObj::SampleAt(int32_t i)
{
    if (i < 1 || i > MaxSamples)
        throw ERangeError();
    return Sample[i];
}

void tProfileObj::AddPoint(double ALon, double ALat)
{
    const uint16_t before = Count;
    tScreenLineObj::AddPoint(ALon, ALat);
    // An ignored vertex (the line is full) fixes no segment. The rubber segment now
    // starts at the new vertex and has no sample until the profile window takes them.
    if (Count > before && Count >= 2) {
        SampleTotal = CheckedSum(SampleTotal, SegSamples);
        SegSamples = 0;
    }
}

void tProfileObj::RemoveLast()
{
    if (Count > 1) {
        int32_t total = 0;
        for (int32_t i = 1; i <= Count - 2; ++i)
            total = CheckedAdd(total, SegmentPixels(i));
        SampleTotal = static_cast<uint16_t>(std::min<int32_t>(total, MaxSamples));
    }
    tScreenLineObj::RemoveLast();
}

} // namespace torva
