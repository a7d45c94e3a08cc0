#pragma once
// Spacing and label texts of the cylindrical graticule. A line position is a
// count of subdivisions of a degree: the line at count i lies at i / Subdivisions
// degrees.
#include <cstdint>
#include <string>

namespace torva {

// Step in whole degrees for a span under automatic spacing: 0 (fractional) below
// 2 degrees, 1 up to 10, 2 above 10, 5 above 30, 20 above 100.
int32_t AutomaticGraticuleStep(double Span);

// Step in whole degrees (0 fractional) for a GraticuleScale setting: 0 automatic,
// 1 fractional, 2..6 1, 2, 5, 10, 20 degrees. Values above 6 read as automatic.
int32_t GraticuleStepOf(uint8_t Scale, double Span);

// One direction of the graticule, ready to draw.
struct tGraticuleAxis {
    int32_t Step = 0;         // in subdivisions; 1 for a fractional spacing
    int32_t Subdivisions = 6; // per degree
    bool Whole() const { return Step != 1; }
};

// Prepares one direction: Decimal (tenths instead of ten minutes) from the
// GraticuleFormatDD mark; a fractional step raises the subdivisions by the span.
tGraticuleAxis PrepareGraticuleAxis(int32_t StepDegrees, bool Decimal, double Span, bool IsLatitude);

// What the label texts depend on besides the value.
struct tGraticuleLabelContext {
    uint8_t Format = 0; // 0 DMS, 1 DDM, 2 DD
    double LatSpan = 0;
    double LonSpan = 0;
};

// The label without hemisphere letter: one blank, then whole degrees, or the
// decimal form, or degrees with minutes (and seconds below a span of 0.05).
// Minutes and seconds come from whole seconds, so they never read 60.
std::string FormatGraticuleLabel(int32_t Value, bool IsLatitude, const tGraticuleAxis& Axis,
                                 const tGraticuleLabelContext& Context);

// Full labels with hemisphere letter and the trailing blank, at most 11 characters.
std::string ParallelLabel(int32_t Count, const tGraticuleAxis& Axis,
                          const tGraticuleLabelContext& Context, const std::string& North,
                          const std::string& South);
std::string MeridianLabel(int32_t Count, const tGraticuleAxis& Axis,
                          const tGraticuleLabelContext& Context, bool GraticuleEast,
                          const std::string& East, const std::string& West);

constexpr size_t GraticuleLabelLength = 11;

} // namespace torva
