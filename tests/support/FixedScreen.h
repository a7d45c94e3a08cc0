#pragma once
// Fixes the screen's work area and frame metrics, and the main window's geometry,
// while it lives.
#include "core/uFullScreen.h"
#include "platform/MainWindowGeometry.h"

namespace torva::test {

class FixedScreen : public IMainWindowGeometry {
public:
    explicit FixedScreen(tScreenMetrics metrics, int mainTop = 0, int mainHeight = 0,
                         int xWidth = 8)
        : Metrics(metrics), MainTop(mainTop), MainHeight(mainHeight), XWidth(xWidth)
    {
        SetScreenMetricsSource([this] { return Metrics; });
        InstallMainWindowGeometry(this);
        RefreshWorkArea();
    }
    ~FixedScreen() override
    {
        SetScreenMetricsSource({});
        InstallMainWindowGeometry(nullptr);
    }

    int Top() const override { return MainTop; }
    int Height() const override { return MainHeight; }
    // Every text measures XWidth per character.
    int TextWidth(const std::string& text) const override
    {
        return XWidth * static_cast<int>(text.size());
    }

    tScreenMetrics Metrics;
    int MainTop;
    int MainHeight;
    int XWidth;
};

} // namespace torva::test
