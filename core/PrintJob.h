#pragma once
// One print job on the current printer (Printer()). Printer output is drawn on the
// printer. Output to a PDF file is drawn on a PDF writer set up as the printer (page
// layout, resolution, title, creator) into memory, and written as every other file
// of the program: the named file is replaced only by the whole document, and a file
// that cannot be written says "Cannot write <file>: <reason>", the old file kept.
#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

#include "platform/Canvas.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace torva {

class TPrintJob {
public:
    // Names the job DocName (the printer's document name, a PDF file's title) and
    // points its canvas at the first page with (0, 0) at the printable area's corner,
    // as the printer's device context has it. Drawing begins the job.
    explicit TPrintJob(const QString& DocName);
    // A job that ends without Finish (its drawing failed) ends the printer's job as
    // it stands and writes no PDF file.
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    TCanvas& Canvas() { return canvas_; }
    // Ends the page and begins the next.
    void NewPage();
    // Ends the job. A PDF file is written now, when anything was drawn; a file that
    // cannot be written raises the write error (RaiseWriteError).
    void Finish();

private:
    QPrinter& printer_;
    std::string pdfFile_; // empty when the output is the printer
    QByteArray pdf_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPagedPaintDevice* pages_ = nullptr; // the printer or the writer
    TCanvas canvas_;
};

} // namespace torva
