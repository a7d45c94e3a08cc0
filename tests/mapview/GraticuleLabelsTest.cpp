#include <gtest/gtest.h>

#include "mapview/GraticuleLabels.h"

using namespace torva;

TEST(GraticuleSpacing, AutomaticStepBySpan)
{
    // The limits are not all on the same side: a span of exactly 2 already gets 1-degree lines,
    // while 10, 30 and 100 still belong to the finer step.
    const struct {
        double span;
        int32_t step;
    } cases[] = {{1.99, 0}, {2, 1}, {10, 1}, {10.5, 2}, {30, 2}, {31, 5}, {100, 5}, {101, 20}, {360, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(AutomaticGraticuleStep(c.span), c.step) << c.span;
    EXPECT_EQ(GraticuleStepOf(1, 50), 0);
    EXPECT_EQ(GraticuleStepOf(5, 1), 10);
    EXPECT_EQ(GraticuleStepOf(9, 31), 5); // unknown settings read as automatic
}

TEST(GraticuleSpacing, FractionalSubdivisionsBySpan)
{
    const struct {
        double span;
        bool decimal, latitude;
        int32_t subdivisions;
    } cases[] = {
        {1.5, true, true, 10},   {0.7, true, true, 10},  {0.7, true, false, 20},
        {0.3, true, true, 50},   {0.07, true, true, 100}, {0.03, true, true, 500},
        {0.03, false, true, 300}, {1.5, false, false, 6}, {0.7, false, false, 12},
    };
    for (const auto& c : cases) {
        const tGraticuleAxis axis = PrepareGraticuleAxis(0, c.decimal, c.span, c.latitude);
        EXPECT_EQ(axis.Step, 1);
        EXPECT_EQ(axis.Subdivisions, c.subdivisions) << c.span;
    }
    // Here Step is 5 degrees times 6 subdivisions, 30, so whole-degree lines use the same unit as
    // fractional ones.
    const tGraticuleAxis whole = PrepareGraticuleAxis(5, false, 40, true);
    EXPECT_EQ(whole.Step, 30);
    EXPECT_EQ(whole.Subdivisions, 6);
}

TEST(GraticuleLabels, WholeDegrees)
{
    const tGraticuleAxis axis = PrepareGraticuleAxis(10, false, 100, false);
    const tGraticuleLabelContext ctx{0, 100, 100};
    EXPECT_EQ(ParallelLabel(40 * 6, axis, ctx, "N", "S"), " 40N ");
    EXPECT_EQ(ParallelLabel(-30 * 6, axis, ctx, "N", "S"), " 30S ");
    EXPECT_EQ(ParallelLabel(0, axis, ctx, "N", "S"), " 0 ");
    EXPECT_EQ(MeridianLabel(0, axis, ctx, false, "E", "W"), " 0 ");
    EXPECT_EQ(MeridianLabel(360 * 6, axis, ctx, false, "E", "W"), "0 ");
    EXPECT_EQ(MeridianLabel(-10 * 6, axis, ctx, false, "E", "W"), " 10W ");
    // With the flag set, longitudes count eastwards only: -60 / 6 is -10, shown as 360 - 10 =
    // 350E.
    EXPECT_EQ(MeridianLabel(-10 * 6, axis, ctx, true, "E", "W"), " 350E ");
    // Across the 180th meridian.
    EXPECT_EQ(MeridianLabel(170 * 6, axis, ctx, false, "E", "W"), " 170E ");
    EXPECT_EQ(MeridianLabel(180 * 6, axis, ctx, false, "E", "W"), " 180 ");
    EXPECT_EQ(MeridianLabel(190 * 6, axis, ctx, false, "E", "W"), " 170W ");
    EXPECT_EQ(MeridianLabel(190 * 6, axis, ctx, true, "E", "W"), " 190E ");
}

TEST(GraticuleLabels, DecimalDegrees)
{
    // An area 0.3 high and wider than 0.05: parallels every 0.02, "%6.2f".
    tGraticuleLabelContext ctx{2, 0.3, 0.4};
    const tGraticuleAxis lat = PrepareGraticuleAxis(0, true, 0.3, true);
    EXPECT_EQ(ParallelLabel(45 * 50 + 1, lat, ctx, "N", "S"), "  45.02N ");
    // 0.03 high: every 0.002, "%7.3f".
    ctx = {2, 0.03, 0.4};
    const tGraticuleAxis fine = PrepareGraticuleAxis(0, true, 0.03, true);
    EXPECT_EQ(ParallelLabel(-(45 * 500 + 1), fine, ctx, "N", "S"), "  45.002S ");
    // A fractional meridian past 180 keeps its letter.
    ctx = {2, 1.5, 1.5};
    const tGraticuleAxis lon = PrepareGraticuleAxis(0, true, 1.5, false);
    EXPECT_EQ(MeridianLabel(1801, lon, ctx, false, "E", "W"), " 179.9W ");
    EXPECT_EQ(MeridianLabel(1800, lon, ctx, false, "E", "W"), " 180.0 ");
    EXPECT_EQ(MeridianLabel(1799, lon, ctx, false, "E", "W"), " 179.9E ");
}

TEST(GraticuleLabels, DegreesAndMinutes)
{
    const tGraticuleLabelContext ctx{1, 1.5, 1.5};
    const tGraticuleAxis axis = PrepareGraticuleAxis(0, false, 1.5, true);
    // 10-minute steps; 0 minutes "00", 5 minutes " 5".
    EXPECT_EQ(ParallelLabel(12 * 6 + 1, axis, ctx, "N", "S"), "  12\u00B0" "10'N ");
    EXPECT_EQ(ParallelLabel(12 * 6, axis, ctx, "N", "S"), "  12\u00B0" "00'N ");
    const tGraticuleAxis half = PrepareGraticuleAxis(0, false, 0.7, false);
    EXPECT_EQ(MeridianLabel(-(2 * 12 + 1), half, {1, 1.5, 0.7}, false, "E", "W"), "   2\u00B0 5'W ");
}

TEST(GraticuleLabels, DegreesMinutesSecondsFromWholeSeconds)
{
    // 0.03 high: every 12 seconds, 300 subdivisions; the label fills 11 characters.
    const tGraticuleLabelContext ctx{0, 0.03, 0.03};
    const tGraticuleAxis axis = PrepareGraticuleAxis(0, false, 0.03, true);
    EXPECT_EQ(axis.Subdivisions, 300);
    EXPECT_EQ(ParallelLabel(45 * 300 + 1, axis, ctx, "N", "S"), "  45\u00B0" "00'12\"");
    // 2.3 degrees: 2 18'00", never 17'60".
    EXPECT_EQ(FormatGraticuleLabel(690, true, axis, ctx), "   2\u00B0" "18'00\"");
    // The sign is dropped here, as no letters are passed. 3026 / 300 is 10 degrees with 26
    // subdivisions left; at 12 seconds each these are 312 seconds, or 5 minutes 12.
    EXPECT_EQ(FormatGraticuleLabel(-(10 * 300 + 5 * 5 + 1), true, axis, ctx), "  10\u00B0 5'12\"");
}
