/*
 * Checks the numbered text table and the trace messages of constructors and destructors. An id
 * that has no text gives an empty string.
 */
#include <gtest/gtest.h>

#include "core/uDebug.h"
#include "core/uLanguage.h"
#include "core/uRegistry.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

TEST(StringTableTest, HoldsTheNumberedTexts)
{
    EXPECT_EQ(LoadStr(65184), "Kilometres");
    EXPECT_EQ(LoadStr(65207), "C&lear");
    EXPECT_EQ(LoadStr(65219), "The data are being exported");
    EXPECT_EQ(LoadStr(65226), "Northern latitude <= Southern latitude");
    EXPECT_EQ(LoadStr(65240) + LoadStr(65241) + LoadStr(65242) + LoadStr(65243), "NSWE");
    EXPECT_EQ(LoadStr(65247), " : Select an area by clicking the left mouse button at its centre");
    const char* palette[] = {"   Without area", "  information the", "  maximum depth is",
                             "  not known, so a", " palette cannot be", "       shown"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(LoadStr(65200 + i), palette[i]);
    // Counts the ids in the range that have a text, so a text dropped or added by mistake shows up
    // even if it is not named above.
    int held = 0;
    for (int id = FirstStringId; id <= LastStringId; ++id) held += !LoadStr(id).empty();
    EXPECT_EQ(held, 47);
    EXPECT_EQ(LoadStr(65232), "") << "a gap in the numbering";
    EXPECT_EQ(LoadStr(1), "");
}

TEST(DebugModeTest, TracesConstructorsAndDestructorsOnlyWhenOn)
{
    test::TempSettings settings;
    ASSERT_FALSE(DebugMode);
    {
        test::MessageRecorder rec;
        { tRegObj reg; }
        EXPECT_TRUE(rec.Texts.empty());
    }
    DebugMode = true;
    test::MessageRecorder rec;
    { tRegObj reg; }
    // Tracing is switched off before the checks, because a failed ASSERT leaves the test at once
    // and would leave it on for the tests that follow.
    DebugMode = false;
    ASSERT_FALSE(rec.Texts.empty());
    EXPECT_EQ(rec.Texts.front(), "tRegObj.Create");
    EXPECT_EQ(rec.Texts.back(), "tRegObj.Destroy");
}

} // namespace
} // namespace torva
