#pragma once
// The printer's capabilities, resolution and printing offset, read from the current
// QPrinter's page layout before every print job, and the page layout shared by the
// printing routines. A print job on it: core/PrintJob.h.
#include <QPoint>
#include <cstdint>

class QPrinter;

namespace torva {

extern uint8_t PrinterCanCopy;    // the driver prints several copies itself
extern uint8_t PrinterCanCollate; // the driver collates them
extern double PrintOffsetTop;     // non-printable top, thousandths of an inch
extern double PrintOffsetLeft;    // non-printable left, thousandths of an inch
extern uint16_t PrinterDpiX;
extern uint16_t PrinterDpiY;
// The same flag under the name the printing commands use.
inline uint8_t& PrintCopiesByDriver = PrinterCanCopy;

// The current printer: the installed one, or the system's default printer.
QPrinter& Printer();
// Installs `printer` (not owned); nullptr returns to the default printer.
void InstallPrinter(QPrinter* printer);

// Reads the capability flags of the current printer.
void GetPrinterCapabilities();
// Reads the capabilities, the resolutions and the printing offsets.
void GetPrintingOffset();
// The same service under the name the printing commands use.
inline void GetPrinterPageSize() { GetPrintingOffset(); }

// The offset of the printable area from the paper's corner, in device pixels.
QPoint PrintingOffsetPixels(const QPrinter& printer);
// The printable area's size in device pixels.
int PrinterPageWidth();
int PrinterPageHeight();

// A drawing-area origin in printer pixels: Trunc((margin - offset) x dpi / 1000),
// margin and offset in thousandths of an inch. A margin inside the non-printable
// offset gives 0.
uint16_t PageOrigin(double Margin, double Offset, uint16_t Dpi);

} // namespace torva
