/*
 * Checks the survey query from its parts up to the click: parsing of outline records, the
 * point-in-polygon rule, the listing of reference lines, then whole queries over files in a
 * temporary directory. The fixture sets up the global registry, projection and text window before
 * a test and takes them down afterwards, since the query works through those globals. A query test
 * writes its files, calls QueryAt and reads what the window callbacks recorded. Damaged contents
 * arrive as an exception, an absent file as a recorded message.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <typeinfo>
#include <fstream>
#include <vector>

#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/uSurvey.h"
#include "core/uTextWindow.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "support/DegreeProjection.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

struct LatLon {
    double lat, lon;
};

// "number flag count" and the points as 8-character fields of degrees * 10000.
std::string Record(int number, int flag, const std::vector<LatLon>& points)
{
    // The first field follows the count with no separator of its own. A latitude scaled by 10000
    // has at most seven characters (-900000), so the padding to eight leaves at least one blank
    // between the two.
    std::string line = std::to_string(number) + " " + std::to_string(flag) + " " + std::to_string(points.size());
    for (const LatLon& p : points) {
        char fields[24];
        // Rounded because a decimal fraction times 10000 may land just below the whole number,
        // which a plain cast would cut down by one.
        std::snprintf(fields, sizeof fields, "%8ld%8ld", std::lround(p.lat * 10000), std::lround(p.lon * 10000));
        line += fields;
    }
    return line + "\n";
}

std::vector<LatLon> Box(double south, double west, double north, double east)
{
    return {{south, west}, {north, west}, {north, east}, {south, east}};
}

// 101: 10..20N 10..20E; 102 overlapping it: 15..25N 15..25E; 103 in three records:
// 40..50N 40..60E.
std::string FixtureAreas()
{
    // Flag 1 stands on the record that opens an outline; the further records of 103 carry 0 and 2
    // and hold just one point each.
    return Record(101, 1, Box(10, 10, 20, 20)) + Record(102, 1, Box(15, 15, 25, 25)) +
           Record(103, 1, {{40, 40}, {40, 60}}) + Record(103, 0, {{50, 60}}) + Record(103, 2, {{50, 40}});
}

std::string FixtureReferences()
{
    return "101 First line of 101\n"
           "101 Second line of 101\n"
           "102 Only line of 102\n"
           "103 Line A of 103\n"
           "103 Line B of 103\n";
}

class SurveyTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegObj = new tRegObj;
        RegObj->SurveyAreaFile = Path("SrvArea.Dat");
        RegObj->SurveyReferencesFile = Path("Surveys.Dat");
        CurrentProjection = &projection_;
        // The callbacks capture this, so they may not outlive the fixture; TearDown replaces them
        // with empty ones.
        InstallTextWindow(
            [this](const std::string& caption, const std::vector<std::string>& lines) {
                Caption = caption;
                Shown = lines;
                ++ShowCount;
            },
            [this] { ++CloseCount; });
    }
    void TearDown() override
    {
        InstallTextWindow({}, {});
        CurrentProjection = nullptr;
        // SurveyObj is null unless QueryAt made one, and its destructor resets the global, so
        // after a test that has already deleted it this is a delete of null. RegObj is nulled by
        // hand.
        delete SurveyObj;
        delete RegObj;
        RegObj = nullptr;
    }
    std::string Path(const std::string& name) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    static void Write(const std::string& path, const std::string& text)
    {
        // Binary mode keeps the line ends as given on each platform. The temporary stream is
        // closed at the end of the statement, so the text is in the file before a query reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    void WriteFixture()
    {
        Write(RegObj->SurveyAreaFile, FixtureAreas());
        Write(RegObj->SurveyReferencesFile, FixtureReferences());
    }
    // A query at the pixel of (lat, lon).
    void QueryAt(double lat, double lon)
    {
        if (SurveyObj == nullptr)
            SurveyObj = new tSurveyClass;
        // Pixel rows grow downwards, hence the minus: (48, 42) becomes x 42, y -48. The casts drop
        // fractions, so positions are given in whole degrees.
        SurveyObj->QuerySurvey(int32_t(lon), int32_t(-lat));
    }
    static std::string Title() { return FromQString(QCoreApplication::applicationName()) + " : Survey"; }

    std::string Caption;
    std::vector<std::string> Shown;
    int ShowCount = 0;
    int CloseCount = 0;
    test::TempSettings settings_;
    QTemporaryDir dir_;
    test::DegreeProjection projection_;
};

} // namespace

TEST(SurveyRecordTest, ParsesHeaderAndEightCharacterFields)
{
    // After the count the fields are cut by column, not by blanks: "  105000" and "-1234567"
    // touch, and "  1.5e4 " carries a trailing blank. The six fields fill 48 characters, and the
    // text after them is ignored.
    const tSurveyRecord r = ParseSurveyRecord("  12 1 3  105000-1234567   -12.5    7000  1.5e4  -20000 tail");
    EXPECT_EQ(r.Number, 12);
    EXPECT_EQ(r.Flag, 1);
    EXPECT_EQ(r.Count, 3);
    const struct {
        double lat, lon;
    } expected[] = {{10.5, -123.4567}, {-0.00125, 0.7}, {1.5, -2.0}};
    for (int i = 0; i < 3; ++i) {
        double lat = 0, lon = 0;
        SurveyRecordPoint(r, i, lat, lon);
        EXPECT_DOUBLE_EQ(lat, expected[i].lat) << i;
        EXPECT_DOUBLE_EQ(lon, expected[i].lon) << i;
    }
}

TEST(SurveyRecordTest, BadNumbersRaiseTheirErrors)
{
    // In turn: a flag that is no number, no count, nothing at all, a count with a letter attached,
    // and a number with a fraction.
    for (const char* line : {"12 x 3", "12 1", "", "12 1 3x", "1.5 1 0"}) {
        try {
            ParseSurveyRecord(line);
            ADD_FAILURE() << line;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, 106) << line;
        }
    }
    // These read as whole numbers but are out of range: 70000 exceeds 16 bits, 256 exceeds a byte,
    // and a count may not be negative.
    EXPECT_THROW(ParseSurveyRecord("70000 1 0"), ERangeError);
    EXPECT_THROW(ParseSurveyRecord("1 256 0"), ERangeError);
    EXPECT_THROW(ParseSurveyRecord("1 1 -1"), ERangeError);

    // A field that is no number, or missing because the line is short.
    double lat = 0, lon = 0;
    EXPECT_THROW(SurveyRecordPoint(ParseSurveyRecord("1 1 1  10000x   20000"), 0, lat, lon), EConvertError);
    EXPECT_THROW(SurveyRecordPoint(ParseSurveyRecord("1 1 1  100000"), 0, lat, lon), EConvertError);
    // The count promises two points, yet index 1 needs characters 17 to 32 after it and the line
    // has just 16. A count is no proof that the fields exist.
    EXPECT_THROW(SurveyRecordPoint(ParseSurveyRecord("1 1 2  100000  100000"), 1, lat, lon), EConvertError);
}

TEST(SurveyPolygonTest, EvenOddInsideTest)
{
    // A square 0..100 with a square hole 25..75 drawn as one outline: the hole is
    // outside under the even-odd rule.
    const std::vector<QPoint> ring = {{0, 0},   {100, 0}, {100, 100}, {0, 100},  {0, 0},
                                      {25, 25}, {25, 75}, {75, 75},   {75, 25},  {25, 25}};
    // At height 50 a ray to the right from x 10 crosses the edges at 25, 75 and 100, an odd
    // number; from x 50 it crosses 75 and 100, an even one. The link from (0, 0) to (25, 25) is
    // walked both ways and cancels itself.
    EXPECT_TRUE(PointInSurveyPolygon(ring, {10, 50}));
    EXPECT_FALSE(PointInSurveyPolygon(ring, {50, 50}));
    EXPECT_FALSE(PointInSurveyPolygon(ring, {150, 50}));

    // A five-pointed star: its centre is covered twice, so outside.
    const std::vector<QPoint> star = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    EXPECT_FALSE(PointInSurveyPolygon(star, {50, 45}));
    EXPECT_TRUE(PointInSurveyPolygon(star, {50, 15}));

    // A box far larger than any screen (a zoomed map) answers without building a region
    // of its size.
    const std::vector<QPoint> huge = {{-50000000, -50000000}, {50000000, -50000000},
                                      {50000000, 50000000}, {-50000000, 50000000}};
    EXPECT_TRUE(PointInSurveyPolygon(huge, {5, 5}));
    EXPECT_FALSE(PointInSurveyPolygon(huge, {60000000, 5}));

    // No polygon holds nothing.
    EXPECT_FALSE(PointInSurveyPolygon({}, {0, 0}));
    EXPECT_FALSE(PointInSurveyPolygon({{0, 0}, {10, 10}}, {5, 5}));
}

TEST(SurveyReferencesTest, ListsEachLineWithAnEmptyLineAfterIt)
{
    const std::string text = FixtureReferences();
    EXPECT_EQ(SurveyReferenceLines(text, 101),
              (std::vector<std::string>{"First line of 101", "", "Second line of 101", ""}));
    EXPECT_EQ(SurveyReferenceLines(text, 102), (std::vector<std::string>{"Only line of 102", ""}));
    // The file's last line follows another listed line: no empty line after it.
    EXPECT_EQ(SurveyReferenceLines(text, 103),
              (std::vector<std::string>{"Line A of 103", "", "Line B of 103"}));
    // The only line of a survey is the file's last line: an empty line after it.
    EXPECT_EQ(SurveyReferenceLines("5 a\r\n7 only\r\n", 7), (std::vector<std::string>{"only", ""}));
    EXPECT_EQ(SurveyReferenceLines("5 a\n7 only", 7), (std::vector<std::string>{"only", ""}));
    // Only the first run of lines is listed; a line without text lists an empty text.
    EXPECT_EQ(SurveyReferenceLines("7 one\n7\n8 x\n7 later\n", 7),
              (std::vector<std::string>{"one", "", "", ""}));
    EXPECT_TRUE(SurveyReferenceLines(text, 999).empty());
    EXPECT_TRUE(SurveyReferenceLines("", 1).empty());
    // The number has to start the line and match as a whole; 1010 begins with 101 but is another
    // survey.
    EXPECT_TRUE(SurveyReferenceLines("x101 no\n1010 no\n", 101).empty());
}

TEST_F(SurveyTest, ClickListsTheFirstSurveyThatHoldsIt)
{
    WriteFixture();
    QueryAt(12, 12);
    EXPECT_EQ(ShowCount, 1);
    EXPECT_EQ(Caption, Title());
    EXPECT_EQ(Shown, (std::vector<std::string>{"First line of 101", "", "Second line of 101", ""}));

    // Inside both 101 and 102: the first in the file.
    QueryAt(17, 17);
    EXPECT_EQ(Shown.front(), "First line of 101");
    QueryAt(22, 22);
    EXPECT_EQ(Shown, (std::vector<std::string>{"Only line of 102", ""}));

    // A polygon of three records is tested as one.
    QueryAt(48, 42);
    EXPECT_EQ(Shown, (std::vector<std::string>{"Line A of 103", "", "Line B of 103"}));
    // The first two records alone form a triangle that at longitude 42 reaches no further than
    // latitude 41, so the hit at latitude 48 needs the last point as well.
    EXPECT_EQ(SurveyObj->Points.size(), 4u);
    EXPECT_EQ(CloseCount, 0);

    // Outside every polygon: the text window closes.
    QueryAt(30, 30);
    EXPECT_EQ(CloseCount, 1);
    EXPECT_EQ(ShowCount, 4);

    // Freeing the object clears the global.
    delete SurveyObj;
    EXPECT_EQ(SurveyObj, nullptr);
}

TEST_F(SurveyTest, SurveyMissingFromTheReferences)
{
    Write(RegObj->SurveyAreaFile, Record(555, 1, Box(0, 0, 10, 10)));
    Write(RegObj->SurveyReferencesFile, FixtureReferences());
    QueryAt(5, 5);
    EXPECT_EQ(Shown, (std::vector<std::string>{"Details about this survey [555] are missing from the Survey file : " +
                                               RegObj->SurveyReferencesFile}));
}

TEST_F(SurveyTest, FileProblemsShowTheirMessages)
{
    test::MessageRecorder rec;
    QueryAt(12, 12);
    EXPECT_EQ(rec.Texts, std::vector<std::string>{"File not found " + RegObj->SurveyAreaFile});

    Write(RegObj->SurveyAreaFile, FixtureAreas());
    rec.Texts.clear();
    QueryAt(12, 12);
    EXPECT_EQ(rec.Texts, std::vector<std::string>{"File not found " + RegObj->SurveyReferencesFile});
    // No survey is shown.
    EXPECT_EQ(ShowCount, 0);
    EXPECT_EQ(CloseCount, 1);

    // An empty file holds no survey.
    Write(RegObj->SurveyAreaFile, "\n\n");
    rec.Texts.clear();
    QueryAt(12, 12);
    EXPECT_TRUE(rec.Texts.empty());
    EXPECT_EQ(CloseCount, 2);
}

TEST_F(SurveyTest, PolygonsBeyondTheirPointLimitRaiseTheRangeError)
{
    // 255 + 195 points make exactly 450, split over two records so that the sum counts, not the
    // size of a single record.
    std::vector<LatLon> many(255, LatLon{1, 1});
    std::vector<LatLon> rest(195, LatLon{2, 2});
    // 450 points in all: accepted.
    Write(RegObj->SurveyAreaFile, Record(1, 1, many) + Record(1, 0, rest) + Record(2, 1, Box(10, 10, 20, 20)));
    Write(RegObj->SurveyReferencesFile, "2 two\n");
    QueryAt(12, 12);
    EXPECT_EQ(Shown.front(), "two");

    rest.push_back({3, 3});
    Write(RegObj->SurveyAreaFile, Record(1, 1, many) + Record(1, 0, rest));
    try {
        QueryAt(12, 12);
        ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_EQ(std::string(e.what()), RegObj->SurveyAreaFile + " line 2: Range check error: more than 450 points "
                                                                  "in one survey outline");
    }
}

// A damaged record stops the query with its error, which names the file and the line
// (blank lines count).
TEST_F(SurveyTest, DamagedRecordsNameTheFileAndTheLine)
{
    const std::string good = Record(1, 1, Box(50, 50, 60, 60));
    const struct {
        std::string areas;
        std::string says; // after "<path> line "
        const std::type_info& kind;
    } cases[] = {
        {good + "102 one 4\n", "2: Invalid numeric format", typeid(EInOutError)},
        {good + "\n70000 1 0\n", "3: Range check error", typeid(ERangeError)},
        {good + "5 1 4  100000       -  200000  200000\n", "2: '       -' is not a valid floating point value",
         typeid(EConvertError)},
        {good + "5 1 3  100000  100000\n", "2: '' is not a valid floating point value", typeid(EConvertError)},
        // A number that reads but lies far off any map.
        {good + "5 1 3       0       0       0    1e99   10000       0\n", "2: Range check error",
         typeid(ERangeError)},
    };
    for (const auto& c : cases) {
        Write(RegObj->SurveyAreaFile, c.areas);
        try {
            QueryAt(12, 12);
            ADD_FAILURE() << c.says;
        } catch (const ERunError& e) {
            EXPECT_EQ(std::string(e.what()), RegObj->SurveyAreaFile + " line " + c.says);
            // typeid of a reference to a polymorphic object gives the class that was thrown,
            // although the handler catches the base. Adding the file and line must not change that
            // class.
            EXPECT_EQ(typeid(e), c.kind) << c.says;
        }
    }
}

TEST_F(SurveyTest, CrLfLinesAndBlankLinesBetweenRecords)
{
    std::string areas = Record(7, 1, Box(0, 0, 10, 10)) + "\n" + Record(8, 1, Box(20, 20, 30, 30));
    std::string crlf;
    // The blank line between the records becomes a lone carriage return, which still has to count
    // as blank.
    for (char c : areas)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Write(RegObj->SurveyAreaFile, crlf);
    Write(RegObj->SurveyReferencesFile, "8 eight\r\n");
    QueryAt(25, 25);
    EXPECT_EQ(Shown, (std::vector<std::string>{"eight", ""}));
}
