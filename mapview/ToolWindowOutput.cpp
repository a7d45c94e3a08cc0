/*
 * Measures the printable page from the shared page set-up and printer values, and saves a picture
 * under a name chosen in the shared save dialog.
 */
#include "mapview/ToolWindowOutput.h"

#include "core/uSaveName.h"
#include "core/uPrinter.h"
#include "platform/Checked.h"
#include "platform/CommonDialogs.h"
#include "platform/ImageFile.h"

namespace torva {
namespace {

int32_t MarginPixels(double Near, double Far, double Offset, uint16_t Dpi)
{
    // The one offset is taken from both margins: margins of 1000, offset 250 and 600 dpi give 1500
    // * 600 / 1000 = 900 pixels.
    return static_cast<int32_t>(Trunc(((Near - Offset) + (Far - Offset)) * Dpi / 1000));
}

} // namespace

int32_t PrintableHeight()
{
    const TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    return PrinterPageHeight() - MarginPixels(setup.MarginTop, setup.MarginBottom, PrintOffsetTop, PrinterDpiY);
}

int32_t PrintableWidth()
{
    const TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    return PrinterPageWidth() - MarginPixels(setup.MarginLeft, setup.MarginRight, PrintOffsetLeft, PrinterDpiX);
}

void SaveBitmapAs(const std::string& Title, const QImage& Picture)
{
    TSaveDialog& dialog = MainDialogs().SaveDialog1;
    dialog.Title = Title;
    dialog.Filter = "Windows bitmap (*.bmp)|*.bmp";
    const std::string name = ChooseSaveName(dialog, "bmp");
    if (name.empty())
        return;
    SaveImageFile(name, Picture, TImageFileFormat::Bitmap);
    // Reached only after the file is written; an error raised by the save skips it.
    SavedUnder(dialog, name);
}

} // namespace torva
