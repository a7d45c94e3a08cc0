#pragma once
// The seam through which the main window shows the chart-definition dialog.
#include <functional>

namespace torva {

class TSelectFrm;

// Shows the chart-definition dialog modally and gives its result (QDialog's
// Accepted or Rejected). The default runs the dialog's own loop; tests install an
// answer that presses OK or Cancel.
extern std::function<int(TSelectFrm&)> ExecuteChartDialog;

// Closes the map window now, so that nothing of it outlives the call.
void CloseMapWindow();

} // namespace torva
