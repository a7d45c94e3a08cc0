#pragma once
// Writes that reach the file whole or say why not. QFileDevice counts a write that the
// disk took only part of (a full disk, a file grown to its size limit) as done and
// QSaveFile then commits the cut file: these check every byte and give the system's
// reason.
#include <QtGlobal>

#include <string>

class QFileDevice;
class QSaveFile;

namespace torva {

// Writes Size bytes of Data to File: empty when all of them were taken, else the reason.
std::string WriteFailure(QFileDevice& File, const char* Data, qint64 Size);
// Writes out File's buffer: empty when all of it reached the file, else the reason.
std::string FlushFailure(QFileDevice& File);

// Writes out what File holds and commits it: the new file replaces the old one only
// with every byte on the disk. Empty when it did, else the reason.
std::string CommitFailure(QSaveFile& File);

// The same, raising the write error "Cannot write <Path>: <reason>" (RaiseWriteError).
void WriteOrRaise(QFileDevice& File, const std::string& Path, const char* Data, qint64 Size);
void FlushOrRaise(QFileDevice& File, const std::string& Path);
void CommitOrRaise(QSaveFile& File, const std::string& Path);

// Writes Size bytes of Data as the file Path: through a temporary file beside it that
// replaces the old file only with every byte on the disk; otherwise the old file stays
// as it was and no temporary file is left. Something at Path that is no regular file
// (a folder, a named pipe, a device) is left alone: NotAFileReason. Empty when it was
// written, else the reason.
std::string WholeFileFailure(const std::string& Path, const char* Data, qint64 Size);
// The same, raising the write error "Cannot write <Path>: <reason>".
void WriteFileOrRaise(const std::string& Path, const char* Data, qint64 Size);

// A write past the process's file-size limit (RLIMIT_FSIZE, "ulimit -f") then fails
// with "File too large" like a write onto a full disk, instead of the system ending
// the process (SIGXFSZ). The application does this before it writes anything.
void FailWritesPastTheSizeLimit();

} // namespace torva
