#pragma once
// The trace switch: off when the program starts, set by no command. When on, every
// constructor and destructor of the program's own classes shows its class name
// followed by ".Create" or ".Destroy".
#include <string>

namespace torva {

extern bool DebugMode;

// Shows `text` ("tChartObj.Create") in a message box when DebugMode is on.
void Trace(const std::string& text);

} // namespace torva
