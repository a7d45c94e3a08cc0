#pragma once
// Where the program and the user's files live.
#include <string>

namespace torva {

// The executable's folder, with a trailing separator. Tests may fix it.
std::string ProgramDirectory();
void SetProgramDirectory(const std::string& dir);

// The "TEMP" variable when set, else the system's temporary folder; trailing separator.
// The folder may not exist (a variable naming a missing one); empty when none is named.
std::string TempPath();

// The user's documents folder (empty when the system has none).
std::string DocumentsPath();

// Turns a path in the data tree's own notation ("\Atlas\Vector\WVS\") into a native one.
std::string NativePath(const std::string& path);

} // namespace torva
