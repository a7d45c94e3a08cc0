#pragma once
// What the main window's chart road reads of layers that come later.
#include <functional>
#include <string>

namespace torva {

// The name of the current chart sheet (without a trailing "*") while the sheet
// set's current sheet number is above 0, else an empty text. Installed by the
// chart-sheet set; unset means no sheet is current.
extern std::function<std::string()> CurrentSheetName;

} // namespace torva
