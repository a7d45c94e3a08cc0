#pragma once
// The map tools' cursors "Query", "Zoom", "Carter", "Distance" and "Profile",
// drawn by the program itself, and the screen cursor slots they live in.
#include <QCursor>
#include <string>

namespace torva {

constexpr int crZoom = 17;
constexpr int crCarter = 18;
constexpr int crQuery = 19;
constexpr int crDistance = 29;
constexpr int crProfile = 30;

// The cursor resource of that name ("Query", ...); the arrow for another name.
QCursor ToolCursorResource(const std::string& Name);

// Loads the five cursors into their screen slots.
void ToolCursors();

} // namespace torva
