#pragma once
// Texts of messages about files: the operating system's reason for a failed open,
// and the one message per file for lines that were left out.
#include <string>

namespace torva {

// The system's reason for the last failed file operation (errno), e.g. "No such
// file or directory"; "unknown reason" when none is set.
std::string SystemReason();

// "<path>: <count> bad line(s) left out, first line <line>: <text>" (text cut).
std::string BadLinesText(const std::string& Path, int Count, int FirstLine, const std::string& FirstText);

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
