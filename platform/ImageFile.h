#pragma once
// Writing a picture to a file as a Windows bitmap or a JPEG image. The file is
// written beside its name and takes the name only when complete, so a failed write
// leaves neither a partial file nor a damaged earlier one.
#include <QImage>
#include <string>

namespace torva {

enum class TImageFileFormat { Bitmap, Jpeg };

// JPEG compression as the map's saving uses it.
struct TJpegOptions {
    int Quality = 100;       // 1..100
    bool Progressive = true;
};

// Encodes `Picture` as a baseline or progressive JPEG (libjpeg), 24-bit colour.
// Raises EInOutError "JPEG compression failed: <libjpeg's reason>" when the encoder fails.
std::string EncodeJpeg(const QImage& Picture, const TJpegOptions& Options = {});

// Writes `Picture` to `FileName` in `Format`, whatever the name's extension.
// A picture that cannot be encoded, or a file that cannot be made or written, raises
// EInOutError "Cannot write <name>: <reason>"; nothing is left at that name and an
// older file there stays as it was.
void SaveImageFile(const std::string& FileName, const QImage& Picture, TImageFileFormat Format,
                   const TJpegOptions& Options = {});

} // namespace torva
