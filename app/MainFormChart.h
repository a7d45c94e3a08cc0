#pragma once
// The seam through which the main window shows the chart-definition dialog.
#include <cstdint>
#include <functional>

namespace torva {

class TSelectFrm;

// Shows the chart-definition dialog modally and gives its result (QDialog's
// Accepted or Rejected). The default runs the dialog's own loop; tests install an
// answer that presses OK or Cancel.
extern std::function<int(TSelectFrm&)> ExecuteChartDialog;
// The default: the dialog's own loop, run again after each pick on the map
// ("Select Area" hides the dialog until the pick's map has gone).
int RunChartDialogModal(TSelectFrm& Dialog);

// The central meridian shown in the caption of CentralMeridian1: the whole number
// from the 21st character up to the first blank, negated when the letter after the
// blank is the west letter. A number that does not convert raises EConvertError.
int16_t CaptionCentralMeridian();

// Closes the map window now, so that nothing of it outlives the call.
void CloseMapWindow();

} // namespace torva
