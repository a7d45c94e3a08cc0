/*
 * Turns graticule line counts into the texts beside the lines and chooses how far apart the lines
 * lie. A scale setting and the span give a step in whole degrees or 0, and PrepareGraticuleAxis
 * makes an axis of it. That same axis must go to the label functions, since a count means nothing
 * without its Subdivisions. ParallelLabel and MeridianLabel join the number from
 * FormatGraticuleLabel with a hemisphere text and cut the result to length. Nothing is kept
 * between calls.
 */
#include "mapview/GraticuleLabels.h"

#include <charconv>
#include <cstdlib>

#include "platform/Checked.h"

namespace torva {

namespace {

constexpr const char* DegreeSign = "\u00B0";

// Right-aligned integer in `width` characters.
std::string Padded(int64_t value, size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), ' ');
    return digits;
}

// Minutes or seconds in two characters: 0 is "00", 5 is " 5".
std::string TwoChars(int64_t value)
{
    return value == 0 ? std::string("00") : Padded(value, 2);
}

// "%W.Pf" under the C locale.
std::string Fixed(double value, int width, int precision)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    // A number whose text does not fit buf ends in ERangeError, not in a shortened text.
    if (ec != std::errc())
        throw ERangeError();
    std::string text(buf, end);
    if (text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// At most GraticuleLabelLength characters (the degree sign is two bytes of UTF-8).
std::string Cut(std::string label)
{
    size_t characters = 0;
    for (size_t i = 0; i < label.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes count and the
        // cut at i falls between characters.
        if ((static_cast<unsigned char>(label[i]) & 0xC0u) == 0x80u)
            continue;  // inside a character
        if (++characters > GraticuleLabelLength) {
            label.resize(i);
            break;
        }
    }
    return label;
}

} // namespace

int32_t AutomaticGraticuleStep(double Span)
{
    if (Span < 2)
        return 0;
    if (Span <= 10)
        return 1;
    // The test for 100 must come before the one for 30, or a span of 150 would get 5 instead of
    // 20.
    if (Span > 100)
        return 20;
    if (Span > 30)
        return 5;
    return 2;
}

int32_t GraticuleStepOf(uint8_t Scale, double Span)
{
    switch (Scale) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 5;
    case 5: return 10;
    case 6: return 20;
    default: return AutomaticGraticuleStep(Span);
    }
}

tGraticuleAxis PrepareGraticuleAxis(int32_t StepDegrees, bool Decimal, double Span, bool IsLatitude)
{
    tGraticuleAxis axis;
    axis.Subdivisions = Decimal ? 10 : 6;
    if (StepDegrees > 0) {
        // 5 degrees at 6 subdivisions give Step 30. A whole step is never below 6 here, so Step 1
        // is free to mark a fractional spacing, which Whole() tests.
        axis.Step = StepDegrees * axis.Subdivisions;
        return axis;
    }
    axis.Step = 1;
    // Smaller spans get finer subdivisions: without Decimal a span of 0.03 gives 6 * 50 = 300 per
    // degree, a line every 12 seconds; 0.3 gives 30, a line every 2 minutes.
    if (Span < 0.05)
        axis.Subdivisions *= 50;
    else if (Span < 0.1)
        axis.Subdivisions *= 10;
    else if (Span < 0.5)
        axis.Subdivisions *= 5;
    else if (Span < 1.0 && !IsLatitude)
        axis.Subdivisions *= 2;
    return axis;
}

std::string FormatGraticuleLabel(int32_t Value, bool IsLatitude, const tGraticuleAxis& Axis,
                                 const tGraticuleLabelContext& Context)
{
    // The sign is dropped here and left to the callers. Widening before llabs keeps the smallest
    // int32_t from overflowing.
    const int64_t count = std::llabs(static_cast<int64_t>(Value));
    const double v = static_cast<double>(count) / Axis.Subdivisions;
    std::string number;
    if (Axis.Whole()) {
        number = std::to_string(count / Axis.Subdivisions);
    } else if (Context.Format == 2) {
        // One small span is enough to give both directions the extra decimals.
        if (Context.LonSpan < 0.05 || Context.LatSpan < 0.05)
            number = Fixed(v, 7, 3);
        else if (Context.LonSpan < 1.0 || Context.LatSpan < 1.0)
            number = Fixed(v, 6, 2);
        else
            number = Fixed(v, 5, 1);
    } else {
        const double span = IsLatitude ? Context.LatSpan : Context.LonSpan;
        if (span < 0.05) {
            // Whole seconds first, so 2.3 degrees reads 2 18'00" and never 17'60".
            const int64_t seconds = Round64(static_cast<double>(count) * 3600.0 / Axis.Subdivisions);
            number = Padded(Narrow<uint16_t>(seconds / 3600), 3) + DegreeSign +
                     TwoChars(seconds % 3600 / 60) + "'" + TwoChars(seconds % 60) + "\"";
        } else {
            const int64_t minutes = Round64(static_cast<double>(count) * 60.0 / Axis.Subdivisions);
            number = Padded(Narrow<uint16_t>(minutes / 60), 3) + DegreeSign +
                     TwoChars(minutes % 60) + "'";
        }
    }
    return " " + number;
}

std::string ParallelLabel(int32_t Count, const tGraticuleAxis& Axis,
                          const tGraticuleLabelContext& Context, const std::string& North,
                          const std::string& South)
{
    std::string label = FormatGraticuleLabel(Count, true, Axis, Context);
    if (Count < 0)
        label += South;
    else if (Count > 0)
        label += North;
    // The second Cut takes the blank off again when the label already fills all 11 characters.
    return Cut(Cut(label) + " ");
}

std::string MeridianLabel(int32_t Count, const tGraticuleAxis& Axis,
                          const tGraticuleLabelContext& Context, bool GraticuleEast,
                          const std::string& East, const std::string& West)
{
    const int64_t sub = Axis.Subdivisions;
    const int64_t full = 360 * sub;
    const int64_t i = Count;
    auto number = [&](int64_t value) {
        return FormatGraticuleLabel(Narrow<int32_t>(value), false, Axis, Context);
    };
    std::string label;
    if (i == 0) {
        label = number(i);
    } else if (i == full) {
        label = "0";
    } else if (i < 0) {
        // With GraticuleEast, -30 degrees becomes 330 with East; otherwise it reads 30 with West,
        // as the formatter drops the sign.
        label = GraticuleEast ? number(i + full) + East : number(i) + West;
    } else if (GraticuleEast) {
        label = number(i % full) + East;
    } else if (i < 180 * sub) {
        label = number(i) + East;
    } else {
        // Past 180 (an area across the 180th meridian): only the meridians at
        // exactly 180 (or 540) carry no letter.
        label = number(i - full);
        // At 190 degrees i - full stands for -170, so the label reads 170 with West; 370 gives 10
        // with East.
        if (i % (180 * sub) != 0)
            label += i > full ? East : West;
    }
    return Cut(Cut(label) + " ");
}

} // namespace torva
