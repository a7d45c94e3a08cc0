#include "platform/FileWrites.h"

#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

#include "platform/FileErrors.h"
#include "platform/InputFile.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

// After a failed write: the system's reason when the write set one (a write cut short
// leaves no error on the device), else the device's.
std::string Reason(const QFileDevice& File)
{
    return errno != 0 ? SystemReason() : FromQString(File.errorString());
}

} // namespace

std::string WriteFailure(QFileDevice& File, const char* Data, qint64 Size)
{
    errno = 0;
    return File.write(Data, Size) == Size ? std::string() : Reason(File);
}

std::string FlushFailure(QFileDevice& File)
{
    errno = 0;
    return File.flush() && File.bytesToWrite() == 0 && File.error() == QFileDevice::NoError ? std::string()
                                                                                             : Reason(File);
}

std::string CommitFailure(QSaveFile& File)
{
    if (std::string reason = FlushFailure(File); !reason.empty())
        return reason;
    return File.commit() ? std::string() : FromQString(File.errorString());
}

void WriteOrRaise(QFileDevice& File, const std::string& Path, const char* Data, qint64 Size)
{
    if (const std::string reason = WriteFailure(File, Data, Size); !reason.empty())
        RaiseWriteError(Path, reason);
}

void FlushOrRaise(QFileDevice& File, const std::string& Path)
{
    if (const std::string reason = FlushFailure(File); !reason.empty())
        RaiseWriteError(Path, reason);
}

void CommitOrRaise(QSaveFile& File, const std::string& Path)
{
    if (const std::string reason = CommitFailure(File); !reason.empty())
        RaiseWriteError(Path, reason);
}

std::string WholeFileFailure(const std::string& Path, const char* Data, qint64 Size)
{
    // The new file would take the place of a named pipe, a device or a socket.
    if (const std::string kind = NotAFile(Path); !kind.empty())
        return NotAFileReason(kind);
    QSaveFile file(ToQString(Path)); // discards its temporary file unless committed
    if (!file.open(QIODevice::WriteOnly))
        return FromQString(file.errorString());
    if (std::string reason = WriteFailure(file, Data, Size); !reason.empty())
        return reason;
    return CommitFailure(file);
}

void WriteFileOrRaise(const std::string& Path, const char* Data, qint64 Size)
{
    if (const std::string reason = WholeFileFailure(Path, Data, Size); !reason.empty())
        RaiseWriteError(Path, reason);
}

void FailWritesPastTheSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace torva
