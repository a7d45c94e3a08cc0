#pragma once
// The words of a PDF file with their boxes, as `pdftotext -bbox` (poppler-utils) reads
// them back: what a reader of the printed file finds on its pages.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <vector>

namespace torva::test {

struct PdfWord {
    QString Text;
    double Height = 0; // the box's height in points
};

// Whether the reader is installed.
inline bool PdfWordsReadable()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// The words of every page of `Path`, in reading order; none when it cannot be read.
inline std::vector<PdfWord> PdfWords(const QString& Path)
{
    QProcess reader;
    reader.start("pdftotext", {"-bbox", Path, "-"});
    std::vector<PdfWord> words;
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return words;
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        words.push_back({m.captured(5), m.captured(4).toDouble() - m.captured(2).toDouble()});
    }
    return words;
}

} // namespace torva::test
