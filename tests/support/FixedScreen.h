#pragma once
// Fixed screen metrics for the life of the object: a work area of 1280 x 994, a
// dialog frame of 3, a caption of 19, and a main window 60 high at the top.
#include <QRect>

#include "core/uFullScreen.h"
#include "core/uRegistry.h"
#include "platform/MainFrm.h"
#include "platform/MainWindowGeometry.h"

namespace torva::test {

class FixedScreen {
public:
    FixedScreen(int workWidth = 1280, int workHeight = 994, int mainHeight = 60)
    {
        tScreenMetrics m;
        m.WorkArea = {0, 0, workWidth, workHeight};
        m.DialogFrameX = 3;
        m.DialogFrameY = 3;
        m.CaptionHeight = 19;
        SetScreenMetricsSource([m] { return m; });
        SetWorkAreaSource([workWidth, workHeight] { return QRect(0, 0, workWidth, workHeight); });
        mainFrm_.TopValue = 0;
        mainFrm_.HeightValue = mainHeight;
        InstallMainFrm(&mainFrm_);
        geometry_.height = mainHeight;
        InstallMainWindowGeometry(&geometry_);
        RefreshWorkArea();
    }
    ~FixedScreen()
    {
        InstallMainWindowGeometry(nullptr);
        InstallMainFrm(nullptr);
        SetWorkAreaSource({});
        SetScreenMetricsSource({});
    }
    FixedScreen(const FixedScreen&) = delete;
    FixedScreen& operator=(const FixedScreen&) = delete;

private:
    struct Geometry : IMainWindowGeometry {
        int height = 0;
        int Top() const override { return 0; }
        int Height() const override { return height; }
        int TextWidth(const std::string& text) const override { return 8 * static_cast<int>(text.size()); }
    };
    FixedMainFrm mainFrm_;
    Geometry geometry_;
};

} // namespace torva::test
