/*
 * Checks how a four-part version becomes a short label, and that version lookups give empty
 * strings before loading and after freeing.
 */
#include <gtest/gtest.h>

#include "Version.h"
#include "platform/VersionInfo.h"

namespace torva {
namespace {

TEST(VersionLabelTest, FollowsTheLabelRule)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.2.3.0", "1.23"}, {"2.0.5.3", "2.05c"}, {"2.1.3.1", "2.13a"},
        {"2.0.5.0", "2.05"}, {"1.2.3.9", "1.23i"}, {"", ""},
    };
    for (const auto& [version, label] : cases) EXPECT_EQ(VersionLabel(version), label) << version;
}

TEST(VersionInfoTest, StringsExistOnlyWhileLoaded)
{
    // Needs version info not yet loaded in this process, so an earlier load must be freed.
    EXPECT_EQ(GetVersionString("ProductName"), "");
    LoadVersionInfo();
    EXPECT_EQ(GetVersionString("ProductName"), "TORVA Digital Atlas");
    EXPECT_EQ(GetVersionString("FileVersion"), TORVA_FILE_VERSION);
    EXPECT_EQ(GetVersionLabel(), VersionLabel(TORVA_FILE_VERSION));
    EXPECT_EQ(GetVersionString("NoSuchKey"), "");
    FreeVersionInfo();
    EXPECT_EQ(GetVersionString("ProductName"), "");
    EXPECT_EQ(GetVersionLabel(), "");
}

} // namespace
} // namespace torva
