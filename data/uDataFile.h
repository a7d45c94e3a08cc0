#pragma once
// Reading a small data file whole, with failures reported as the input-output error
// numbers of ErrorText.
#include <cstdint>
#include <string>

namespace torva {

// Input-output error numbers used by the data readers.
constexpr int32_t ioFileNotFound = 2;
constexpr int32_t ioPathNotFound = 3;
constexpr int32_t ioAccessDenied = 5;
constexpr int32_t ioDiskReadError = 100;
constexpr int32_t ioInvalidNumeric = 106;

// The bytes of the file at `Path` (read by ReadInputFile). A file that cannot be read
// raises EInOutError: 3 when its folder is missing, 2 when the file is, 5 when it
// exists but cannot be read (no permission, a folder, a named pipe, a device). Its
// text is the message "<ErrorText> <path>", with ": <reason>" for 5.
std::string ReadDataFile(const std::string& Path);

} // namespace torva
