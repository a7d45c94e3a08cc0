#pragma once
// The one way the program opens a file to read it (data files, the settings, the
// documents, user data). The system opens more than files: a folder, a named pipe
// (whose opening waits for a writer and whose reading waits for its data), a device
// (whose reading may never end: /dev/zero) or a socket. These are refused at the
// opening, before a byte is read; the opening never waits; and a read takes no more
// than the size the file had when it was opened. Whatever stands at a path to be
// written, see NotAFile.
#include <sstream>
#include <string>

namespace torva {

// What stands at Path when it is there and is no regular file: "a folder", "a named
// pipe", "a device", "a socket" or "a special file" (symbolic links followed).
// Empty for a regular file and when nothing is there. Nothing is opened.
std::string NotAFile(const std::string& Path);

// The reason given for a path where NotAFile found `What`: "Is a directory" (the
// system's text) for a folder, else "Is a named pipe, not a file" and so on.
std::string NotAFileReason(const std::string& What);

// Reads the file at Path whole into Bytes. False when it cannot be opened, is no
// regular file or cannot be read; Reason then says why (the system's reason, or
// NotAFileReason) and Bytes is empty.
bool ReadInputFile(const std::string& Path, std::string& Bytes, std::string& Reason);

// The same as a stream over the file's bytes, read from the start.
bool OpenInputFile(std::istringstream& In, const std::string& Path, std::string& Reason);

} // namespace torva
