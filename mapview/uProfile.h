#pragma once
// The profile tool's line: the clicked polyline with the depth samples that the
// profile window takes along it, one per screen pixel.
#include <array>
#include <cstdint>

#include "mapview/uScreenLine.h"

namespace torva {

class tProfileObj : public tScreenLineObj {
public:
    static constexpr uint16_t MaxSamples = 5000;

    tProfileObj();
    ~tProfileObj() override;

    // The rubber segment's samples join the total when a click fixes it; the new
    // rubber segment starts without samples.
    void AddPoint(double Lon, double Lat) override;
    // Recounts the samples of the segments that remain (screen pixels, capped at
    // MaxSamples), then drops the vertex.
    void RemoveLast() override;
    // SampleTotal + SegSamples; beyond 16 bits raises the overflow error.
    uint16_t SampleCount() const;

    // Sample i (1..MaxSamples); an index outside raises the range error.
    int16_t& SampleAt(int32_t i);

    uint16_t SampleTotal = 0; // samples of the fixed segments
    uint16_t SegSamples = 0;  // samples of the rubber segment (set by the profile window)
    std::array<int16_t, MaxSamples + 1> Sample{}; // 1..MaxSamples, negated depths
    // The sample of a grid point without data (no depth gives it).
    static constexpr int16_t NoData = -32768;
};

// The profile tool's line, or nullptr.
extern tProfileObj* ProfileLine;

} // namespace torva
