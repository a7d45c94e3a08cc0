/*
 * Works out font sizes for a drawing target from two resolutions: the target's own, used for
 * layout, and that of the page its canvas may be drawing on.
 */
#include "core/TextResolution.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "core/uCanvas.h"
#include "platform/Checked.h"

namespace torva {

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
    // Also covers a screen whose resolution rounds to 0.
    return dpi > 0 ? dpi : 96;
}

int TextPixelsPerInchY(const tCanvasClass& Target)
{
    const TCanvas* canvas = Target.GetCanvas();
    const QPaintDevice* device = canvas ? canvas->Device() : nullptr;
    // The cast yields null for a null device, so the call after it is reached only with a real
    // page.
    if (dynamic_cast<const QPagedPaintDevice*>(device) && device->logicalDpiY() > 0)
        return device->logicalDpiY();
    return Target.GetPixelsPerInchY() > 0 ? Target.GetPixelsPerInchY() : ScreenPixelsPerInch();
}

// 12 points give 16 pixels at 96 dpi and 100 at 600 dpi.
int FontPixels(double Points, const tCanvasClass& Target)
{
    return std::max(1, Round(Points * TextPixelsPerInchY(Target) / 72.0));
}

QFont FontOnTarget(QFont ScreenFont, const tCanvasClass& Target)
{
    const int screenDpi = Target.GetPixelsPerInchY() > 0 ? Target.GetPixelsPerInchY() : ScreenPixelsPerInch();
    // Qt reports -1 here for a font sized in points. A 16-pixel font on a 96 dpi target becomes
    // 100 pixels on a 600 dpi page.
    if (ScreenFont.pixelSize() > 0)
        ScreenFont.setPixelSize(
            std::max(1, Round(double(ScreenFont.pixelSize()) * TextPixelsPerInchY(Target) / screenDpi)));
    return ScreenFont;
}

} // namespace torva
