#pragma once
// The program block: the application, the main window and the message loop.
namespace torva {

int RunProgram(int argc, char** argv);

} // namespace torva
