/*
 * Turns the state of the desktop and of Qt into one text for a test's failure message. DesktopSeen
 * asks the X server and window manager through XDesktop, asks QApplication for Qt's own view, and
 * puts both side by side so that a disagreement shows. The helpers turn ids, widgets, rectangles
 * and times into words, with "none" for a missing window, widget or rectangle.
 */
#include "DesktopSeen.h"

#include <QApplication>

#include <iomanip>
#include <sstream>

namespace torva::test {

// Gives 0 both for no widget and for one that has no native window yet.
XDesktop::Window WindowId(const QWidget* Window)
{
    return Window != nullptr ? XDesktop::Window(Window->internalWinId()) : 0;
}

std::string WindowNamed(XDesktop::Window Id)
{
    // Must come before the search: WindowId is 0 for a top-level widget without a native window,
    // so an Id of 0 would match such a widget.
    if (Id == 0)
        return "none";
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (WindowId(window) == Id)
            return Named(window);
    std::ostringstream text;
    text << "0x" << std::hex << Id << " (not the program's)";
    return text.str();
}

std::string Named(const QWidget* Widget)
{
    if (Widget == nullptr)
        return "none";
    return Widget->objectName().isEmpty() ? Widget->metaObject()->className() : Widget->objectName().toStdString();
}

std::string RectText(const std::optional<QRect>& Rect)
{
    // A plain QRect, such as geometry(), converts to a filled optional, so "none" comes only from
    // an empty one.
    if (!Rect)
        return "none";
    std::ostringstream text;
    text << Rect->x() << "," << Rect->y() << " " << Rect->width() << "x" << Rect->height();
    return text.str();
}

// Rounds to a tenth: 12340 gives "12.3 s", 40 gives "0.0 s".
std::string SecondsText(qint64 Milliseconds)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << double(Milliseconds) / 1000 << " s";
    return text.str();
}

std::string DesktopSeen(const XDesktop& Desktop)
{
    std::ostringstream text;
    const std::optional<QPoint> pointer = Desktop.Pointer();
    text << "seen: active window (window manager) " << WindowNamed(Desktop.Active()) << ", input focus (X server) "
         << WindowNamed(Desktop.InputFocus()) << ", pointer at "
         << (pointer ? std::to_string(pointer->x()) + "," + std::to_string(pointer->y()) : "?")
         << "; Qt's active window " << Named(QApplication::activeWindow()) << ", focus "
         << Named(QApplication::focusWidget()) << ", modal " << Named(QApplication::activeModalWidget())
         << ", menu " << Named(QApplication::activePopupWidget());
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Without an X id there is nothing to ask the X server about.
        if (!window->isVisible() || window->internalWinId() == 0)
            continue;
        // geometry() leaves out the window frame, so it compares with ClientArea, not with Frame.
        text << "\n  " << Named(window) << ": Qt's client area " << RectText(window->geometry())
             << ", the X server's " << RectText(Desktop.ClientArea(WindowId(window))) << ", frame "
             << RectText(Desktop.Frame(WindowId(window))) << (Desktop.Shown(WindowId(window)) ? "" : ", not shown");
    }
    return text.str();
}

} // namespace torva::test
