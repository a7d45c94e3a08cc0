/*
 * Checks the page measurements taken from the installed printer: resolution, non-printable offset,
 * page size and the origin of a job's canvas. A PdfPrinter object installs a printer with known
 * margins for as long as it lives, and the functions under test leave their results in global
 * variables that the tests read afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/PrintJob.h"
#include "core/uPrinter.h"
#include "platform/Canvas.h"
#include "platform/RunError.h"

using namespace torva;

namespace {

// A PDF printer at 600 dpi on A4 whose non-printable margins are 50 pixels at the
// left and 75 at the top; page-setup margins of one inch.
struct PdfPrinter {
    // Dir is declared first and so destroyed last, which keeps the folder in place until the
    // printer is gone.
    QTemporaryDir Dir;
    QPrinter Printer{QPrinter::HighResolution};
    PdfPrinter()
    {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Dir.filePath("page.pdf"));
        Printer.setResolution(600);
        // Turns pixels into millimetres at 25.4 to the inch: 50 pixels at 600 dpi are about 2.117
        // mm, and 75 are 3.175 mm.
        const QMarginsF minimum(50 * 25.4 / 600, 75 * 25.4 / 600, 0, 0);
        Printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(25.4, 25.4, 25.4, 25.4),
                                          QPageLayout::Millimeter, minimum));
        InstallPrinter(&Printer);
    }
    ~PdfPrinter() { InstallPrinter(nullptr); }
};

} // namespace

TEST(Printer, OffsetAndResolutionFromThePageLayout)
{
    PdfPrinter pdf;
    // Both start at 1, so the zeros below must have been set by GetPrintingOffset.
    PrinterCanCopy = PrinterCanCollate = 1;
    GetPrintingOffset();
    EXPECT_EQ(PrinterDpiX, 600);
    EXPECT_EQ(PrinterDpiY, 600);
    // Offsets are in thousandths of an inch: 50 / 600 gives 83.333 and 75 / 600 gives 125.
    EXPECT_NEAR(PrintOffsetLeft, 83.333, 0.001);
    EXPECT_DOUBLE_EQ(PrintOffsetTop, 125);
    // A PDF file has no driver that makes copies.
    EXPECT_EQ(PrintCopiesByDriver, 0);
    EXPECT_EQ(PrinterCanCollate, 0);

    // Cleared to show that GetPrinterPageSize works out the offset again by itself.
    PrintOffsetTop = 0;
    GetPrinterPageSize();
    EXPECT_DOUBLE_EQ(PrintOffsetTop, 125);
    // A4 is 4961 x 7016 pixels at 600 dpi, less the non-printable margins.
    EXPECT_NEAR(PrinterPageWidth(), 4961 - 50, 4);
    EXPECT_NEAR(PrinterPageHeight(), 7016 - 75, 4);
}

TEST(Printer, PageOriginIsClampedAtTheOffset)
{
    // The origin is (margin - offset) * dpi / 1000, so (1000 - 125) * 600 / 1000 = 525. A margin
    // inside the offset gives 0.
    const struct { double Margin, Offset; uint16_t Dpi; uint16_t Origin; } cases[] = {
        {1000, 125, 600, 525}, {1000, 83.333, 600, 550}, {100, 125, 600, 0}, {0, 0, 300, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PageOrigin(c.Margin, c.Offset, c.Dpi), c.Origin) << c.Margin << " " << c.Offset;
    // A margin of 1e6 would give 600000, more than the 16-bit result can hold.
    EXPECT_THROW(PageOrigin(1e6, 0, 600), ERangeError);
}

TEST(Printer, CanvasOriginIsThePrintableCorner)
{
    PdfPrinter pdf;
    TPrintJob job("page");
    TCanvas& canvas = job.Canvas();
    EXPECT_EQ(canvas.Origin(), QPoint(50, 75));
    canvas.SetBrushColor(0x000000FF);
    canvas.FillRect(0, 0, 100, 100);
    job.Finish();
    EXPECT_GT(QFileInfo(pdf.Dir.filePath("page.pdf")).size(), 0);
}
