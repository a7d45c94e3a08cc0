#include "platform/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace torva {

void CentreOnScreen(QWidget& Window)
{
    const QScreen* screen = Window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        Window.move(screen->availableGeometry().center() - Window.rect().center());
}

} // namespace torva
