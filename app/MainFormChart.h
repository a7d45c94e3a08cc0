#pragma once
// What the main window's chart road reads of layers that come later, and the seam
// through which it shows the chart-definition dialog.
#include <functional>
#include <string>

namespace torva {

class TSelectFrm;

// Shows the chart-definition dialog modally and gives its result (QDialog's
// Accepted or Rejected). The default runs the dialog's own loop; tests install an
// answer that presses OK or Cancel.
extern std::function<int(TSelectFrm&)> ExecuteChartDialog;

// The name of the current chart sheet (without a trailing "*") while the sheet
// set's current sheet number is above 0, else an empty text. Installed by the
// chart-sheet set; unset means no sheet is current.
extern std::function<std::string()> CurrentSheetName;

} // namespace torva
