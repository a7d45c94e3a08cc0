/*
 * Checks the conversion between uncorrected and corrected depths by area. Small tables are built
 * in memory, written to a temporary folder whose paths are set in RegObj, and read back by
 * tCarterObj::LoadTables. The tests then go from a position to an area number, from a depth and an
 * area to the converted depth, and from both to the caption text. RegObj and its two paths must be
 * in place before the tables are loaded, and the global CarterObj is replaced by each Load. The
 * last test checks the ErrorText messages on their own.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "core/uRegistry.h"
#include "data/uCarter.h"
#include "data/uErrorText.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

using Values = std::vector<int16_t>;

// Writes 16-bit values little-endian, byte by byte.
void WriteValues(const std::string& path, const Values& values, size_t count)
{
    std::ofstream out(path, std::ios::binary);
    for (size_t i = 0; i < count; ++i) {
        // Values beyond the given ones are written as zeros, so a short fixture fills a file of
        // `count` values. The unsigned type keeps sign bits out of the shift: -180 is 0xFF4C and
        // goes out as 4C, FF.
        const uint16_t v = i < values.size() ? uint16_t(values[i]) : 0;
        out.put(char(v & 0xFF));
        out.put(char(v >> 8));
    }
}

// The area index: band b's pairs (start longitude, area).
Values IndexTable(const std::vector<std::pair<int, std::vector<std::pair<int, int>>>>& bands)
{
    std::vector<std::vector<std::pair<int, int>>> runs(180);
    for (const auto& [band, pairs] : bands)
        runs[band] = pairs;
    // The table starts with 181 positions, one for each band and one that ends the last band; the
    // pairs follow from element 181.
    Values idx(181);
    for (int b = 0; b < 180; ++b) {
        // Band b's pairs run from idx[b] up to, not including, idx[b + 1]. In the fixture band 79
        // starts at 181 and has five pairs, ten values, so idx[80] is 191. An empty band has the
        // same start as the next one.
        idx[b] = int16_t(idx.size());
        for (const auto& [lon, area] : runs[b]) {
            idx.push_back(int16_t(lon));
            idx.push_back(int16_t(area));
        }
    }
    idx[180] = int16_t(idx.size());
    return idx;
}

// The correction table: nodes of areas 1, 2, ...; the other areas have none.
// Element 0 is Cor[1].
Values CorrectionTable(const std::vector<Values>& areas)
{
    // There are 86 positions, then the nodes. Positions count from 1, so the first node is
    // Cor[87], which is element 86 here.
    Values positions(86);
    Values nodes;
    int16_t next = 87;
    for (int a = 1; a <= 86; ++a) {
        // An area ends where the next one starts. With four nodes for area 1 and three for area 2
        // the positions are 87, 91, 94, and then 94 for all the rest, which makes those areas
        // empty.
        positions[a - 1] = next;
        if (a <= int(areas.size())) {
            nodes.insert(nodes.end(), areas[a - 1].begin(), areas[a - 1].end());
            next = int16_t(next + areas[a - 1].size());
        }
    }
    positions.insert(positions.end(), nodes.begin(), nodes.end());
    return positions;
}

// Band 79 is 10N..11N, 80 is 9N..10N, 98 is 9S..8S, 99 is 10S..9S, 100 is 11S..10S.
Values FixtureIndex()
{
    // An area holds from its start longitude eastward to the next start in the same band: in band
    // 79, area 9 covers -165 up to -30. Band 99 starts only at -100, so positions west of that
    // have no area.
    return IndexTable({
        {79, {{-180, 1}, {-165, 9}, {-30, 2}, {100, 3}, {179, 10}}},
        {80, {{-180, 7}}},
        {98, {{-180, 8}}},
        {99, {{-100, 4}}},
        {100, {{-180, 5}}},
        {179, {{-180, 11}}},
    });
}

// Area 1: 100 -> 100, 200 -> 201, 300 -> 303, 400 -> 406.
// Area 2: 100 -> 100, 200 -> 200, 300 -> 400 (differences that end in halves).
Values FixtureCorrections()
{
    // Area 2 rises by 200 between its nodes at 200 m and 300 m, so one metre of corrected depth is
    // half a metre of uncorrected depth: 201 leads to 200.5.
    return CorrectionTable({{100, 201, 303, 406}, {100, 200, 400}});
}

// Gives a test its own folder and registry object. The table files are not written here, so that a
// test can leave one out or damage it.
class CarterTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegObj = new tRegObj;
        RegObj->CarterIndexFile = Path("Carter.Idx");
        RegObj->CarterDataFile = Path("Carter.Cor");
    }
    void TearDown() override
    {
        // Deleting the object also clears CarterObj, and deleting null does nothing, so this works
        // after a test that has freed it already. RegObj has to be cleared by hand.
        delete CarterObj;
        delete RegObj;
        RegObj = nullptr;
    }
    std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

    void WriteGoodTables()
    {
        WriteValues(RegObj->CarterIndexFile, FixtureIndex(), CarterIdxCount);
        WriteValues(RegObj->CarterDataFile, FixtureCorrections(), CarterCorCount);
    }
    // Replaces the global object, so it can be called repeatedly; the returned reference is valid
    // only until the next call or until CarterObj is deleted.
    tCarterObj& Load()
    {
        delete CarterObj;
        CarterObj = new tCarterObj;
        CarterObj->LoadTables();
        return *CarterObj;
    }
    int32_t AreaAt(double lat, double lon)
    {
        int32_t latDeg = 0, latFrac = 0, lonDeg = 0, lonFrac = 0;
        SplitDegrees(lat, latDeg, latFrac);
        SplitDegrees(lon, lonDeg, lonFrac);
        return CarterObj->GetArea(latDeg, latFrac, lonDeg, lonFrac);
    }

    // As a member it is constructed before SetUp creates tRegObj and destroyed after TearDown has
    // deleted it.
    test::TempSettings settings_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(CarterTest, LoadsBothTablesLittleEndianAndResetsTheEnteredDepth)
{
    WriteGoodTables();
    test::MessageRecorder rec;
    tCarterObj& carter = Load();
    EXPECT_TRUE(rec.Texts.empty());
    // The first value behind the 181 positions is the start longitude of band 79's first pair, as
    // the bands before it are empty.
    EXPECT_EQ(carter.Idx[181], -180); // 0xFF4C
    EXPECT_EQ(carter.Idx[182], 1);
    EXPECT_EQ(carter.Cor[1], 87);
    // Area 1 starts at 87, so its fourth and last node is at 90.
    EXPECT_EQ(carter.Cor[90], 406);
    EXPECT_EQ(carter.EnteredDepth, 99999);
    EXPECT_EQ(carter.EnteredIsCorrected, 0);
    EXPECT_EQ(carter.CorrectedText, "");
    EXPECT_EQ(carter.UncorrectedText, "");

    // Freeing the object clears the global.
    delete CarterObj;
    EXPECT_EQ(CarterObj, nullptr);
}

TEST_F(CarterTest, MissingShortAndDamagedFilesGiveMessagesAndLeaveThatTableZero)
{
    struct Case {
        const char* what;
        std::function<void()> write;
        // The expected texts are built once, from the paths that SetUp set, while `write` runs
        // later in the loop. A case that changes the paths must therefore spell out the new ones
        // in its messages.
        std::vector<std::string> messages;
        bool idxLoaded, corLoaded;
    };
    const std::vector<Case> cases = {
        {"index missing",
         [&] { WriteValues(RegObj->CarterDataFile, FixtureCorrections(), CarterCorCount); },
         {"File not found " + RegObj->CarterIndexFile}, false, true},
        {"correction table short by one value",
         [&] {
             WriteValues(RegObj->CarterIndexFile, FixtureIndex(), CarterIdxCount);
             WriteValues(RegObj->CarterDataFile, FixtureCorrections(), CarterCorCount - 1);
         },
         {"Disk read error " + RegObj->CarterDataFile + ": " + std::to_string(2 * (CarterCorCount - 1)) + " bytes, " +
          std::to_string(2 * CarterCorCount) + " expected"},
         true, false},
        {"both in a missing folder",
         [&] {
             // The folder "absent" is not created, which gives the message about the path and not
             // the one about the file.
             RegObj->CarterIndexFile = Path("absent/Carter.Idx");
             RegObj->CarterDataFile = Path("absent/Carter.Cor");
         },
         {"Path not found " + Path("absent/Carter.Idx"), "Path not found " + Path("absent/Carter.Cor")}, false, false},
        {"index band running past the file",
         [&] {
             Values idx = FixtureIndex();
             // Element 180 is the end of band 179, so the damage lies in the closing position and
             // not in a pair.
             idx[180] = 6200;
             WriteValues(RegObj->CarterIndexFile, idx, CarterIdxCount);
             WriteValues(RegObj->CarterDataFile, FixtureCorrections(), CarterCorCount);
         },
         {"Carter's area index is damaged: " + RegObj->CarterIndexFile}, false, true},
        {"index band of an odd length",
         [&] {
             Values idx = FixtureIndex();
             // Moves the border between bands 79 and 80 from 191 to 192: band 79 then has 11
             // values and band 80 has one, and neither divides into pairs.
             idx[80] = int16_t(idx[80] + 1);
             WriteValues(RegObj->CarterIndexFile, idx, CarterIdxCount);
             WriteValues(RegObj->CarterDataFile, FixtureCorrections(), CarterCorCount);
         },
         {"Carter's area index is damaged: " + RegObj->CarterIndexFile}, false, true},
        {"correction positions out of order",
         [&] {
             Values cor = FixtureCorrections();
             cor[1] = 80; // Cor[2] below Cor[1]
             WriteValues(RegObj->CarterIndexFile, FixtureIndex(), CarterIdxCount);
             WriteValues(RegObj->CarterDataFile, cor, CarterCorCount);
         },
         {"Carter's correction table is damaged: " + RegObj->CarterDataFile}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One of the cases points these paths at another folder, so they are set again for each
        // case. The files are removed because one left by the previous case would make a missing
        // file look present.
        RegObj->CarterIndexFile = Path("Carter.Idx");
        RegObj->CarterDataFile = Path("Carter.Cor");
        std::remove(RegObj->CarterIndexFile.c_str());
        std::remove(RegObj->CarterDataFile.c_str());
        c.write();
        test::MessageRecorder rec;
        tCarterObj& carter = Load();
        EXPECT_EQ(rec.Texts, c.messages);
        // In a good index element 0 is 181, and in a good correction table Cor[1] is 87, so zero
        // there shows that the table was cleared. One bad table must not affect the other.
        EXPECT_EQ(carter.Idx[0] != 0, c.idxLoaded);
        EXPECT_EQ(carter.Cor[1] != 0, c.corLoaded);
        EXPECT_EQ(carter.EnteredDepth, 99999);

        // A table left at zero answers -999 and never reads outside it.
        carter.EnteredDepth = 3000;
        double lon = -50, lat = 10.5;
        const std::string caption = carter.ShowCorrection(lon, lat);
        if (!c.idxLoaded) {
            EXPECT_EQ(caption, "Uncorrected depth =  3000m     Corrected depth =  -999m     Area number = -999");
        }
        if (!c.corLoaded) {
            EXPECT_EQ(carter.CorrectDepth(3000, 1), -999);
            EXPECT_EQ(carter.UncorrectDepth(3000, 1), -999);
        }
    }
}

TEST_F(CarterTest, AreaOfAPosition)
{
    WriteGoodTables();
    Load();
    // The band is 89 minus the latitude rounded down: 10.0 gives 79, 9.5 gives 80, -10.5 gives
    // 100. Latitude 90 would give -1, which is why the pole is a case of its own.
    const struct {
        // Longitudes are brought back by one turn and then rounded down: 200.5 becomes -159.5 and
        // is looked up as -160. One turn reaches as far as 540 either way, and beyond that the
        // answer is -999.
        double lat, lon;
        int32_t area;
    } cases[] = {
        {10.0, -170, 1},   // band 79 (10N..11N), not 80
        {9.5, -50, 7},     // band 80
        {-10.0, -50, 4},   // band 99 (10S..9S)
        {-10.5, -50, 5},   // band 100
        {-9.5, -50, 4},    // band 99
        {-8.5, -50, 8},    // band 98
        {90.0, 1000, 1},   // the pole: area 1 whatever the longitude
        {-90.0, 0, 11},    // band 179
        {90.5, 0, -999},
        {-90.5, 0, -999},
        {10.5, 180.0, 1},  // looked up as -180
        {10.5, -180.5, 10}, // as 179
        {10.5, 200.5, 9},  // as -160
        {10.5, -30.0, 2},  // a pair starting exactly there
        {10.5, -30.5, 9},  // rounded down to -31
        {10.5, 99.9, 2},
        {10.5, 540.0, 1},  // once round: -180
        {10.5, 540.5, -999},
        {10.5, -540.5, -999},
        {-10.0, -150, -999}, // west of the band's first start
        {20.5, 0, -999},   // an empty band
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lat) + " " + std::to_string(c.lon));
        EXPECT_EQ(AreaAt(c.lat, c.lon), c.area);
    }
    // Whole degrees and fraction signs of opposite signs.
    EXPECT_EQ(CarterObj->GetArea(10, -1, 0, 0), -999);
    EXPECT_EQ(CarterObj->GetArea(10, 1, -5, 1), -999);
}

TEST_F(CarterTest, CorrectAndUncorrectAgainstTheNodes)
{
    WriteGoodTables();
    tCarterObj& carter = Load();
    // Nodes stand 100 m apart, and adding 50 before the division rounds to the nearest metre: 250
    // m in area 1 gives 5150 div 100 = 51 above 201. The area number is checked before the depth,
    // so 150 m fails in area 86 but passes unchanged in area 3, which is valid though it has no
    // nodes.
    const struct {
        int32_t depth, area, corrected;
    } corrections[] = {
        {150, 1, 150},   // above 200 m unchanged
        {-5, 1, -5},
        {200, 1, 201},
        {250, 1, 252},   // 201 + (50 * 102 + 50) div 100
        {399, 1, 405},   // 303 + (99 * 103 + 50) div 100
        {400, 1, 406},   // the last node
        {401, 1, -999},  // one metre deeper
        {500, 1, -999},
        {250, 2, 300},   // 200 + (50 * 200 + 50) div 100
        {250, 0, -999},
        {250, 86, -999},
        {150, 86, -999},
        {250, 3, -999},  // an area without nodes
        {150, 3, 150},
    };
    for (const auto& c : corrections)
        EXPECT_EQ(carter.CorrectDepth(c.depth, c.area), c.corrected) << c.depth << " in " << c.area;

    // The way back finds the two nodes around the corrected depth and scales by their difference.
    // Halves go to the even number here, so a round trip is not exact: in area 2, 201 gives 200,
    // and 200 corrects to 200 again.
    const struct {
        int32_t depth, area, uncorrected;
    } reverse[] = {
        {200, 1, 200},   // below the 200 m node: unchanged
        {201, 1, 200},   // the 200 m node
        {252, 1, 250},   // 200 + Round(100 * 51 / 102)
        {303, 1, 300},
        {406, 1, 400},
        {407, 1, -999},  // above the last node
        {201, 2, 200},   // 200 + Round(0.5): halves to even
        {203, 2, 202},   // Round(1.5)
        {205, 2, 202},   // Round(2.5)
        {207, 2, 204},   // Round(3.5)
        {300, 0, -999},
        {300, 3, -999},
    };
    for (const auto& c : reverse)
        EXPECT_EQ(carter.UncorrectDepth(c.depth, c.area), c.uncorrected) << c.depth << " in " << c.area;
}

TEST_F(CarterTest, ReadoutInTheCaption)
{
    WriteGoodTables();
    tCarterObj& carter = Load();
    double lon = -170, lat = 10.5;
    // No depth entered: the texts stay empty.
    EXPECT_EQ(carter.ShowCorrection(lon, lat),
              "Uncorrected depth = m     Corrected depth = m     Area number =  1");

    carter.EnteredDepth = 250;
    EXPECT_EQ(carter.ShowCorrection(lon, lat),
              "Uncorrected depth =   250m     Corrected depth =   252m     Area number =  1");

    // The entered depth now counts as the corrected one, so 252 stays as typed and the uncorrected
    // text is calculated.
    carter.EnteredIsCorrected = 1;
    carter.EnteredDepth = 252;
    EXPECT_EQ(carter.ShowCorrection(lon, lat),
              "Uncorrected depth =   250m     Corrected depth =   252m     Area number =  1");

    // Outside every area: no conversion.
    lon = -150;
    lat = -10;
    EXPECT_EQ(carter.ShowCorrection(lon, lat),
              "Uncorrected depth =  -999m     Corrected depth =   252m     Area number = -999");
    // The number is padded on the left to five characters.
    EXPECT_EQ(carter.UncorrectedText, " -999");

    // Back to no depth: the last texts stay.
    carter.EnteredDepth = 99999;
    // The position is in area 2, which starts at -30. The area number follows the position even
    // while no depth is entered.
    lon = -20;
    lat = 10.5;
    EXPECT_EQ(carter.ShowCorrection(lon, lat),
              "Uncorrected depth =  -999m     Corrected depth =   252m     Area number =  2");
}

TEST(ErrorTextTest, KnownAndUnknownCodes)
{
    EXPECT_EQ(ErrorText(1), "Invalid DOS function number");
    EXPECT_EQ(ErrorText(2), "File not found");
    EXPECT_EQ(ErrorText(100), "Disk read error");
    EXPECT_EQ(ErrorText(106), "Invalid numeric format");
    EXPECT_EQ(ErrorText(207), "Invalid floating pt. operation");
    EXPECT_EQ(ErrorText(219), "Invalid typecast");
    // 14 and 218 lie between known codes, so a gap in the list must also give the general text.
    EXPECT_EQ(ErrorText(14), "Error 14 (meaning unknown)");
    EXPECT_EQ(ErrorText(0), "Error 0 (meaning unknown)");
    EXPECT_EQ(ErrorText(218), "Error 218 (meaning unknown)");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(ErrorText(-2147483647 - 1), "Error -2147483648 (meaning unkn"); // cut to 31
    EXPECT_EQ(ErrorText(1000), "Error 1000 (meaning unknown)");
}
