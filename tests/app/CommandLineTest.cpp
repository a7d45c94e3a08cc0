/*
 * Feeds argument lists to ReadArraySpace and checks the value it returns, the number of parameters
 * it rejects and the wording of one rejection.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace torva {
namespace {

struct ArraySpaceCase {
    std::vector<std::string> Arguments;
    int32_t Expected;
    size_t Rejected;
};

TEST(CommandLine, ArraySpace)
{
    // The last valid /A wins, and a bad one keeps the value before it: "/A50000" then "/A" gives
    // 50000 with one rejection. Lower case, a dash or a missing slash is passed over without a
    // rejection.
    const ArraySpaceCase cases[] = {
        {{}, 20000, 0},
        {{"/A50000", "/A100"}, 100, 0},
        {{"/a5", "-A5", "A5"}, 20000, 0},
        {{"/A"}, 20000, 1},
        {{"/Axyz"}, 20000, 1},
        {{"/A0"}, 20000, 1},
        {{"/A-5"}, 20000, 1},
        {{"/A12x"}, 20000, 1},
        {{"/A99999999999"}, 20000, 1},
        {{"/A50000", "/A"}, 50000, 1},
        {{"/L", "/A300", "file.txt"}, 300, 0},
    };
    for (const ArraySpaceCase& c : cases) {
        const ArraySpaceSetting setting = ReadArraySpace(c.Arguments);
        EXPECT_EQ(setting.Value, c.Expected) << ::testing::PrintToString(c.Arguments);
        EXPECT_EQ(setting.Rejected.size(), c.Rejected) << ::testing::PrintToString(c.Arguments);
    }
    EXPECT_EQ(ReadArraySpace({"/A0"}).Rejected.front(),
              "The command line parameter /A0 is not a whole number above 0; the array space stays 20000.");
}

} // namespace
} // namespace torva
