/*
 * Checks a linked stack of map areas and the longitude arithmetic under it. The first area is the
 * base; each later push is clipped to that base and becomes Current, Previous steps back towards
 * the base, and Clear drops the whole stack. Bounds are read either as the fields stored in
 * Current or through getters, and the two can differ by 360 for an area across 180°. The
 * PolarAreaTest hook is shared by all areas, so the test that sets it also resets it.
 */
#include <gtest/gtest.h>

#include "core/uArea.h"

using namespace torva;

namespace {
// Bounds in the order in which the tAreaDefObj constructor and Push take them.
struct Rect {
    double w, s, e, n;
};
} // namespace

TEST(AreaStack, ZeroAreaIsEmpty)
{
    tAreaDefObj a(0, 0, 0, 0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.LonSpan(), 0);
    EXPECT_EQ(a.LatSpan(), 0);
    EXPECT_FALSE(a.HasPrevious());
}

TEST(AreaStack, EastBoundAcrossTheMeridianAndWholeCircle)
{
    tAreaListObj r;
    r.SetWest(170);
    // East lies below west, so the getter adds 360: -170 becomes 190, and the span is 190 - 170 =
    // 20.
    r.SetEast(-170);
    EXPECT_EQ(r.GetEast(), 190);
    EXPECT_EQ(r.LonSpan(), 20);

    // Equal west and east mean the whole circle here, 370 - 10 = 360, whereas the all-zero area
    // above has no width.
    tAreaListObj whole;
    whole.SetWest(10);
    whole.SetEast(10);
    whole.SetSouth(-10);
    whole.SetNorth(10);
    EXPECT_EQ(whole.GetEast(), 370);
    EXPECT_EQ(whole.LonSpan(), 360);
}

TEST(AreaStack, SettersBringLongitudesIntoRange)
{
    tAreaDefObj a(0, 0, 0, 0);
    // East keeps 180 and west keeps -180, so a whole-world area does not collapse; beyond those
    // ends 360 is taken off or added, as in 190 - 360 = -170.
    const struct {
        bool east;
        double in, stored;
    } cases[] = {{true, 180, 180}, {true, 190, -170}, {false, -180, -180}, {false, -190, 170}};
    for (const auto& c : cases) {
        if (c.east) {
            a.SetEast(c.in);
            EXPECT_EQ(a.Current->East, c.stored) << c.in;
        } else {
            a.SetWest(c.in);
            EXPECT_EQ(a.Current->West, c.stored) << c.in;
        }
    }
}

TEST(AreaStack, NormaliseLon)
{
    const double cases[][2] = {{180, 180}, {181, -179}, {-181, 179}, {540, 180}, {-180, -180}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseLon(c[0]), c[1]) << c[0];
}

TEST(AreaStack, PushClipsToTheBase)
{
    const struct {
        Rect base, push;
        tAreaClip clip;
        // The fields as stored, so one meridian can appear in two forms: against the base 170 to
        // -170, a push to -160 ends at -170, but a push from 172 to 100 ends at 190.
        Rect want;
    } cases[] = {
        // north beyond the base: cut under a cylindrical map, kept under the polar one
        {{-180, -90, 180, 90}, {10, 20, 30, 95}, tAreaClip::Cylindrical, {10, 20, 30, 90}},
        {{-180, -90, 180, 90}, {10, 20, 30, 95}, tAreaClip::Polar, {10, 20, 30, 95}},
        {{-180, -90, 180, 90}, {10, -95, 30, 0}, tAreaClip::Cylindrical, {10, -90, 30, 0}},
        {{-180, -90, 180, 90}, {10, -95, 30, 0}, tAreaClip::Polar, {10, -95, 30, 0}},
        // longitudes outside the base
        {{0, -10, 20, 10}, {25, 0, 30, 5}, tAreaClip::Cylindrical, {0, 0, 20, 5}},
        {{0, -10, 20, 10}, {-5, 0, 10, 5}, tAreaClip::Cylindrical, {0, 0, 10, 5}},
        // base across 180°: the part east of 180 is found with 360 added
        {{170, -10, -170, 10}, {-175, 0, -172, 5}, tAreaClip::Cylindrical, {-175, 0, -172, 5}},
        {{170, -10, -170, 10}, {175, 0, -175, 5}, tAreaClip::Cylindrical, {175, 0, -175, 5}},
        {{170, -10, -170, 10}, {-175, 0, -160, 5}, tAreaClip::Cylindrical, {-175, 0, -170, 5}},
        {{170, -10, -170, 10}, {100, 0, 175, 5}, tAreaClip::Cylindrical, {170, 0, 175, 5}},
        {{170, -10, -170, 10}, {172, 0, 100, 5}, tAreaClip::Cylindrical, {172, 0, 190, 5}},
    };
    for (const auto& c : cases) {
        tAreaDefObj a(c.base.w, c.base.s, c.base.e, c.base.n);
        a.Push(c.push.w, c.push.s, c.push.e, c.push.n, c.clip);
        SCOPED_TRACE(testing::Message() << c.push.w << " " << c.push.s << " " << c.push.e << " "
                                        << c.push.n);
        EXPECT_EQ(a.Current->West, c.want.w);
        EXPECT_EQ(a.Current->South, c.want.s);
        EXPECT_EQ(a.Current->East, c.want.e);
        EXPECT_EQ(a.Current->North, c.want.n);
        EXPECT_TRUE(a.HasPrevious());
        // No expected area is wider than 20 degrees, so a bound left a full turn out would show
        // here.
        EXPECT_LE(a.LonSpan(), 20);
    }
}

TEST(AreaStack, PushAsksThePolarTest)
{
    // Without a clip argument, Push asks this hook: true keeps north at 95. With no hook the cut
    // is cylindrical, and 90 shows that the base sets the limit, not the area at 95 pushed before.
    PolarAreaTest = [] { return true; };
    tAreaDefObj a(-180, -90, 180, 90);
    a.Push(uint8_t{2}, 10, 20, 30, 95);
    EXPECT_EQ(a.GetNorth(), 95);
    EXPECT_EQ(a.Current->Kind, 2);
    PolarAreaTest = nullptr;
    a.Push(10, 20, 30, 95);
    EXPECT_EQ(a.GetNorth(), 90);
}

TEST(AreaStack, ContainsIsInclusiveAndTakesEastOf180With360Added)
{
    tAreaDefObj a(10, -5, 20, 5);
    // Contains takes latitude first, unlike the constructor, which starts with west.
    EXPECT_TRUE(a.Contains(-5, 10));
    EXPECT_TRUE(a.Contains(5, 20));
    EXPECT_FALSE(a.Contains(5.1, 20));

    // This area runs from 170 to 190, and Contains does not shift its argument: the caller must
    // pass -175 as 185.
    tAreaDefObj x(170, -5, -170, 5);
    EXPECT_FALSE(x.Contains(0, -175));
    EXPECT_TRUE(x.Contains(0, 185));
}

TEST(AreaStack, SameAreaToleranceIsStrict)
{
    tAreaDefObj a(0, 0, 10, 10);
    EXPECT_TRUE(a.SameArea(10, 0, 0, 10));
    // A difference must stay below 0.00001 in either direction: 0.000009 still matches, 0.00001 no
    // longer does.
    EXPECT_TRUE(a.SameArea(10, 0.000009, 0, 10));
    EXPECT_FALSE(a.SameArea(10, 0.00001, 0, 10));
    EXPECT_FALSE(a.SameArea(10, 0, -0.00001, 10));
}

TEST(AreaStack, PreviousAndClear)
{
    tAreaDefObj a(0, 0, 40, 40);
    a.Previous(); // a single node stays
    EXPECT_FALSE(a.HasPrevious());
    EXPECT_EQ(a.GetEast(), 40);

    a.Push(10, 10, 30, 30);
    a.Push(15, 15, 20, 20);
    EXPECT_EQ(a.GetWest(), 15);
    // The area from 15 is dropped and the one from 10 is on top again, with nothing linked after
    // it; the base keeps its east of 40.
    a.Previous();
    EXPECT_EQ(a.GetWest(), 10);
    EXPECT_EQ(a.Current->Next, nullptr);
    EXPECT_EQ(a.BaseEast(), 40);

    // Clear with a history left frees every node; the next push is a new, unclipped base.
    a.Push(12, 12, 14, 14);
    a.Clear();
    EXPECT_EQ(a.Current, nullptr);
    EXPECT_EQ(a.Base, nullptr);
    EXPECT_TRUE(a.IsEmpty());
    a.Push(100, -60, 120, 60);
    EXPECT_FALSE(a.HasPrevious());
    EXPECT_EQ(a.BaseWest(), 100);
    EXPECT_EQ(a.GetNorth(), 60);
}
