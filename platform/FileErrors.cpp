/*
 * Builds message texts for file trouble and raises errors that carry them. A handler can pass its
 * current error through RaiseAtLine, which puts the file and line in front and keeps the kind.
 */
#include "platform/FileErrors.h"

#include <cerrno>
#include <cstring>

namespace torva {

namespace {

constexpr size_t MaxQuotedLine = 80;
constexpr int DiskWriteError = 101;

} // namespace

std::string SystemReason()
{
    // Copied first, as later library calls may change errno.
    const int error = errno;
    return error != 0 ? std::string(std::strerror(error)) : std::string("unknown reason");
}

void RaiseWriteError(const std::string& Path, const std::string& Reason)
{
    throw EInOutError(DiskWriteError, "Cannot write " + Path + ": " + Reason);
}

std::string FileLineText(const std::string& Path, size_t Line)
{
    return Path + " line " + std::to_string(Line) + ": ";
}

void RaiseAtLine(const std::string& Path, size_t Line)
{
    const std::string where = FileLineText(Path, Line);
    try {
        // Rethrows the error being handled to sort it by type; outside a handler this would end
        // the program.
        throw;
    } catch (const EInOutError& e) {
        throw EInOutError(e.ErrorCode, where + e.what());
    } catch (const EConvertError& e) {
        throw EConvertError(where + e.what());
    } catch (const ERangeError& e) {
        throw ERangeError(where + e.what());
    } catch (const ERunError& e) {
        throw ERunError(where + e.what());
    }
}

std::string BadLinesText(const std::string& Path, int Count, int FirstLine, const std::string& FirstText)
{
    std::string quoted = FirstText;
    // 80 bytes are quoted whole; 81 become the first 80 plus "...".
    if (quoted.size() > MaxQuotedLine)
        quoted = quoted.substr(0, MaxQuotedLine) + "...";
    return Path + ": " + std::to_string(Count) + (Count == 1 ? " bad line" : " bad lines") +
           " left out, first line " + std::to_string(FirstLine) + ": \"" + quoted + "\"";
}

} // namespace torva
