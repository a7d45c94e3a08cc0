/*
 * Encodes a picture completely in memory, as JPEG through libjpeg or as a bitmap through Qt, and
 * then hands the bytes to WriteFileOrRaise. An encoding failure therefore comes before the target
 * file is touched. Inside the JPEG path, a fatal libjpeg error jumps back into Compress, which
 * returns false, and EncodeJpeg turns that into an exception.
 */
#include "platform/ImageFile.h"

#include <QBuffer>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include "platform/FileErrors.h"
#include "platform/FileWrites.h"
#include "platform/RunError.h"

namespace torva {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegError {
    // Must stay the first member: OnJpegError casts libjpeg's pointer to it into a pointer to the
    // whole struct.
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Reason[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    error->Manager.format_message(info, error->Reason);
    std::longjmp(error->Jump, 1);
}

// The RGB rows of `rgb` compressed into `out` by libjpeg's memory destination; on
// failure, libjpeg's reason in `reason`. Kept free of C++ objects with destructors, as
// error_exit jumps out of it.
bool Compress(const QImage& rgb, const TJpegOptions& options, unsigned char** out, unsigned long* size,
              JpegError& error)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = OnJpegError;
    error.Reason[0] = '\0';
    // Returns 0 when set up and 1 after OnJpegError's jump. It must precede the libjpeg calls
    // below, which may jump here.
    if (setjmp(error.Jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; quality and progression then
    // override them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.Quality, TRUE);
    if (options.Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Asking for the row address skips QImage's padding: 5 pixels take 15 bytes, but the next
        // row starts at 16.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Stores the final buffer address and length in out and size.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::string EncodeJpeg(const QImage& Picture, const TJpegOptions& Options)
{
    if (Picture.isNull())
        throw EInOutError(0, "Cannot compress an empty image");
    // Three bytes per pixel in R, G, B order, as Compress declares to libjpeg.
    const QImage rgb = Picture.convertToFormat(QImage::Format_RGB888);
    // Null makes libjpeg allocate the buffer itself, with malloc.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    JpegError error;
    const bool ok = Compress(rgb, Options, &data, &size, error);
    std::string bytes;
    if (ok && data)
        bytes.assign(reinterpret_cast<const char*>(data), size);
    std::free(data);
    if (!ok)
        throw EInOutError(0, std::string("JPEG compression failed: ") + error.Reason);
    return bytes;
}

void SaveImageFile(const std::string& FileName, const QImage& Picture, TImageFileFormat Format,
                   const TJpegOptions& Options)
{
    QByteArray bytes;
    if (Format == TImageFileFormat::Jpeg) {
        std::string jpeg;
        try {
            jpeg = EncodeJpeg(Picture, Options);
        } catch (const EInOutError& error) {
            // Raised anew so that the message names the file as well as the encoder's reason.
            RaiseWriteError(FileName, error.what());
        }
        bytes = QByteArray(jpeg.data(), static_cast<qsizetype>(jpeg.size()));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!Picture.save(&buffer, "BMP"))
            RaiseWriteError(FileName, "the picture cannot be encoded as a bitmap");
    }
    WriteFileOrRaise(FileName, bytes.constData(), bytes.size());
}

} // namespace torva
