#pragma once
// The trace switch: while DebugMode is on, constructors and destructors announce
// themselves ("tChartObj.Create") in a message box. Off at start; no command sets it.
namespace torva {

extern bool DebugMode;

// Shows `text` in a message box when DebugMode is on.
void Trace(const char* text);

} // namespace torva
