/*
 * Reads a data file whole and turns a failure into an EInOutError whose code tells the cause.
 */
#include "data/uDataFile.h"

#include <QDir>
#include <QFileInfo>

#include "data/uErrorText.h"
#include "platform/InputFile.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

[[noreturn]] void Fail(int32_t Code, const std::string& Path, const std::string& Reason = {})
{
    throw EInOutError(Code, ErrorText(Code) + " " + Path + (Reason.empty() ? "" : ": " + Reason));
}

} // namespace

std::string ReadDataFile(const std::string& Path)
{
    const QFileInfo info(ToQString(Path));
    // A missing file and a missing folder both fail this test; looking at the folder tells 2 from
    // 3.
    if (!info.exists())
        Fail(info.absoluteDir().exists() ? ioFileNotFound : ioPathNotFound, Path);
    std::string bytes;
    if (std::string reason; !ReadInputFile(Path, bytes, reason))
        Fail(ioAccessDenied, Path, reason);
    return bytes;
}

} // namespace torva
