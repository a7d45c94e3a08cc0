/*
 * Encodes integers and doubles into byte buffers by shifting, so the result does not depend on the
 * machine's own byte order, and writes such buffers to a part file. Calls run from construction
 * through Write and WriteAt to Finish and Commit. Finish gives up the QFile, so a later Write
 * raises, while Commit can still follow.
 */
#include "export/uBinaryFile.h"

#include <QFile>
#include <bit>
#include <algorithm>
#include <cstring>

#include "platform/FileErrors.h"
#include "platform/FileWrites.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr int FileNotOpen = 103;
constexpr int WriteFault = 101;

// Grows the buffer with zeros but never shrinks it: a Put inside the buffer overwrites in place,
// one past its end leaves a zero gap.
void Ensure(tBytes& Bytes, size_t End)
{
    if (Bytes.size() < End) Bytes.resize(End, 0);
}

} // namespace

void PutLittleEndian32(tBytes& Bytes, size_t Offset, int32_t Value)
{
    Ensure(Bytes, Offset + 4);
    const auto v = static_cast<uint32_t>(Value);
    for (int i = 0; i < 4; ++i) Bytes[Offset + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void PutBigEndian32(tBytes& Bytes, size_t Offset, int32_t Value)
{
    Ensure(Bytes, Offset + 4);
    const auto v = static_cast<uint32_t>(Value);
    // The highest byte goes first: 258 becomes 00 00 01 02.
    for (int i = 0; i < 4; ++i) Bytes[Offset + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}

void PutLittleEndianDouble(tBytes& Bytes, size_t Offset, double Value)
{
    Ensure(Bytes, Offset + 8);
    const auto v = std::bit_cast<uint64_t>(Value);
    for (int i = 0; i < 8; ++i) Bytes[Offset + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void AppendLittleEndian32(tBytes& Bytes, int32_t Value) { PutLittleEndian32(Bytes, Bytes.size(), Value); }
void AppendBigEndian32(tBytes& Bytes, int32_t Value) { PutBigEndian32(Bytes, Bytes.size(), Value); }
void AppendLittleEndianDouble(tBytes& Bytes, double Value) { PutLittleEndianDouble(Bytes, Bytes.size(), Value); }

tBinaryFile::tBinaryFile(const std::string& FileName) : name_(FileName), part_(FileName)
{
    auto file = std::make_unique<QFile>(ToQString(part_.Path()));
    // NewOnly fails if the part file already exists; file_ then stays null, which the writing
    // methods check.
    if (!FileName.empty() && file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) file_ = std::move(file);
}

tBinaryFile::~tBinaryFile()
{
    if (file_) file_->close();  // the part file removes itself unless committed
}

void tBinaryFile::Write(const tBytes& Bytes)
{
    if (!file_) throw EInOutError(FileNotOpen, "File not open: " + name_);
    const auto size = static_cast<qint64>(Bytes.size());
    WriteOrRaise(*file_, name_, reinterpret_cast<const char*>(Bytes.data()), size);
}

void tBinaryFile::WriteAt(int64_t Position, const tBytes& Bytes)
{
    if (!file_) throw EInOutError(FileNotOpen, "File not open: " + name_);
    const qint64 end = file_->pos();
    if (!file_->seek(Position)) throw EInOutError(WriteFault, "Seek error: " + name_);
    Write(Bytes);
    // Returns to the old position, or past this write if it reached further: after 500 bytes,
    // patching 4 bytes at 24 goes back to 500.
    if (!file_->seek(std::max(end, file_->pos()))) throw EInOutError(WriteFault, "Seek error: " + name_);
}

void tBinaryFile::Finish()
{
    if (finished_) return;
    if (!file_) throw EInOutError(FileNotOpen, "File not open: " + name_);
    FlushOrRaise(*file_, name_);
    // Emptied before the close, so if closing fails, finished_ stays false and a second Finish
    // raises instead of passing.
    const std::unique_ptr<QFile> file = std::move(file_);
    file->close();
    if (file->error() != QFileDevice::NoError) RaiseWriteError(name_, FromQString(file->errorString()));
    finished_ = true;
}

void tBinaryFile::Commit()
{
    Finish();
    part_.Commit();
}

} // namespace torva
