/*
 * Holds the printer in use and derives page figures from it: the offset and size of the printable
 * area and the device position of a margin. GetPrintingOffset refreshes the shared resolution and
 * offset variables, which keep their old values until it runs again, so it has to follow a change
 * of printer.
 */
#include "core/uPrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "platform/Checked.h"

namespace torva {

uint8_t PrinterCanCopy = 0;
uint8_t PrinterCanCollate = 0;
double PrintOffsetTop = 0;
double PrintOffsetLeft = 0;
uint16_t PrinterDpiX = 0;
uint16_t PrinterDpiY = 0;

namespace {

QPrinter* installed = nullptr;
std::unique_ptr<QPrinter> systemPrinter;

// 75 pixels at 300 dpi are 250 thousandths of an inch; a resolution of 0, as before the first
// reading, gives 0.
double Thousandths(int pixels, uint16_t dpi) { return dpi ? double(pixels) / dpi * 1000 : 0; }

} // namespace

QPrinter& Printer()
{
    if (installed)
        return *installed;
    if (!systemPrinter)
        systemPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *systemPrinter;
}

void InstallPrinter(QPrinter* printer) { installed = printer; }

void GetPrinterCapabilities()
{
    // Qt tells only whether the driver makes copies; a driver that does collates them.
    const bool copies = Printer().supportsMultipleCopies();
    PrinterCanCopy = copies ? 1 : 0;
    PrinterCanCollate = copies ? 1 : 0;
}

namespace {

// The non-printable margins of the printer's page, in device pixels.
QMargins NonPrintablePixels(const QPrinter& printer)
{
    // A copy, so the changes below leave the printer's own layout alone.
    QPageLayout layout = printer.pageLayout();
    const QMarginsF minimum = layout.minimumMargins();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(minimum);
    return layout.marginsPixels(printer.resolution());
}

} // namespace

QPoint PrintingOffsetPixels(const QPrinter& printer)
{
    const QMargins px = NonPrintablePixels(printer);
    return {px.left(), px.top()};
}

void GetPrintingOffset()
{
    GetPrinterCapabilities();
    const QPrinter& printer = Printer();
    const QPoint offset = PrintingOffsetPixels(printer);
    // The resolutions are set first because the offsets below are divided by them.
    PrinterDpiY = Narrow<uint16_t>(printer.logicalDpiY());
    PrinterDpiX = Narrow<uint16_t>(printer.logicalDpiX());
    PrintOffsetTop = Thousandths(offset.y(), PrinterDpiY);
    PrintOffsetLeft = Thousandths(offset.x(), PrinterDpiX);
}

namespace {

QSize PrintableSize()
{
    const QPrinter& printer = Printer();
    const QMargins margins = NonPrintablePixels(printer);
    const QSize paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    return paper.shrunkBy(margins);
}

} // namespace

int PrinterPageWidth() { return PrintableSize().width(); }

int PrinterPageHeight() { return PrintableSize().height(); }

uint16_t PageOrigin(double Margin, double Offset, uint16_t Dpi)
{
    // Margin 1000 and offset 250 at 300 dpi give pixel 225; a margin smaller than the offset gives
    // 0.
    return Narrow<uint16_t>(Trunc(std::max(0.0, (Margin - Offset) * Dpi / 1000)));
}

} // namespace torva
