/*
 * Checks conversion between numbers and text, with EConvertError for text that is no number.
 */
#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "platform/RunError.h"

using namespace torva;

TEST(NumberText, ConvertsAndRefuses)
{
    EXPECT_EQ(StrToInt("-45"), -45);
    EXPECT_EQ(StrToInt("250"), 250);
    for (const char* bad : {"", "12 ", "x1", "99999999999", "1.5"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    // Blanks around a number are accepted here, while StrToInt refuses "12 ".
    EXPECT_DOUBLE_EQ(StrToFloat(" 10.5 "), 10.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-0.25"), -0.25);
    for (const char* bad : {"", "1,5", "abc", "nan"})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
    EXPECT_EQ(FloatToStr(10.5), "10.5");
    EXPECT_EQ(FloatToStr(-20), "-20");
    EXPECT_EQ(FloatToStr(-0.0), "0");
    EXPECT_EQ(FormatFixed(10, 8, 5), "10.00000");
    // "1.50000" has 7 characters, so one blank fills the width of 8.
    EXPECT_EQ(FormatFixed(1.5, 8, 5), " 1.50000");
}
