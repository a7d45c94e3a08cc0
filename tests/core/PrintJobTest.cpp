// A print job whose printer writes a PDF file: the file is the document the printer
// itself writes, and it replaces the named file only when the job finishes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "core/PrintJob.h"
#include "core/TextResolution.h"
#include "core/uCanvas.h"
#include "core/uPrinter.h"
#include "support/PdfInfo.h"
#include "support/PdfPrinter.h"

namespace torva {
namespace {

// A file that cannot be opened gives an empty array.
QByteArray Bytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file without its creation time, the one part two prints of a page may differ in.
QByteArray Timeless(QByteArray Pdf)
{
    // Latin-1 maps every byte to one character and back, so the binary parts of the PDF come
    // through unchanged; UTF-8 would alter them.
    static const QRegularExpression created(R"(/CreationDate \(D:[^)]*\))");
    return QString::fromLatin1(Pdf).remove(created).toLatin1();
}

// Two pages of boxes, text and a picture, through the canvas of a print job.
void DrawTwoPages(TCanvas& Page, const std::function<void()>& NewPage)
{
    // The caller passes in how a page is started, since a bare printer and a print job do it
    // differently. It is called between pages only, so two pages make one call.
    for (int page = 1; page <= 2; ++page) {
        if (page > 1)
            NewPage();
        Page.SetBrushColor(0x000000FF);
        Page.FillRect(10, 10, 400, 300);
        Page.SetPenColor(0x00FF0000);
        Page.Ellipse(300, 200, 900, 600);
        Page.SetBrushColor(0x00FFFFFF);
        Page.TextOut(20, 700, "Page " + std::to_string(page));
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The picture goes straight to the painter and is enlarged from 16 to 320 pixels, so the
        // comparison covers images too.
        Page.Painter().drawImage(QRect(500, 800, 320, 320), picture);
    }
}

TEST(PrintJob, AFilesDocumentIsTheOneThePrinterWrites)
{
    // Without the tool no page count or title could be read, so the test stops here with a clear
    // reason.
    ASSERT_TRUE(test::PdfInfoReadable()) << "pdfinfo (poppler-utils) is not installed";
    // The cases vary resolution, paper, orientation, margins, creator and PDF version, because the
    // job must take over each of these from the printer. Version 1.4 applies where a case names
    // none.
    const struct Case {
        int Dpi;
        QPageLayout Layout;
        QString Creator;
        QPagedPaintDevice::PdfVersion Version = QPagedPaintDevice::PdfVersion_1_4;
    } cases[] = {
        {600,
         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25.4, 25.4, 25.4, 25.4),
                     QPageLayout::Millimeter, QMarginsF(50 * 25.4 / 600, 75 * 25.4 / 600, 0, 0)),
         QString()},
        {300, QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40)),
         "TORVA Digital Atlas", QPagedPaintDevice::PdfVersion_1_6},
        {1200,
         QPageLayout(QPageSize(QSizeF(200, 300), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(),
                     QPageLayout::Millimeter),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Dpi);
        QTemporaryDir dir;
        const QString printed = dir.filePath("printer.pdf");
        const QString written = dir.filePath("job.pdf");
        // One printer with one set of properties makes both files, so a difference can come only
        // from the way they were written.
        test::PdfPrinter printer(printed, c.Dpi);
        printer.setPageLayout(c.Layout);
        printer.setCreator(c.Creator);
        printer.setPdfVersion(c.Version);

        // The printer writes the file itself.
        printer.setDocName("Atlas : Chart");
        // With the full page on, Qt counts from the corner of the paper. SetOrigin then moves the
        // drawing to the printable corner, where a job's canvas also has its origin.
        printer.setFullPage(true);
        {
            // The canvas lives in a block of its own, so that it is gone before the printer is
            // pointed at the second file.
            TCanvas page(&printer);
            page.SetOrigin(PrintingOffsetPixels(printer));
            DrawTwoPages(page, [&] {
                // Qt's newPage works only while a painter is active on the printer, so the painter
                // is asked for first.
                page.Painter();
                printer.newPage();
            });
        }
        printer.setOutputFileName(written);
        TPrintJob job("Atlas : Chart");
        DrawTwoPages(job.Canvas(), [&] { job.NewPage(); });
        job.Finish();

        const test::PdfInfo info = test::ReadPdfInfo(written);
        EXPECT_EQ(info.Pages, 2);
        EXPECT_EQ(info.Title, "Atlas : Chart");
        // The size is in points, 1/72 inch, the unit of PDF page sizes, and already has width and
        // height exchanged for landscape. Half a point allows for rounding.
        const QSizeF paper = c.Layout.fullRectPoints().size();
        EXPECT_NEAR(info.PageSize.width(), paper.width(), 0.5);
        EXPECT_NEAR(info.PageSize.height(), paper.height(), 0.5);
        EXPECT_EQ(Timeless(Bytes(written)), Timeless(Bytes(printed)));
    }
}

TEST(PrintJob, OnlyAFinishedJobThatDrewReplacesTheFile)
{
    const struct Case {
        const char* Name;
        bool Draws;
        bool Finishes;
        bool Replaced;
    } cases[] = {
        {"a drawing that failed part-way", true, false, false},
        {"a job that drew nothing", false, true, false},
        {"a finished drawing", true, true, true},
    };
    // Finish alone is not enough and drawing alone is not enough; only the case with both may
    // touch the old file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.pdf");
        {
            QFile old(path);
            // The known text makes an untouched file easy to recognise afterwards.
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older PDF");
        }
        test::PdfPrinter printer(path, 300);
        {
            // The block ends the job before the file is looked at. In the first case the job is
            // destroyed without Finish, as when an exception leaves the drawing code.
            TPrintJob job("Atlas");
            if (c.Draws)
                job.Canvas().FillRect(0, 0, 100, 100);
            if (c.Finishes)
                job.Finish();
        }
        if (c.Replaced)
            EXPECT_EQ(test::ReadPdfInfo(path).Pages, 1);
        else
            EXPECT_EQ(Bytes(path), "an older PDF");
        // The old name must be the only entry left, so a job that was dropped may not leave a
        // working file beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"old.pdf"});
    }
}

TEST(PrintJob, TextOnAFilesPagesTakesThePagesResolution)
{
    QTemporaryDir dir;
    test::PdfPrinter printer(dir.filePath("text.pdf"), 600);
    TPrintJob job("Atlas");
    tCanvasClass target;
    // The target is given 96 of its own to show that the page's 600 wins. Twelve points are then
    // 12 * 600 / 72 = 100 pixels, where 96 would give 16.
    target.SetPixelsPerInchY(96);
    target.SetCanvas(&job.Canvas());
    EXPECT_EQ(TextPixelsPerInchY(target), 600);
    EXPECT_EQ(FontPixels(12, target), 100);
}

} // namespace
} // namespace torva
