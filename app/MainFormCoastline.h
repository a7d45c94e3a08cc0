#pragma once
// The seam through which the trackline-source warning is shown.
#include <functional>

namespace torva {

class TMemoFrm;

// Shows the warning window modally until it is closed (it frees itself then). The
// default runs its own loop; tests install an answer that reads and closes it.
extern std::function<void(TMemoFrm&)> ShowWarningModally;

} // namespace torva
