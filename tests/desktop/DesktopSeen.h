#pragma once
// What a desktop test sees when a wait of it fails: the window the window manager has
// active, the X server's input focus and the pointer, Qt's active window, focus, modal
// window and menu, and each shown window of the program where Qt and the X server have
// it.
#include <QRect>
#include <QWidget>

#include <optional>
#include <string>

#include "XDesktop.h"

namespace torva::test {

std::string DesktopSeen(const XDesktop& Desktop);

// The window's X id, without making it (or its siblings) native as winId() would.
XDesktop::Window WindowId(const QWidget* Window);
// The program's window with this X id by name, or the id.
std::string WindowNamed(XDesktop::Window Id);
// A widget's name in a message: its object name, else its class's.
std::string Named(const QWidget* Widget);
// A rectangle in a message: "x,y wxh", or "none".
std::string RectText(const std::optional<QRect>& Rect);
// A time in a message: "12.3 s".
std::string SecondsText(qint64 Milliseconds);

} // namespace torva::test
