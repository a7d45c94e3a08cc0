#include "core/PrintJob.h"

#include <QPdfWriter>
#include <QPrinter>

#include "core/uPrinter.h"
#include "platform/FileWrites.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

// The PDF file the printer's output goes to, or empty.
std::string PdfFileOf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? FromQString(printer.outputFileName()) : std::string();
}

} // namespace

TPrintJob::TPrintJob(const QString& DocName) : printer_(Printer()), pdfFile_(PdfFileOf(printer_)), buffer_(&pdf_)
{
    printer_.setDocName(DocName);
    printer_.setFullPage(true);
    pages_ = &printer_;
    if (!pdfFile_.empty()) {
        buffer_.open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(&buffer_);
        writer_->setPdfVersion(printer_.pdfVersion());
        writer_->setResolution(printer_.resolution());
        writer_->setPageLayout(printer_.pageLayout()); // in the printer's full-page mode
        writer_->setTitle(printer_.docName());
        writer_->setCreator(printer_.creator());
        pages_ = writer_.get();
    }
    canvas_.SetDevice(pages_);
    canvas_.SetOrigin(PrintingOffsetPixels(printer_));
}

TPrintJob::~TPrintJob() { canvas_.SetDevice(nullptr); }

void TPrintJob::NewPage()
{
    canvas_.Painter(); // a page break before any drawing begins the job
    pages_->newPage();
}

void TPrintJob::Finish()
{
    canvas_.SetDevice(nullptr); // ends painting: the printer's job goes, the document is complete
    if (writer_ && !pdf_.isEmpty())
        WriteFileOrRaise(pdfFile_, pdf_.constData(), pdf_.size());
}

} // namespace torva
