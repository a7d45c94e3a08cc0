#include "core/uFullScreen.h"

#include <QApplication>
#include <QStyle>

#include "platform/Checked.h"
#include "platform/MainFrm.h"
#include "platform/ScreenPlace.h"

namespace torva {

tWorkArea WorkArea;

namespace {

std::function<tScreenMetrics()> source;

tScreenMetrics QtScreenMetrics()
{
    tScreenMetrics m;
    m.Monitors = MonitorWorkAreas();
    if (!m.Monitors.empty()) {
        const QRect main = MainFrmGeometry().Frame();
        const QRect r = m.Monitors[main.isEmpty() ? 0 : MonitorOf(main, m.Monitors)];
        m.WorkArea = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    // The window manager draws the real frames; the style's metrics stand in for them.
    const QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance())
                              ? QApplication::style() : nullptr;
    m.DialogFrameX = m.DialogFrameY =
        style ? style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 3;
    m.CaptionHeight = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 23;
    return m;
}

} // namespace

void SetScreenMetricsSource(std::function<tScreenMetrics()> s) { source = std::move(s); }

tScreenMetrics ScreenMetrics() { return source ? source() : QtScreenMetrics(); }

void RefreshWorkArea() { WorkArea = ScreenMetrics().WorkArea; }

uint16_t WorkAreaWidth()
{
    return Narrow<uint16_t>(int64_t{WorkArea.Right} - WorkArea.Left);
}

uint16_t WorkAreaHeight()
{
    return Narrow<uint16_t>(int64_t{WorkArea.Bottom} - WorkArea.Top);
}

uint16_t WorkAreaLeft() { return Narrow<uint16_t>(WorkArea.Left); }

uint16_t MaxMapClientWidth()
{
    return Narrow<uint16_t>(int64_t{WorkAreaWidth()} - 2 * int64_t{ScreenMetrics().DialogFrameX});
}

uint16_t MaxMapClientHeight()
{
    // The main window's top is a screen position and already holds the work area's
    // top (a task bar at the top), so only the bottom edge is taken from the area.
    const tScreenMetrics m = ScreenMetrics();
    const IMainFrm& main = MainFrmGeometry();
    return Narrow<uint16_t>(int64_t{WorkArea.Bottom} - main.Top() - main.Height() -
                            2 * int64_t{m.DialogFrameY} - m.CaptionHeight);
}

} // namespace torva
