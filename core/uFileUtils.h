#pragma once
// File utilities: the temporary directory, a cleaned-up output file name and the
// path of a shell special folder.
#include <functional>
#include <optional>
#include <string>

namespace torva {

// The system's temporary path with a trailing separator. When that directory does
// not exist, asks for another one through the installed prompt (the temporary-
// directory dialog) and returns its text on OK, or an empty string otherwise. The
// folder chosen serves, while it exists, until a prompt is installed again: one
// export asks once.
std::string GetTempDirectory();

// The prompt GetTempDirectory shows for a missing temporary directory: the chosen
// directory, or nothing on Cancel. Without one installed the answer is Cancel.
using TempDirectoryPrompt = std::function<std::optional<std::string>()>;
void SetTempDirectoryPrompt(TempDirectoryPrompt prompt);

// Splits Name at the last "\", "/" or ":" into directory and file name, trims the
// blanks around the file name and joins them again; appends "." + DefaultExt when
// the file name has no extension. Empty when the file name is empty or blank, or
// the result holds "?" or is longer than 260 characters.
std::string MakeValidFileName(const std::string& Name, const std::string& DefaultExt);
// Why MakeValidFileName rejects Name ("the file name is empty", ...); empty when
// it accepts it.
std::string InvalidFileNameReason(const std::string& Name, const std::string& DefaultExt);

// Shell special folders by number.
inline constexpr int CSIDL_PERSONAL = 5;           // the user's documents folder
inline constexpr int CSIDL_DESKTOPDIRECTORY = 16;  // the user's desktop

// Path := the folder's path; empty when the system has no such folder.
void GetSpecialFolderPath(int CSIDL, std::string& Path);

} // namespace torva
