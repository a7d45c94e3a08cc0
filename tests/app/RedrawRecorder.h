#pragma once
// Stands in for the map redraw while it lives: each redraw of a map window records
// the NeedsFullRedraw it found.
#include <functional>
#include <vector>

#include "mapview/frmMap.h"

namespace torva::test {

class RedrawRecorder {
public:
    RedrawRecorder() : previous_(TMapFrm::Links.RedrawMap)
    {
        TMapFrm::Links.RedrawMap = [this](TMapFrm& Map, bool) { Calls.push_back(Map.NeedsFullRedraw); };
    }
    ~RedrawRecorder() { TMapFrm::Links.RedrawMap = previous_; }
    RedrawRecorder(const RedrawRecorder&) = delete;
    RedrawRecorder& operator=(const RedrawRecorder&) = delete;

    std::vector<int> Calls;

private:
    std::function<void(TMapFrm&, bool)> previous_;
};

} // namespace torva::test
