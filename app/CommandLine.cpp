/*
 * Scans the arguments for the array space and collects a message for each value it refuses.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace torva {

ArraySpaceSetting ReadArraySpace(const std::vector<std::string>& arguments)
{
    ArraySpaceSetting setting;
    for (const std::string& argument : arguments) {
        if (argument.compare(0, 2, "/A") != 0)
            continue;
        const char* first = argument.data() + 2;
        const char* last = argument.data() + argument.size();
        int32_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The number must fill the rest of the argument: "/A500" gives 500, while "/A", "/A500x",
        // "/A0" and a number too large for int32_t are rejected. The message names the value in
        // force at that point, perhaps from an earlier argument.
        if (first == last || error != std::errc() || end != last || value <= 0)
            setting.Rejected.push_back(ArraySpaceRejectedMessage(argument, setting.Value));
        else
            setting.Value = value;
    }
    return setting;
}

std::string ArraySpaceRejectedMessage(const std::string& argument, int32_t kept)
{
    return "The command line parameter " + argument +
           " is not a whole number above 0; the array space stays " + std::to_string(kept) + ".";
}

} // namespace torva
