#pragma once
// The numbered table of user-interface texts (65184..65247).
#include <string>

namespace torva {

inline constexpr int FirstStringId = 65184;
inline constexpr int LastStringId = 65247;

// The text of string `id`; empty for a number the table does not hold.
const std::string& LoadStr(int id);

} // namespace torva
