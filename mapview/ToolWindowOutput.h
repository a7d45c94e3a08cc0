#pragma once
// What the key and profile windows share when they print or save their image: the
// page's printable size between the page set-up margins, and saving a picture as a
// Windows bitmap through the main window's save dialog.
#include <QImage>

#include <cstdint>
#include <string>

#include "core/TextResolution.h"

namespace torva {

// The printable height and width of the page in printer pixels: the printer's page
// less Trunc(((near margin - offset) + (far margin - offset)) x dpi / 1000) of the
// page set-up margins (read GetPrintingOffset first).
int32_t PrintableHeight();
int32_t PrintableWidth();

// The save dialog with `Title` and the filter "Windows bitmap (*.bmp)|*.bmp"; the name
// passes MakeValidFileName with the extension "bmp" and receives `Picture`; a
// rejected name is explained and chosen again (ChooseSaveName). Cancel saves
// nothing; a file that cannot be written raises the
// input/output error and leaves no partial file (SaveImageFile).
void SaveBitmapAs(const std::string& Title, const QImage& Picture);

} // namespace torva
