#pragma once
// Opening a file to read it. The system opens a folder as well, and reading it then
// fails (the standard stream buffer raises an exception of its own), so a folder is
// refused at the opening, as a file that cannot be opened is.
#include <fstream>
#include <string>

namespace torva {

// Opens `Path` for reading in binary mode. False when it cannot be opened or names a
// folder; errno then holds the reason (EISDIR for a folder) for SystemReason().
bool OpenInputFile(std::ifstream& In, const std::string& Path);

} // namespace torva
