#pragma once
// Joining of the segments of one temporary per-code file into continuous lines, and
// the plain copy of a segment file to the end of the output.
#include <string>

namespace torva {

inline constexpr int MaxJoinSegments = 200000;

// Links the segments of SegmentFile whose ends meet exactly (the last point of one
// equal to the first point of the next) and adds each chain to OutputFile (appended
// when it exists, else created) as one segment; every shared point is written once.
// A file without segments writes nothing and leaves OutputFile alone. False when the
// join stopped with a message (the output cannot be created, a chain that cannot be
// counted); more than MaxJoinSegments segments show their message and raise the
// range error.
bool JoinSegments(const std::string& SegmentFile, const std::string& OutputFile);

// Copies every line of SegmentFile to the end of OutputFile (created when missing).
// False, after " is an invalid filename", when the output cannot be opened.
bool AppendSegmentFile(const std::string& SegmentFile, const std::string& OutputFile);

} // namespace torva
