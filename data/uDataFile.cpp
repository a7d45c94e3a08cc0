#include "data/uDataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/uErrorText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

[[noreturn]] void Fail(int32_t Code)
{
    throw EInOutError(Code, ErrorText(Code));
}

} // namespace

std::string ReadDataFile(const std::string& Path)
{
    const QString name = ToQString(Path);
    const QFileInfo info(name);
    if (!info.exists())
        Fail(info.absoluteDir().exists() ? ioFileNotFound : ioPathNotFound);
    if (info.isDir())
        Fail(ioAccessDenied);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        Fail(ioAccessDenied);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(ioDiskReadError);
    return bytes.toStdString();
}

} // namespace torva
