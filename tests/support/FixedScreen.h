#pragma once
// Fixes the screen's work area and frame metrics, the settings store's work area and
// the main window's geometry while it lives. Every text measures XWidth pixels per
// character. The default is a 1280 x 994 work area, dialog frames of 3, a caption of
// 19 and a main window 60 high at the top.
#include <QRect>

#include "core/uFullScreen.h"
#include "core/uRegistry.h"
#include "platform/MainFrm.h"

namespace torva::test {

class FixedScreen : public FixedMainFrm {
public:
    FixedScreen() : FixedScreen(tScreenMetrics{{0, 0, 1280, 994}, 3, 3, 19}, 0, 60) {}

    explicit FixedScreen(tScreenMetrics metrics, int mainTop = 0, int mainHeight = 0,
                         int xWidth = 8)
        : Metrics(metrics), XWidth(xWidth)
    {
        TopValue = mainTop;
        HeightValue = mainHeight;
        SetScreenMetricsSource([this] { return Metrics; });
        const tWorkArea& w = Metrics.WorkArea;
        SetWorkAreaSource([w] { return QRect(w.Left, w.Top, w.Right - w.Left, w.Bottom - w.Top); });
        InstallMainFrm(this);
        RefreshWorkArea();
    }
    ~FixedScreen() override
    {
        SetWorkAreaSource({});
        SetScreenMetricsSource({});
        InstallMainFrm(nullptr);
    }
    FixedScreen(const FixedScreen&) = delete;
    FixedScreen& operator=(const FixedScreen&) = delete;

    int TextWidth(const std::string& text) const override
    {
        return XWidth * static_cast<int>(text.size());
    }

    tScreenMetrics Metrics;
    int XWidth;
};

} // namespace torva::test
