// The ASCII segment format: its lines, the locale's decimal separator, the reader.
#include <gtest/gtest.h>

#include "ExportTestWorld.h"
#include "export/uSegmentFormat.h"
#include "platform/LocaleNumbers.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"

namespace torva {
namespace {

// The destructor sets the separator to 0 and not to the former value, so two of these in one scope
// would not nest.
struct Separator {
    explicit Separator(char c) { SetSystemDecimalSeparator(c); }
    ~Separator() { SetSystemDecimalSeparator(0); }
};

TEST(SegmentFormat, LinesAreEighteenCharacters)
{
    Separator dot('.');
    EXPECT_EQ(SegmentHeaderLine(200, 3), ">   200     3     ");
    EXPECT_EQ(SegmentHeaderLine(22224, 1), "> 22224     1     ");
    EXPECT_EQ(SegmentPointLine(55.5, -5.25), " 55.5000   -5.2500");
    // Rounding carries into the whole degrees, and the widths of 8 and 10 still hold: 8 + 10 = 18
    // characters.
    EXPECT_EQ(SegmentPointLine(-89.99999, 359.99999), "-90.0000  360.0000");
    EXPECT_EQ(SegmentPointLine(-99.9999, -999.9999).size(), 18u);
}

TEST(SegmentFormat, HalvesRoundAwayFromZero)
{
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    };
    // 50.03125 and 12.125 are exact in binary and so true halves; rounding to even would give
    // 50.0312 and 12.12. The double nearest to 0.00015 lies just below the half and goes down.
    for (const Case& c : {Case{50.03125, 8, 4, " 50.0313"}, Case{-50.03125, 8, 4, "-50.0313"},
                          Case{12.125, 0, 2, "12.13"}, Case{0.00015, 0, 4, "0.0001"},  // below the half
                          Case{9.99995, 8, 4, " 10.0000"}, Case{0.0, 8, 4, "  0.0000"},
                          Case{1234.5, 0, 0, "1235"}, Case{0.5, 0, 0, "1"}, Case{0.04, 0, 0, "0"}})
        EXPECT_EQ(FormatFixedHalfAway(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(SegmentFormat, PointWrittenWhateverTheLocaleAndBothSeparatorsRead)
{
    const test::DecimalCommaLocale comma;
    EXPECT_EQ(SegmentPointLine(55.5, -5.25), " 55.5000   -5.2500");
    // The same values must come back from either separator while the locale's own is the comma.
    for (const char* line : {" 55.5000   -5.2500", " 55,5000   -5,2500"}) {
        double lat = 0, lon = 0;
        ReadPointLine(line, lat, lon);
        EXPECT_EQ(lat, 55.5) << line;
        EXPECT_EQ(lon, -5.25) << line;
    }
    double lat = 0, lon = 0;
    // A comma and a point in one number are refused, not taken as thousands and decimals.
    EXPECT_THROW(ReadPointLine(" 55,500.0   -5.2500", lat, lon), EConvertError);
}

TEST(SegmentFormat, ReaderRejectsWhatIsNotASegment)
{
    Separator dot('.');
    int32_t code = 0, count = 0;
    ReadSegmentHeader(">   200     3     ", code, count);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(count, 3);
    // In turn: no text, no ">" mark, no count, a letter in the code, a negative count, and a field
    // too many.
    for (const char* bad : {"", "  200     3", ">   200", ">   2x0     3", ">   200    -3", ">  200  3  4"})
        EXPECT_THROW(ReadSegmentHeader(bad, code, count), EConvertError) << bad;
    double lat = 0, lon = 0;
    for (const char* bad : {"", " 55.5000", " 55.5000 -5.25 7", "abc def"})
        EXPECT_THROW(ReadPointLine(bad, lat, lon), EConvertError) << bad;
}

} // namespace
} // namespace torva
