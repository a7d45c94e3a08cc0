/*
 * Checks the clearing away of temporary files and folders that ended processes left. The owner's
 * process id is cut out of a name, looked up among the running processes, and the entry is removed
 * if that process has ended. Anything without a readable id stays.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Leftovers.h"
#include "support/EndedProcess.h"

namespace torva {
namespace {

TEST(Leftovers, TheOwnerIsTheIdInTheName)
{
    struct Case {
        const char *Name, *Prefix, *Suffix, *Owner;
    };
    // An id ends at the suffix or at a hyphen, so "4711-2" and "4711-a1B2c3" both belong to 4711;
    // a letter directly after digits, as in "47x1", makes it no id.
    const Case cases[] = {
        {"map.nc.4711.part", "map.nc.", ".part", "4711"},
        {"map.nc.4711-2.part", "map.nc.", ".part", "4711"},
        {"TORVA-export-4711-a1B2c3", "TORVA-export-", "", "4711"},
        {"map.nc.part", "map.nc.", ".part", ""},        // no owner
        {"map.nc.part1", "map.nc.", ".part", ""},
        {"map.nc.47x1.part", "map.nc.", ".part", ""},   // not an id
        {"map.nc..part", "map.nc.", ".part", ""},
        {"sea.nc.4711.part", "map.nc.", ".part", ""},   // another target
        {"TORVA-export-a1B2c3", "TORVA-export-", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OwnerOf(c.Name, c.Prefix, c.Suffix), c.Owner) << c.Name;
}

TEST(Leftovers, OnlyAnEndedOwnerHasEnded)
{
    EXPECT_TRUE(OwnerEnded(test::EndedProcess()));
    // OwnerTag gives the tag of the running test itself.
    EXPECT_FALSE(OwnerEnded(OwnerTag()));
    EXPECT_FALSE(OwnerEnded("1"));  // runs as long as the system
    // Text that is no positive process id, or too large for one, counts as not ended, so in doubt
    // a file is kept.
    for (const char* tag : {"", "0", "-5", "12a", "99999999999999999999999"}) EXPECT_FALSE(OwnerEnded(tag)) << tag;
}

TEST(Leftovers, RemovesWhatEndedOwnersLeftAndNothingElse)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string ended = test::EndedProcess();
    const std::vector<std::string> gone = {"map.nc." + ended + ".part", "map.nc." + ended + "-1.part"};
    // Kept in turn: a running owner, process 1, no owner, another prefix, and the target itself.
    const std::vector<std::string> kept = {"map.nc." + OwnerTag() + ".part", "map.nc.1.part", "map.nc.part",
                                           "sea.nc." + ended + ".part", "map.nc"};
    for (const auto& names : {gone, kept})
        for (const std::string& name : names) std::ofstream(folder + name) << "x";
    const std::string goneFolder = folder + "TORVA-export-" + ended + "-a1B2c3";
    // A folder with something inside, so removal has to go down into it.
    std::filesystem::create_directories(goneFolder + "/inner");
    std::ofstream(goneFolder + "/inner/TORVA200.$$$") << "x";

    RemoveLeftovers(folder, "map.nc.", ".part");
    RemoveLeftovers(folder, "TORVA-export-", "");
    for (const std::string& name : gone) EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(goneFolder));

    RemoveLeftovers(folder + "missing", "map.nc.", ".part");  // no folder: nothing to do
}

} // namespace
} // namespace torva
