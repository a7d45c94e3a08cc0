/*
 * Places windows by rectangle arithmetic on the monitors' work areas. MonitorWorkAreas reads them
 * afresh at each call, MonitorOf picks one by overlap, and ClearOfMainWindow cuts the main
 * window's band out of it. The main window's frame comes from MainFrmGeometry, and a width of 0 or
 * less counts as not known.
 */
#include "platform/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "platform/MainFrm.h"

namespace torva {

namespace {

int64_t Overlap(const QRect& A, const QRect& B)
{
    const QRect common = A.intersected(B);
    // Widened before multiplying, so that the area of large rectangles does not overflow int.
    return common.isEmpty() ? 0 : int64_t{common.width()} * common.height();
}

} // namespace

void CentreOnScreen(QWidget& Window)
{
    const QScreen* screen = Window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        Window.move(screen->availableGeometry().center() - Window.rect().center());
}

void CentreInRoom(QWidget& Window, const QMargins& Frame)
{
    // In the window's own coordinates, so the corner is the negated left and top margins. A
    // 200x100 window with margins 4, 24, 4, 4 has its corner at (-4, -24); centred in a 1920x1040
    // area at the origin, its frame goes to (856, 456).
    const QRect outer = Window.rect().marginsAdded(Frame);
    QRect area = MainWindowsWorkArea(Window);
    if (area.isEmpty())
        return;
    if (const QRect room = ClearOfMainWindow(area, MainFrmGeometry().Frame()); room.height() >= outer.height())
        area = room;
    // Placed by its frame's corner (before the window is made, a move places the frame).
    Window.move(area.center() - outer.center() + outer.topLeft());
}

std::vector<QRect> MonitorWorkAreas()
{
    std::vector<QRect> areas;
    // The primary has to stay at index 0, which MonitorOf returns when nothing overlaps.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.push_back(screen->availableGeometry());
    return areas;
}

std::size_t MonitorOf(const QRect& Frame, const std::vector<QRect>& Areas)
{
    std::size_t best = 0;
    int64_t most = 0;
    for (std::size_t i = 0; i < Areas.size(); ++i)
        if (const int64_t overlap = Overlap(Frame, Areas[i]); overlap > most) {
            most = overlap;
            best = i;
        }
    return best;
}

QRect MonitorWorkAreaOf(const QRect& Frame)
{
    const std::vector<QRect> areas = MonitorWorkAreas();
    return areas.empty() ? QRect() : areas[MonitorOf(Frame, areas)];
}

QRect MainWindowsWorkArea(const QWidget& Window)
{
    const QRect main = MainFrmGeometry().Frame();
    return MonitorWorkAreaOf(main.width() > 0 ? main : Window.frameGeometry());
}

QRect ClearOfMainWindow(const QRect& Area, const QRect& MainWindow)
{
    if (MainWindow.width() <= 0 || !MainWindow.intersects(Area))
        return Area;
    // QRect's bottom is inclusive, hence the steps of 1. With an area of rows 0 to 1039 and a main
    // window on rows 0 to 99, above has height 0 and below spans 100 to 1039, height 940.
    QRect above = Area;
    above.setBottom(std::min(Area.bottom(), MainWindow.top() - 1));
    QRect below = Area;
    below.setTop(std::max(Area.top(), MainWindow.bottom() + 1));
    return above.height() > below.height() ? above : below;
}

QRect RoomOnMonitorOf(const QRect& Frame)
{
    const QRect area = MonitorWorkAreaOf(Frame);
    return area.isEmpty() ? area : ClearOfMainWindow(area, MainFrmGeometry().Frame());
}

} // namespace torva
