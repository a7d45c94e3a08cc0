#pragma once
// The once-per-run warning about the meaning of the IHO DCDB trackline data, shown
// when that trackline series is chosen (Select menu or chart-definition dialog).
#include <functional>

class QWidget;

namespace torva {

class TMemoFrm;

// Shows the warning in a text window owned by `Owner`, modally, then sets the
// chart's TracklineWarningShown.
void ShowTracklineWarning(QWidget* Owner);

// Runs the warning window until the user closes it. Tests install an answer that
// reads the window and closes it; RunTracklineWarningModal is the program's own.
extern std::function<void(TMemoFrm&)> RunTracklineWarning;
void RunTracklineWarningModal(TMemoFrm& Window);

} // namespace torva
