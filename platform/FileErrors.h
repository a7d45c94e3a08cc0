#pragma once
// Texts of messages about files: the operating system's reason for a failed open,
// and the one message per file for lines that were left out.
#include <cstddef>
#include <string>

#include "platform/RunError.h"

namespace torva {

// The system's reason for the last failed file operation (errno), e.g. "No such
// file or directory"; "unknown reason" when none is set.
std::string SystemReason();

// "<path>: <count> bad line(s) left out, first line <line>: <text>" (text cut).
std::string BadLinesText(const std::string& Path, int Count, int FirstLine, const std::string& FirstText);

// Raises the I/O error "Disk write error" (101) as "Cannot write <path>: <reason>":
// a write that failed (a full disk, a file too large).
[[noreturn]] void RaiseWriteError(const std::string& Path, const std::string& Reason);

// "<path> line <line>: ", the start of a message about one line of a file.
std::string FileLineText(const std::string& Path, size_t Line);

// Called in a handler of a run-time error met on line `Line` of `Path`: raises it
// again, of the same kind (EInOutError, EConvertError, ERangeError, else ERunError),
// with FileLineText in front of its text.
[[noreturn]] void RaiseAtLine(const std::string& Path, size_t Line);

// Runs Fn; a run-time error it raises names the file and the line (RaiseAtLine).
template <typename Fn>
decltype(auto) AtLine(const std::string& Path, size_t Line, Fn&& fn)
{
    try {
        return fn();
    } catch (const ERunError&) {
        RaiseAtLine(Path, Line);
    }
}

// Counts the bad lines of one file and keeps the first, for BadLinesText.
struct BadLines {
    int Count = 0;
    int FirstLine = 0;
    std::string FirstText;
    void Note(int Line, const std::string& Text)
    {
        if (Count++ == 0) {
            FirstLine = Line;
            FirstText = Text;
        }
    }
    std::string Text(const std::string& Path) const { return BadLinesText(Path, Count, FirstLine, FirstText); }
};

} // namespace torva
