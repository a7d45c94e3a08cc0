#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

#include "platform/StringConv.h"

namespace torva {
namespace {

std::string WithSeparator(std::string dir)
{
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string& FixedProgramDirectory()
{
    static std::string dir;
    return dir;
}

} // namespace

std::string ProgramDirectory()
{
    if (!FixedProgramDirectory().empty()) return FixedProgramDirectory();
    if (QCoreApplication::instance())
        return WithSeparator(FromQString(QCoreApplication::applicationDirPath()));
    return WithSeparator(FromQString(QDir::currentPath()));
}

void SetProgramDirectory(const std::string& dir)
{
    FixedProgramDirectory() = dir.empty() ? std::string() : WithSeparator(NativePath(dir));
}

std::string TempPath()
{
    if (const char* temp = std::getenv("TEMP"); temp && *temp) return WithSeparator(temp);
    return WithSeparator(FromQString(QDir::tempPath()));
}

std::string DocumentsPath()
{
    return FromQString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::string NativePath(const std::string& path)
{
    std::string native = path;
#ifndef _WIN32
    for (char& c : native)
        if (c == '\\') c = '/';
#endif
    return native;
}

} // namespace torva
