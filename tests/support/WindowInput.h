#pragma once
// Input as the window system delivers it: each event sent to the window at a point
// of it, and nothing else run in between (QTest's window events run the event loop
// after each one). What was queued before runs when the program next runs the loop,
// as when the user's input arrives while the program works.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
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

// A key pressed and released in a window: its focus widget gets it, unless a modal
// window blocks it.
inline void SendKey(QWidget& Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
                    const QString& Text = {})
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Key, Modifiers, Text);
        QCoreApplication::sendEvent(Window.windowHandle(), &event);
    }
}

// Characters typed in a window, one key each.
inline void SendText(QWidget& Window, const QString& Text)
{
    for (const QChar c : Text)
        SendKey(Window, QTest::asciiToKey(char(c.toLatin1())), Qt::NoModifier, QString(c));
}

} // namespace torva::test
