/*
 * Checks the path from a depth-code file to the colours drawn. The table reads the file into
 * numbered items, static ramp functions turn a depth and a maximum into red, green and blue, and
 * SetColours and SetStyles apply colours and pen styles to the items. Most colouring tests pass
 * their settings in directly; the coastline test goes through CurrentChart instead. Conversion to
 * Qt colours and the depth limits of a base map are checked at the end.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "core/uChart.h"
#include "core/uDepth.h"
#include "platform/RunError.h"
#include "tests/support/MessageRecorder.h"

using namespace torva;

namespace {

// Puts the text in a temporary folder that is deleted with the object, so the object must live
// until the table has been read.
struct DepthFile {
    QTemporaryDir dir;
    std::string path;
    explicit DepthFile(const std::string& text)
    {
        path = dir.filePath("Depcodes.Dat").toStdString();
        // Binary mode keeps the line ends exactly as the test wrote them. The stream is a
        // temporary that closes at the end of the statement, so the text is on disk before
        // anything opens the file.
        std::ofstream(path, std::ios::binary) << text;
    }
};

// The parts are int because a uint8_t would be printed as a character when a check fails.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Hue(uint16_t d, uint16_t max, bool rev, uint8_t hue, tGradation g = {})
{
    // These start values are not a colour any ramp case expects, so getting 1, 2, 3 back means
    // that HueColour wrote nothing.
    uint8_t r = 1, gr = 2, b = 3;
    tVectorDepthObj::HueColour(d, max, rev, hue, r, gr, b, g);
    return {r, gr, b};
}
Rgb Rainbow(uint16_t d, uint16_t max, bool rev, uint8_t bands, tGradation g = {})
{
    uint8_t r = 0, gr = 0, b = 0;
    tVectorDepthObj::RainbowColour(d, max, rev, bands, r, gr, b, g);
    return {r, gr, b};
}
Rgb Land(uint16_t h)
{
    uint8_t r = 0, g = 0, b = 0;
    tVectorDepthObj::LandColour(h, r, g, b);
    return {r, g, b};
}

} // namespace

// Index 0 is the coastline and is left out of the counts, so eight lines give 4 depths and 3 ice
// codes, and Count() = 7 is also the last index in use.
TEST(DepthCodes, ReadsCoastlineDepthsAndIceCodesWithCrLf)
{
    test::MessageRecorder rec;
    DepthFile file("0001    0 coast  1\r\n"
                   "0002  200 c      1\r\n"
                   "0003  500 c      0\r\n"
                   "0004 1000 c      1\r\n"
                   "0005 2000 c      0\r\n"
                   "0006 22010 ice   0\r\n"
                   "0007 22011 ice   1\r\n"
                   "0008 22100 ice   0\r\n");
    tVectorDepthObj t(file.path);
    EXPECT_TRUE(rec.Texts.empty());
    EXPECT_EQ(t.DepthCount, 4);
    EXPECT_EQ(t.IceCount, 3);
    EXPECT_EQ(t.Count(), 7);
    EXPECT_EQ(t.Items[0].Code, 0);
    EXPECT_EQ(t.Items[0].Enabled, 1);
    EXPECT_EQ(t.Items[2].Code, 500);
    EXPECT_EQ(t.Items[2].Enabled, 0);
    EXPECT_EQ(t.Items[2].FileFlag, 0);
    // Ice codes are enabled whatever the file says: 22100 has flag 0 in the file and keeps it in
    // FileFlag, but Enabled is 1.
    for (int i = 5; i <= 7; ++i)
        EXPECT_EQ(t.Items[i].Enabled, 1) << i;
    EXPECT_EQ(t.Items[7].Code, 22100);
    EXPECT_EQ(t.Items[7].FileFlag, 0);
    EXPECT_FALSE(t.Items[1].IsDisplayed());
}

TEST(DepthCodes, BadLinesAreSkippedWithAWarning)
{
    test::MessageRecorder rec;
    DepthFile file("0001    0 coast  1\n"
                   "0002  abc        1\n"
                   "\n"
                   "0004  300 c      x\n"
                   "0005  400 c      1\n");
    tVectorDepthObj t(file.path);
    EXPECT_EQ(t.DepthCount, 1);
    EXPECT_EQ(t.Items[1].Code, 400);
    // One message for the file: the count and the first bad line.
    ASSERT_EQ(rec.Texts.size(), 1u);
    // The quoted line lacks its first four characters, the running number 0002.
    EXPECT_EQ(rec.Texts[0], "Error in Depth values : " + file.path +
                                ": 3 bad lines left out, first line 2: \"  abc        1\"");
}

// A table without codes is of no use to the program, so the constructor reports the reason and
// then throws EProgramEnd. The four cases are a path that does not exist, a folder in place of a
// file, a file of no bytes, and a file whose only line has no number.
TEST(DepthCodes, MissingEmptyOrUselessFileEndsTheProgramSayingWhy)
{
    test::MessageRecorder rec;
    DepthFile empty("");
    DepthFile useless("0001 none 1\n");
    const std::string missing = "/nonexistent/Depcodes.Dat";
    const std::pair<std::string, std::string> cases[] = {
        {missing, missing + " cannot be opened: No such file or directory"},
        {empty.dir.path().toStdString(), empty.dir.path().toStdString() + " cannot be opened: Is a directory"},
        {empty.path, empty.path + " is empty"},
        {useless.path, useless.path + " holds no depth codes"},
    };
    for (const auto& [path, text] : cases) {
        rec.Texts.clear();
        EXPECT_THROW(tVectorDepthObj t(path), EProgramEnd) << path;
        ASSERT_FALSE(rec.Texts.empty());
        // The reason is the last message; others, such as one about bad lines, may come before it.
        EXPECT_EQ(rec.Texts.back(), text);
    }
}

// The table holds indexes 0 to 183. Of 200 lines the first 184 are kept, the last being 183 * 10 =
// 1830, and the rest give one message together instead of one each.
TEST(DepthCodes, MoreThan184EntriesStopWithAMessage)
{
    test::MessageRecorder rec;
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "0000 " + std::to_string(i * 10) + " c 1\r\n";
    DepthFile file(text);
    tVectorDepthObj t(file.path);
    EXPECT_EQ(t.Count(), 183);
    EXPECT_EQ(t.Items[183].Code, 1830);
    ASSERT_EQ(rec.Texts.size(), 1u);
}

// Hues 1 to 3 go from white to black in three equal steps, with one colour part fading in each.
// For hue 1 with a maximum of 3000, green is gone at 1000, and at 500 it is half way, 128. The
// reversed ramp rounds the other way and gives 127 at its half-way point. Hue 6 is a single grey
// ramp.
TEST(ColourRamps, HueRampsAtChosenDepths)
{
    const struct {
        uint16_t d, max;
        bool rev;
        uint8_t hue;
        Rgb want;
    } cases[] = {
        {0, 3000, false, 1, {255, 255, 255}},
        {0, 3000, true, 1, {0, 0, 0}},
        {3000, 3000, false, 1, {0, 0, 0}},
        {1000, 3000, false, 1, {255, 0, 255}},
        {500, 3000, false, 1, {255, 128, 255}},
        {1000, 3000, false, 2, {255, 255, 0}},
        {2000, 3000, false, 3, {0, 0, 255}},
        {1000, 3000, true, 3, {0, 0, 255}},
        {2500, 3000, true, 2, {255, 255, 127}},
        {1500, 3000, false, 6, {128, 128, 128}},
        {1500, 3000, true, 6, {127, 127, 127}},
        {1500, 3000, false, 4, {1, 2, 3}}, // an unknown hue leaves the colour alone
        {0, 0, false, 1, {255, 255, 255}}, // maximum 0: the top of the ramp
        {0, 0, false, 6, {255, 255, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hue(c.d, c.max, c.rev, c.hue), c.want)
            << c.d << " " << c.max << " " << c.rev << " " << int(c.hue);
}

TEST(ColourRamps, RainbowAndLandRamps)
{
    EXPECT_EQ(Rainbow(0, 5000, false, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(Rainbow(1000, 5000, false, 1), (Rgb{255, 255, 0}));
    // The last step, from 4000 to 5000, raises red from 0 to 255: 255 * 999 / 1000 = 254.7, and
    // the fraction is dropped.
    EXPECT_EQ(Rainbow(4999, 5000, false, 1), (Rgb{254, 0, 255}));
    EXPECT_EQ(Rainbow(0, 5000, true, 1), (Rgb{255, 0, 255}));
    EXPECT_EQ(Rainbow(2000, 4000, false, 2), (Rgb{0, 127, 0}));
    EXPECT_EQ(Rainbow(1000, 4000, true, 2), (Rgb{0, 0, 255}));
    EXPECT_EQ(Rainbow(2000, 4000, true, 2), (Rgb{0, 127, 0}));

    EXPECT_EQ(Land(0), (Rgb{0, 128, 0}));
    EXPECT_EQ(Land(250), (Rgb{128, 128, 0}));
    // Red reaches 128 at 250 m and stays there while green falls from 128 towards 0 at 500 m, so
    // one metre short of that green is still 1.
    EXPECT_EQ(Land(499), (Rgb{128, 1, 0}));
    EXPECT_EQ(Land(1000), (Rgb{255, 128, 0}));
    EXPECT_EQ(Land(3000), (Rgb{255, 255, 127}));
    EXPECT_EQ(Land(4000), (Rgb{255, 255, 255}));
}

TEST(ColourRamps, DiscreteBands)
{
    // Depths are rounded down to a multiple of the band: 1000 and 1499 both count as 1000, and
    // 1500 starts the next band.
    const tGradation bands{true, 500};
    EXPECT_EQ(Hue(1000, 3000, false, 1, bands), Hue(1499, 3000, false, 1, bands));
    EXPECT_NE(Hue(1000, 3000, false, 1, bands), Hue(1500, 3000, false, 1, bands));
    EXPECT_EQ(Rainbow(1000, 5000, false, 1, bands), Rainbow(1499, 5000, false, 1, bands));
    // A band of 0 means no banding.
    const tGradation zero{true, 0};
    EXPECT_EQ(Hue(1499, 3000, false, 1, zero), Hue(1499, 3000, false, 1));
}

// A depth greater than the maximum raises an error and does not wrap round into a wrong colour, so
// callers must keep deeper values away, as SetColours does with its items.
TEST(ColourRamps, DepthBeyondMaxIsARangeError)
{
    EXPECT_THROW(Hue(4000, 3000, false, 1), ERangeError);
}

TEST(ColourRamps, SetColoursAndStyles)
{
    test::MessageRecorder rec;
    DepthFile file("0001    0 c 1\n0002 1000 c 1\n0003 2000 c 0\n0004 3000 c 1\n"
                   "0005 4000 c 1\n0006 5000 c 1\n0007 22010 i 1\n");
    tVectorDepthObj t(file.path);
    // A marker colour that no rule produces, so an item still holding it afterwards was not
    // touched.
    for (int i = 0; i <= 7; ++i)
        t.Items[i].Colour = 0x123456;
    tColourContext ctx;
    ctx.Coastline = 0x0000FF;
    ctx.MaxDepth = 3000;
    t.SetColours(0, false, ctx);
    EXPECT_EQ(t.Items[0].Colour, 0x0000FFu);
    EXPECT_EQ(t.Items[1].Colour, RGBColour(255, 0, 255)); // 1000 of 3000, red ramp
    EXPECT_EQ(t.Items[2].Colour, 0x123456u);              // not enabled
    EXPECT_EQ(t.Items[3].Colour, RGBColour(0, 0, 0));
    EXPECT_EQ(t.Items[4].Colour, 0x123456u); // deeper than the grid
    EXPECT_EQ(t.Items[6].Colour, 0x123456u); // ice codes are not coloured here

    // With this switch on, items that are not enabled take the unselected colour; with it off they
    // keep the colour they had.
    ctx.ShowUnselected = true;
    ctx.UnselectedColour = 0xC0C0C0;
    t.SetColours(3, false, ctx);
    EXPECT_EQ(t.Items[2].Colour, 0xC0C0C0u);

    t.SetStyles(0);
    // The cyclic style repeats every three items in the order 0, 2, 1, with the coastline as the
    // first.
    const uint8_t cyclic[] = {0, 2, 1, 0, 2, 1};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(t.Items[i].PenStyle, cyclic[i]) << i;
    t.SetStyles(3);
    EXPECT_EQ(t.Items[5].PenStyle, 2);
    // After a number that is not a known style, the pen style set before is still there.
    t.SetStyles(9);
    EXPECT_EQ(t.Items[5].PenStyle, 2);
}

// A new map's colouring keeps the coastline code apart from the background as the
// colour commands do: white on black, black on another background of its colour.
TEST(ColourRamps, SetColoursKeepsTheCoastlineApartFromTheBackground)
{
    test::MessageRecorder rec;
    DepthFile file("0001    0 c 1\n0002 1000 c 1\n");
    tChartObj chart(file.path);
    CurrentChart = &chart;
    const struct {
        uint32_t Background, Coastline, Drawn;
    } cases[] = {{0x000000, 0x000000, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF, 0x000000}, {0x0000FF, 0x0000FF, 0x000000},
                 {0x000000, 0x0000FF, 0x0000FF}};
    // The last case is the control: red on black already differs, so the coastline colour passes
    // through unchanged. Each case is tried through the chart and through CoastlineCodeColour
    // directly, which must agree.
    for (const auto& c : cases) {
        chart.Background = c.Background;
        chart.Coastline = c.Coastline;
        chart.Depths->SetColours(0, false);
        EXPECT_EQ(chart.Depths->Items[0].Colour, c.Drawn) << std::hex << c.Background << " " << c.Coastline;
        EXPECT_EQ(CoastlineCodeColour(c.Coastline, c.Background), c.Drawn);
    }
    CurrentChart = nullptr;
}

// Stored colours have red in the lowest byte, whereas Qt's packed form has blue there. Painting a
// pixel and reading it back would show a swap of the two, and the blue check covers the other end.
TEST(ColourRamps, StoredRedPaintsPureRed)
{
    const uint32_t clRed = 0x000000FF; // 00BBGGRR
    QImage image(2, 2, QImage::Format_RGB888);
    image.fill(Qt::black);
    image.setPixelColor(1, 1, ToQColor(clRed));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(FromQColor(image.pixelColor(1, 1)), clRed);
    EXPECT_EQ(ToQColor(RGBColour(0, 0, 255)), QColor(0, 0, 255));
}

TEST(BaseMapDepth, StartsAtItsLimits)
{
    tBaseMapDepthObj d;
    EXPECT_EQ(d.GetMaxDepth(), 32767);
    EXPECT_EQ(d.GetMaxHeight(), -32767);
    // The setters store what they are given, including values below zero, without comparing it
    // with the present limit.
    d.SetMaxDepth(-5);
    d.SetMaxHeight(1200);
    EXPECT_EQ(d.GetMaxDepth(), -5);
    EXPECT_EQ(d.GetMaxHeight(), 1200);
}
