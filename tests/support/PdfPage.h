#pragma once
// The first page of a PDF file as `pdftoppm` (poppler-utils) renders it: what a reader
// of the printed file sees.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace torva::test {

// Whether the renderer is installed.
inline bool PdfPageRenderable()
{
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// The first page of `Path` at `Dpi` dots an inch, only its part `Crop` (in those dots)
// when one is given; a null image when it cannot be rendered.
inline QImage PdfPage(const QString& Path, int Dpi, const QRect& Crop = QRect())
{
    QTemporaryDir dir;
    QStringList arguments{"-r", QString::number(Dpi), "-png", "-singlefile"};
    if (!Crop.isNull())
        arguments << "-x" << QString::number(Crop.x()) << "-y" << QString::number(Crop.y()) << "-W"
                  << QString::number(Crop.width()) << "-H" << QString::number(Crop.height());
    const QString png = dir.filePath("page");
    if (QProcess::execute("pdftoppm", arguments << Path << png) != 0)
        return {};
    return QImage(png + ".png").convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel of `Page` not in the paper's colour.
inline QRect Inked(const QImage& Page, QRgb Paper = qRgb(255, 255, 255))
{
    QRect inked;
    for (int y = 0; y < Page.height(); ++y)
        for (int x = 0; x < Page.width(); ++x)
            if (Page.pixel(x, y) != Paper)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

} // namespace torva::test
