#include "core/uFullScreen.h"

#include <QApplication>
#include <QStyle>

#include "core/uMapWindow.h"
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

namespace {

QRect AsRect(const tWorkArea& Area)
{
    return {QPoint(Area.Left, Area.Top), QPoint(Area.Right - 1, Area.Bottom - 1)};
}

} // namespace

uint16_t MaxMapClientWidth()
{
    return MaxMapClientWidth(AsRect(WorkArea));
}

uint16_t MaxMapClientHeight()
{
    return MaxMapClientHeight(AsRect(WorkArea));
}

QRect MapWorkArea()
{
    RefreshWorkArea();
    const std::vector<QRect> monitors = ScreenMetrics().Monitors;
    const IMapWindow* map = MapWindow();
    const QRect stored = map != nullptr ? map->StoredFrame() : QRect();
    if (monitors.size() < 2 || stored.isEmpty())
        return AsRect(WorkArea);
    return monitors[MonitorOf(stored, monitors)];
}

uint16_t MaxMapClientWidth(const QRect& Area)
{
    return Narrow<uint16_t>(int64_t{Area.width()} - 2 * int64_t{ScreenMetrics().DialogFrameX});
}

uint16_t MaxMapClientHeight(const QRect& Area)
{
    // The main window's top is a screen position and already holds the work area's
    // top (a task bar at the top), so only the bottom edge is taken from the area;
    // a main window on another monitor (of a known width) leaves the area whole.
    const tScreenMetrics m = ScreenMetrics();
    const IMainFrm& main = MainFrmGeometry();
    const QRect frame = main.Frame();
    const bool elsewhere = frame.width() > 0 && !frame.intersects(Area);
    const int64_t top = elsewhere ? int64_t{Area.top()} : int64_t{main.Top()} + main.Height();
    return Narrow<uint16_t>(int64_t{Area.top()} + Area.height() - top - 2 * int64_t{m.DialogFrameY} -
                            m.CaptionHeight);
}

} // namespace torva
