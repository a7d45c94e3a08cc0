#include "platform/FileErrors.h"

#include <cerrno>
#include <cstring>

namespace torva {

namespace {

constexpr size_t MaxQuotedLine = 80;

} // namespace

std::string SystemReason()
{
    const int error = errno;
    return error != 0 ? std::string(std::strerror(error)) : std::string("unknown reason");
}

std::string BadLinesText(const std::string& Path, int Count, int FirstLine, const std::string& FirstText)
{
    std::string quoted = FirstText;
    if (quoted.size() > MaxQuotedLine)
        quoted = quoted.substr(0, MaxQuotedLine) + "...";
    return Path + ": " + std::to_string(Count) + (Count == 1 ? " bad line" : " bad lines") +
           " left out, first line " + std::to_string(FirstLine) + ": \"" + quoted + "\"";
}

} // namespace torva
