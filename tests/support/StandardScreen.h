#pragma once
// The screen of the examples: a work area of 1280 x 994 (or as given), a dialog
// frame of 3, a caption of 19, and a main window 60 high at the top.
#include "support/FixedScreen.h"

namespace torva::test {

inline tScreenMetrics StandardMetrics(int workWidth, int workHeight)
{
    tScreenMetrics m;
    m.WorkArea = {0, 0, workWidth, workHeight};
    m.DialogFrameX = 3;
    m.DialogFrameY = 3;
    m.CaptionHeight = 19;
    return m;
}

class StandardScreen {
public:
    explicit StandardScreen(int workWidth = 1280, int workHeight = 994, int mainHeight = 60)
        : screen_(StandardMetrics(workWidth, workHeight), 0, mainHeight)
    {
    }
    StandardScreen(const StandardScreen&) = delete;
    StandardScreen& operator=(const StandardScreen&) = delete;

private:
    FixedScreen screen_;
};

} // namespace torva::test
