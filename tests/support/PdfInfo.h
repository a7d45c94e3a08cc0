#pragma once
// What `pdfinfo` (poppler-utils) reads from a PDF file: its page count, the first
// page's size and the document's title.
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>

namespace torva::test {

struct PdfInfo {
    int Pages = 0;   // 0 when the file cannot be read as a PDF
    QSizeF PageSize; // in points
    QString Title;
};

// Whether the reader is installed.
inline bool PdfInfoReadable()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

inline PdfInfo ReadPdfInfo(const QString& Path)
{
    QProcess reader;
    reader.start("pdfinfo", {Path});
    PdfInfo info;
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return info;
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const auto field = [&text](const char* Name) {
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(Name),
                                      QRegularExpression::MultilineOption);
        return line.match(text).captured(1).trimmed();
    };
    info.Pages = field("Pages").toInt();
    info.Title = field("Title");
    static const QRegularExpression size(R"(([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch m = size.match(field("Page size"));
    if (m.hasMatch())
        info.PageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return info;
}

} // namespace torva::test
