#pragma once
// The program block: the application, the splash, the main window and the message loop.
#include <string>
#include <vector>

namespace torva {

// The application title.
inline constexpr const char* ApplicationTitle = "TORVA Digital Atlas";

int RunProgram(int argc, char** argv);

// The command-line arguments after the program name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

} // namespace torva
