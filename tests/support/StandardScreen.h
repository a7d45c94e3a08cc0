#pragma once
// The screen of the examples: a work area of 1280 x 994 (or as given), a dialog
// frame of 3, a caption of 19, and a main window 60 high at the top. Both the
// geography's metrics and the settings store's work area answer it.
#include <QRect>
#include <memory>

#include "core/uRegistry.h"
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
        SetWorkAreaSource([workWidth, workHeight] { return QRect(0, 0, workWidth, workHeight); });
    }
    ~StandardScreen() { SetWorkAreaSource({}); }
    StandardScreen(const StandardScreen&) = delete;
    StandardScreen& operator=(const StandardScreen&) = delete;

private:
    FixedScreen screen_;
};

} // namespace torva::test
