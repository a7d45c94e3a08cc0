#pragma once
// Byte buffers with explicit byte order, and a binary output file that appears under
// its name only when committed (the writers of the shapefile triple, which finish
// all three before any is renamed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/uPartFile.h"

class QFile;

namespace torva {

using tBytes = std::vector<uint8_t>;

void PutLittleEndian32(tBytes& Bytes, size_t Offset, int32_t Value);
void PutBigEndian32(tBytes& Bytes, size_t Offset, int32_t Value);
void PutLittleEndianDouble(tBytes& Bytes, size_t Offset, double Value);
void AppendLittleEndian32(tBytes& Bytes, int32_t Value);
void AppendBigEndian32(tBytes& Bytes, int32_t Value);
void AppendLittleEndianDouble(tBytes& Bytes, double Value);

class tBinaryFile {
public:
    // Opens a temporary file beside FileName; IsOpen tells whether that worked.
    explicit tBinaryFile(const std::string& FileName);
    ~tBinaryFile();  // without Commit the temporary file is removed
    tBinaryFile(const tBinaryFile&) = delete;
    tBinaryFile& operator=(const tBinaryFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Every failed write raises EInOutError (also on a file that did not open).
    void Write(const tBytes& Bytes);
    void WriteAt(int64_t Position, const tBytes& Bytes);
    // Writes out and closes the temporary file; raises EInOutError when that fails.
    void Finish();
    // Finishes the file and renames it over FileName; raises EInOutError when that
    // fails.
    void Commit();
    const std::string& FileName() const { return name_; }

private:
    std::string name_;
    tPartFile part_;
    std::unique_ptr<QFile> file_;
    bool finished_ = false;
};

} // namespace torva
