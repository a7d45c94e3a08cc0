#pragma once
// English texts of the run-time, disk and input-output error numbers.
#include <cstdint>
#include <string>

namespace torva {

// The text of error `Code` (at most 31 characters); "Error <Code> (meaning unknown)"
// for a number the table does not hold.
std::string ErrorText(int32_t Code);

} // namespace torva
