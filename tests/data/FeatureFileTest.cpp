// Reading the undersea-feature gazetteer and the generic-term switches.
#include <gtest/gtest.h>

#include <cctype>

#include "FeatureWorld.h"
#include "data/uFeatureTerms.h"
#include "platform/RunError.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

using test::FeatureWorld;
using test::MessageRecorder;

// Builds n records of two lines each. The latitude stays in 0 to 79 through i % 80, so a large n
// still gives valid positions. Names count from 0 but slots from 1: i = 3499 gives "59,1" and
// "F3499", which is read into slot 3500.
std::string Features(int n, const char* term = "SEAMOUNT")
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += std::to_string(i % 80) + ",1\nF" + std::to_string(i) + "~" + term + "~~~~~~\n";
    return text;
}

TEST(FeatureFile, PointFeatureWithAllFields)
{
    FeatureWorld world(-180, -90, 180, 90);
    auto obj = world.Load("10.5,-20.25\nAlpha Seamount~SEAMOUNT~~~~~~\n");
    ASSERT_EQ(obj->Count, 1);
    // Slots, and the points inside a slot, both count from 1. The coordinate line gives the
    // latitude before the longitude.
    const FeatureRecord& f = obj->Features[1];
    EXPECT_EQ(f.NPoints, 1);
    EXPECT_DOUBLE_EQ(f.Lat[1], 10.5);
    EXPECT_DOUBLE_EQ(f.Lon[1], -20.25);
    EXPECT_EQ(f.Name, "Alpha Seamount");
    EXPECT_EQ(f.GenericTerm, "SEAMOUNT");
    for (const std::string* s : {&f.Proposer, &f.Discoverer, &f.ChartRef, &f.Accredited, &f.History, &f.Remarks})
        EXPECT_EQ(*s, "");
    EXPECT_EQ(obj->LastQueried, 0);
}

TEST(FeatureFile, CoordinateLines)
{
    struct Case {
        const char* line;
        std::vector<std::pair<double, double>> positions; // lat, lon
    };
    // A comma at the end adds no position, and an exponent or a leading plus sign is read: 34.5e1
    // becomes 345, which is kept and not turned into -15.
    const Case cases[] = {
        {"0,10,1,11,2,12", {{0, 10}, {1, 11}, {2, 12}}},
        {"0,10,1,11,", {{0, 10}, {1, 11}}},
        {"12,34.5e1", {{12, 345}}},
        {"-45.5,+170", {{-45.5, 170}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FeatureWorld world(-180, -90, 180, 90);
        auto obj = world.Load(std::string(c.line) + "\nX~RIDGE\n");
        ASSERT_EQ(obj->Count, 1);
        const FeatureRecord& f = obj->Features[1];
        ASSERT_EQ(f.NPoints, c.positions.size());
        for (size_t j = 0; j < c.positions.size(); ++j) {
            EXPECT_DOUBLE_EQ(f.Lat[j + 1], c.positions[j].first);
            EXPECT_DOUBLE_EQ(f.Lon[j + 1], c.positions[j].second);
        }
    }
}

TEST(FeatureFile, TextFieldsFollowTheTildes)
{
    FeatureWorld world(-180, -90, 180, 90);
    // The first seven tildes split a line into eight fields: G, the seventh piece, is the history,
    // and what follows the seventh tilde goes whole into the remarks. The \r of the line ends must
    // not reach the last field.
    auto obj = world.Load("1,2\r\nA~B~C~D~E~F~G~H~I~J\r\n"
                          "3,4\r\nShort~Knoll~the rest\r\n");
    ASSERT_EQ(obj->Count, 2);
    const FeatureRecord& full = obj->Features[1];
    EXPECT_EQ(full.Name, "A");
    EXPECT_EQ(full.History, "G");
    EXPECT_EQ(full.Remarks, "H~I~J"); // the surplus stays, "~" included
    // With only two tildes the last piece still goes to the remarks, so "the rest" is not the
    // proposer although it stands third.
    const FeatureRecord& shortLine = obj->Features[2];
    EXPECT_EQ(shortLine.Name, "Short");
    EXPECT_EQ(shortLine.GenericTerm, "Knoll");
    EXPECT_EQ(shortLine.Proposer, "");
    EXPECT_EQ(shortLine.History, "");
    EXPECT_EQ(shortLine.Remarks, "the rest");
}

TEST(FeatureFile, NamesInUnicodeOrInTheLatinOneOfOlderFiles)
{
    FeatureWorld world(-180, -90, 180, 90);
    // The byte 0xE9 followed by "o" cannot be UTF-8, so the first name has to be taken as Latin-1.
    // Both forms stand in one file, so the choice cannot be made once for the whole file.
    auto obj = world.Load("1,2\nG\xe9ode Seamount~SEAMOUNT\n3,4\nG\u00e9ode \u6d77\u5c71~SEAMOUNT\n");
    ASSERT_EQ(obj->Count, 2);
    EXPECT_EQ(obj->Features[1].Name, "G\u00e9ode Seamount");
    EXPECT_EQ(obj->Features[2].Name, "G\u00e9ode \u6d77\u5c71");
}

TEST(FeatureFile, EmptyLinesTakeEmptySlots)
{
    FeatureWorld world(-180, -90, 180, 90);
    auto empty = world.Load("");
    EXPECT_EQ(empty->Count, 1);
    EXPECT_EQ(empty->Features[1].NPoints, 0);
    EXPECT_FALSE(empty->Shown(1));

    auto trailing = world.Load("1,2\nA~SEAMOUNT\n\n");
    ASSERT_EQ(trailing->Count, 2);
    EXPECT_EQ(trailing->Features[2].NPoints, 0);

    // An empty line in place of a coordinate line: the next line is read as one.
    auto gap = world.Load("\n1,2\nA~SEAMOUNT\n");
    // The blank line uses up slot 1 but only one line, so the pair after it still lines up and A
    // lands in slot 2.
    ASSERT_EQ(gap->Count, 2);
    EXPECT_EQ(gap->Features[2].Name, "A");
}

TEST(FeatureFile, DamagedFeaturesAreLeftOutWithOneMessage)
{
    MessageRecorder rec;
    FeatureWorld world(-180, -90, 180, 90);
    std::string text = "1,1\nGood1~SEAMOUNT\n";
    // Text, an empty number, odd counts, latitude 95 and longitude 400. The text line of each is
    // dropped with it, so the next record is read in step.
    for (const char* bad : {"1,abc", "1,,2,3", ",1,2", "5", "1,2,3", "95,10", "10,400"})
        text += std::string(bad) + "\nBad~SEAMOUNT\n";
    // Twenty-one positions in a form that is otherwise accepted, trailing comma included, so it is
    // their number that rules the line out.
    std::string longLine;
    for (int i = 0; i < 21; ++i)
        longLine += "1,2,";
    text += longLine + "\nTooLong~RIDGE\n";
    // A text line where coordinates belong (after an empty slot) is skipped alone.
    text += "\nStray~TRENCH\n2,2\nGood2~TRENCH\n";
    auto obj = world.Load(text);

    std::vector<std::string> names;
    for (uint16_t i = 1; i <= obj->Count; ++i)
        if (obj->Features[i].NPoints > 0)
            names.push_back(obj->Features[i].Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Good1", "Good2"}));
    ASSERT_EQ(rec.Texts.size(), 1u);
    EXPECT_NE(rec.Texts[0].find("9 damaged features left out"), std::string::npos) << rec.Texts[0];
    EXPECT_NE(rec.Texts[0].find("line 3: 'abc' is not a valid floating point value"), std::string::npos) << rec.Texts[0];
}

TEST(FeatureFile, AtMost3500Features)
{
    FeatureWorld world(-180, -90, 180, 90);
    {
        MessageRecorder rec;
        auto exact = world.Load(Features(3500));
        EXPECT_EQ(exact->Count, 3500);
        EXPECT_TRUE(rec.Texts.empty());
    }
    // A further record and a mere blank line both ask for slot 3501, so each brings the message;
    // the features already read stay.
    for (const std::string& extra : {std::string("1,1\nMore~SEAMOUNT\n"), std::string("\n")}) {
        MessageRecorder rec;
        auto more = world.Load(Features(3500) + extra);
        EXPECT_EQ(more->Count, 3500);
        EXPECT_EQ(more->Features[3500].Name, "F3499");
        EXPECT_EQ(rec.Texts, (std::vector<std::string>{"Too many features, only the first 3500 will be used"}));
    }
}

TEST(FeatureFile, AMissingFileOrAFolderRaisesAnInputErrorSayingWhy)
{
    FeatureWorld world(-180, -90, 180, 90);
    const std::pair<std::string, std::string> cases[] = {
        {world.Path("nowhere/Features.Dat"), "No such file or directory"},
        {world.Path(""), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            tFeatureObj obj(path);
            ADD_FAILURE() << path << " was read";
        } catch (const EInOutError& unread) {
            EXPECT_EQ(std::string(unread.what()), "Feature file missing : " + path + ": " + reason);
        }
    }
}

TEST(FeatureFile, SwitchFeatureObjFollowsTheLayers)
{
    FeatureWorld world(-180, -90, 180, 90);
    // The settings store is not open: the file comes from the global's creator.
    SwitchFeatureObj(false);
    EXPECT_EQ(FeatureObj, nullptr);
    // The global takes the object over from the unique_ptr; the FeatureWorld destructor deletes
    // whatever it still holds at the end.
    FeatureObj = world.Load("1,2\nA~SEAMOUNT\n").release();
    tFeatureObj* kept = FeatureObj;
    SwitchFeatureObj(true); // one exists: kept, not read again
    EXPECT_EQ(FeatureObj, kept);
    SwitchFeatureObj(false);
    EXPECT_EQ(FeatureObj, nullptr);
}

TEST(FeatureTerms, EverySwitchHasTheTermOfItsName)
{
    ASSERT_EQ(GenericTermTable.size(), 61u);
    // "AbyssalPlain" -> "ABYSSAL PLAIN", "Seachannel" -> "SEACHANNEL".
    for (int k = 1; k <= FeatureTypeCount; ++k) {
        std::string term;
        for (const char* c = FeatureTypeNames[size_t(k - 1)]; *c; ++c) {
            // A capital starts a new word unless it is the first letter: at the P of AbyssalPlain,
            // term holds "ABYSSAL", so a space goes in before it.
            if (std::isupper(static_cast<unsigned char>(*c)) && !term.empty())
                term += ' ';
            term += char(std::toupper(static_cast<unsigned char>(*c)));
        }
        EXPECT_EQ(FeatureTypeOfTerm(term), k) << term;
    }
    EXPECT_EQ(FeatureTypeOfTerm("TABLEMOUNT"), 17);
    EXPECT_EQ(FeatureTypeOfTerm("GAP"), 24);
    EXPECT_EQ(FeatureTypeOfTerm("Fan"), 10);
    // 0 means no type. The whole term has to match, so a known word inside a longer term does not
    // count.
    EXPECT_EQ(FeatureTypeOfTerm("SEAMOUNT RIDGE"), 0);
    EXPECT_EQ(FeatureTypeOfTerm(" SEAMOUNT"), 0); // no trimming
}

TEST(FeatureTerms, ShownTestFollowsTheSwitches)
{
    FeatureWorld world(-180, -90, 180, 90);
    auto obj = world.Load("1,2\nA~Seamount~~~~~~\n1,2\nB~SEAMOUNT RIDGE~~~~~~\n1,2\nC~trench~~~~~~\n");
    EXPECT_TRUE(obj->Shown(1)); // mixed case matches
    EXPECT_FALSE(obj->Shown(2)); // not in the table, whatever the switches
    EXPECT_TRUE(obj->Shown(3));
    // The switches use the same numbers that FeatureTypeOfTerm returns.
    CurrentChart->FeatureType[37] = 0; // Seamount
    EXPECT_FALSE(obj->Shown(1));
    EXPECT_TRUE(obj->Shown(3));
    // Slot numbers outside 1 to Count are answered with false.
    EXPECT_FALSE(obj->Shown(0));
    EXPECT_FALSE(obj->Shown(4));
}

} // namespace
} // namespace torva
