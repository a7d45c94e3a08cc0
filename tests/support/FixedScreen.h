#pragma once
// Fixes the screen's work area and frame metrics, and the main window's geometry,
// while it lives. Every text measures XWidth pixels per character.
#include "core/uFullScreen.h"
#include "platform/MainFrm.h"

namespace torva::test {

class FixedScreen : public FixedMainFrm {
public:
    explicit FixedScreen(tScreenMetrics metrics, int mainTop = 0, int mainHeight = 0,
                         int xWidth = 8)
        : Metrics(metrics), XWidth(xWidth)
    {
        TopValue = mainTop;
        HeightValue = mainHeight;
        SetScreenMetricsSource([this] { return Metrics; });
        InstallMainFrm(this);
        RefreshWorkArea();
    }
    ~FixedScreen() override
    {
        SetScreenMetricsSource({});
        InstallMainFrm(nullptr);
    }

    int TextWidth(const std::string& text) const override
    {
        return XWidth * static_cast<int>(text.size());
    }
    QRect Frame() const override { return FrameValue.isValid() ? FrameValue : FixedMainFrm::Frame(); }

    tScreenMetrics Metrics;
    int XWidth;
    // The main window's frame where a test gives one with its width.
    QRect FrameValue;
};

} // namespace torva::test
