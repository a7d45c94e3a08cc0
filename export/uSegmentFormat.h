#pragma once
// The ASCII segment format of the vector export: segments of a header line
// ">%6d%6d     " (code, point count) followed by one "%8.4f%10.4f" line (latitude,
// longitude) per point, every line ended by CR LF, reals with "." as the decimal
// separator whatever the locale. It is the ASCII export itself, the per-code
// temporary files and the intermediate ".$$$" file that the DXF and shapefile
// writers convert.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

class QFileDevice;

namespace torva {

// Bytes of a line whose numbers fit their fields, CR LF included.
inline constexpr int SegmentLineBytes = 20;

std::string SegmentHeaderLine(int32_t Code, int32_t Count);
std::string SegmentPointLine(double Lat, double Lon);

// ">", the code and the count as integers, then the rest of the line; a line that
// is not one raises EConvertError.
void ReadSegmentHeader(const std::string& Line, int32_t& Code, int32_t& Count);
// Leading blanks dropped, the text up to the first blank is the latitude, the rest
// after the blanks the longitude, both with "." or "," as the separator;
// EConvertError otherwise.
void ReadPointLine(const std::string& Line, double& Lat, double& Lon);

// A text file read line by line (CR LF or LF). Opening a missing file, and reading
// beyond its end, raise EInOutError.
class tTextReader {
public:
    explicit tTextReader(const std::string& FileName);
    bool Eof();
    std::string ReadLine();
    // The byte position of the next line.
    int64_t Position();
    void Seek(int64_t Position);
    void Close() { in_.close(); }
    const std::string& FileName() const { return name_; }

private:
    std::string name_;
    std::ifstream in_;
};

// A text file written line by line with CR LF. `Create` writes to a temporary name
// that Commit renames over the file, so a file left unfinished (an error, the
// program ending) never appears under its name; `Append` adds to the file as it is
// (and creates it when missing). Every failed write raises EInOutError.
class tTextWriter {
public:
    enum class tMode { Create, Append };
    tTextWriter(const std::string& FileName, tMode Mode);
    ~tTextWriter();
    tTextWriter(const tTextWriter&) = delete;
    tTextWriter& operator=(const tTextWriter&) = delete;

    // False when the file could not be opened (then every write raises).
    bool IsOpen() const;
    void WriteLine(const std::string& Line);
    // Finishes the file under its name; raises EInOutError when that fails.
    void Commit();
    const std::string& FileName() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<QFileDevice> file_;
};

} // namespace torva
