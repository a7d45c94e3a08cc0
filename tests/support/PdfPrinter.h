#pragma once
// An A4 PDF printer of the given resolution, the current printer while it lives.
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "core/uPrinter.h"

namespace torva::test {

struct PdfPrinter : QPrinter {
    PdfPrinter(const QString& path, int dpi) : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
        setPageSize(QPageSize(QPageSize::A4));
        setResolution(dpi);
        InstallPrinter(this);
    }
    ~PdfPrinter() override { InstallPrinter(nullptr); }
};

} // namespace torva::test
