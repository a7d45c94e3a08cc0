/*
 * Pins how doubles become 32-bit integers and how a value that does not fit raises an exception
 * instead of wrapping.
 */
#include <gtest/gtest.h>

#include "platform/Checked.h"

using namespace torva;

TEST(Checked, RoundHalvesToEven)
{
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2; 2.4999 and -2.6 are no ties.
    const struct { double In; int32_t Out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {-2.6, -3}};
    for (const auto& c : cases) EXPECT_EQ(Round(c.In), c.Out) << c.In;
}

TEST(Checked, TruncTowardZero)
{
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
}

TEST(Checked, NarrowingOutOfRangeRaises)
{
    EXPECT_EQ(Narrow<uint8_t>(255), 255);
    EXPECT_THROW(Narrow<uint8_t>(256), ERangeError);
    EXPECT_THROW(Narrow<int16_t>(32768), ERangeError);
    EXPECT_THROW(Narrow<uint16_t>(-1), ERangeError);
    // 3e9 lies above INT32_MAX, 2147483647.
    EXPECT_THROW(Round(3e9), ERangeError);
    EXPECT_THROW(Round(std::nan("")), ERangeError);
    EXPECT_THROW(CheckedAdd(INT32_MAX, 1), EIntOverflow);
}
