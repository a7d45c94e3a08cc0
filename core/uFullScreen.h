#pragma once
// The desktop work area and the largest map window that fits below the main window.
// The screen's values come from one source: Qt's screens and style by default;
// tests install fixed values. The work area is that of the monitor the main window
// is on (the primary before there is a main window).
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

namespace torva {

struct tWorkArea {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0; // exclusive
    int32_t Bottom = 0; // exclusive
};

// What the windowing system tells of the screen.
struct tScreenMetrics {
    tWorkArea WorkArea;   // the screen without the task bar: the main window's monitor's
    int DialogFrameX = 0; // width of a dialog frame
    int DialogFrameY = 0; // height of a dialog frame
    int CaptionHeight = 0;
    // The work area of each monitor, the primary's first; none: WorkArea alone.
    std::vector<QRect> Monitors = {};
};

// The last work area read by RefreshWorkArea.
extern tWorkArea WorkArea;

// Replaces the source of the screen's values; an empty function restores Qt's.
void SetScreenMetricsSource(std::function<tScreenMetrics()> source);
tScreenMetrics ScreenMetrics();

// Reads the work area again into WorkArea.
void RefreshWorkArea();
// Right - left, bottom - top and left of WorkArea, 16-bit (the range error otherwise).
uint16_t WorkAreaWidth();
uint16_t WorkAreaHeight();
uint16_t WorkAreaLeft();
// The widest map-window client that fits the work area.
uint16_t MaxMapClientWidth();
// The client height of a map window reaching from the main window's lower edge to
// the bottom of the work area.
uint16_t MaxMapClientHeight();

// The work area of the monitor the map window opens on: the one its stored frame
// (IMapWindow::StoredFrame) lies on, as MonitorOf (platform/ScreenPlace.h) chooses;
// the main window's (WorkArea, read afresh) with one monitor or no map window.
QRect MapWorkArea();
// As above, on the work area `Area`: the widest client, and the tallest from the main
// window's lower edge (from the area's top where the main window lies on another
// monitor) to the area's bottom.
uint16_t MaxMapClientWidth(const QRect& Area);
uint16_t MaxMapClientHeight(const QRect& Area);

} // namespace torva
