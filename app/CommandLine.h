#pragma once
// The command-line switch "/A" followed by the array space. ("/L", the grid
// drawing's trace file, is read by the grid drawing: data/uGridLog.h.)
#include <cstdint>
#include <string>
#include <vector>

namespace torva {

constexpr int32_t DefaultArraySpace = 20000;

struct ArraySpaceSetting {
    int32_t Value = DefaultArraySpace;
    // Texts of rejected "/A" arguments, one message each.
    std::vector<std::string> Rejected;
};

// The array space from every argument whose first two characters are exactly "/A";
// a later one wins. An argument whose rest is not a whole positive number keeps
// the value so far and is reported.
ArraySpaceSetting ReadArraySpace(const std::vector<std::string>& arguments);

// The message for a rejected "/A" argument and the array space it leaves.
std::string ArraySpaceRejectedMessage(const std::string& argument, int32_t kept);

} // namespace torva
