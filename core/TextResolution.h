#pragma once
// The resolution text is drawn at. A drawing target keeps the screen's resolution for
// its layout also while it draws on a printer page, but a font sized in pixels must
// take the printer's own resolution there, or the printed text shrinks by the ratio
// of the two.
#include <QFont>

namespace torva {

class tCanvasClass;

// The screen's logical pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

// Vertical pixels per inch of the text drawn through `Target`: the page's while the
// target's canvas draws on a page (a printer's, a PDF file's), else the target's own.
int TextPixelsPerInchY(const tCanvasClass& Target);

// Pixel size on the target of a font of `Points` points (at least 1).
int FontPixels(double Points, const tCanvasClass& Target);

// `ScreenFont`, sized in screen pixels, at the same physical size on the target; a
// font sized in points is returned as it is (the device scales it).
QFont FontOnTarget(QFont ScreenFont, const tCanvasClass& Target);

} // namespace torva
