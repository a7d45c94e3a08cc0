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
    // Qt gives "" for a TMPDIR that names no folder: that folder is the answer, so the
    // caller finds it missing rather than taking "" for the current folder.
    const QString system = QDir::tempPath();
    if (system.isEmpty()) return WithSeparator(FromQString(qEnvironmentVariable("TMPDIR")));
    return WithSeparator(FromQString(system));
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
