#pragma once
// Input as the window system delivers it: each event sent to the window at a point
// of it, and nothing else run in between (QTest's window events run the event loop
// after each one). What was queued before runs when the program next runs the loop,
// as when the user's input arrives while the program works.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace torva::test {

// The left button pressed, released or double-clicked at a point of a window.
inline void SendMouse(QEvent::Type Type, QWidget& Window, QPointF At)
{
    QWindow* window = Window.windowHandle();
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(Type, At, window->mapToGlobal(At), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

inline void SendClick(QWidget& Window, QPointF At)
{
    SendMouse(QEvent::MouseButtonPress, Window, At);
    SendMouse(QEvent::MouseButtonRelease, Window, At);
}

inline void SendDoubleClick(QWidget& Window, QPointF At)
{
    SendClick(Window, At);
    SendMouse(QEvent::MouseButtonDblClick, Window, At);
    SendMouse(QEvent::MouseButtonRelease, Window, At);
}

// The middle of a control, in its window's coordinates.
inline QPointF InWindow(QWidget& Control)
{
    return Control.mapTo(Control.window(), Control.rect().center());
}

inline void SendClick(QWidget& Control)
{
    SendClick(*Control.window(), InWindow(Control));
}

// A key pressed and released in a window.
inline void SendKey(QWidget& Window, Qt::Key Key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(Window.windowHandle(), &event);
    }
}

} // namespace torva::test
