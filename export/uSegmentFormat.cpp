/*
 * Turns segments into fixed-width text lines and back, and reads and writes the files that hold
 * them. The formatting functions return bare lines; tTextWriter adds CR LF and tTextReader strips
 * it. Parsing goes by blank-separated words, not by columns, so lines of other widths are
 * accepted. A writer reports a failed opening only through IsOpen, and its output is finished by
 * Commit; a reader raises when it cannot open its file.
 */
#include "export/uSegmentFormat.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "platform/FileErrors.h"
#include "platform/FileWrites.h"
#include "platform/LocaleNumbers.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr int FileNotOpen = 103;
constexpr int ReadBeyondEnd = 100;
constexpr int FileNotFound = 2;
constexpr int WriteFault = 101;

[[noreturn]] void NotASegment(const std::string& Line, const char* what)
{
    throw EConvertError("'" + Line + "' is not a valid " + what);
}

// The next blank-separated word from `at`; empty at the end of the line.
std::string NextWord(const std::string& Line, size_t& at)
{
    // `at` ends up just past the word, so repeated calls walk along the line; at the end it stays
    // at Line.size() and further calls return empty.
    at = Line.find_first_not_of(' ', at);
    if (at == std::string::npos) {
        at = Line.size();
        return {};
    }
    // The last word has no blank after it: find gives npos, which min turns into the line length.
    const size_t end = std::min(Line.find(' ', at), Line.size());
    std::string word = Line.substr(at, end - at);
    at = end;
    return word;
}

// A real of a point line: "." as the separator, or "," as files written under a
// decimal-comma locale have it.
double SegmentReal(std::string word)
{
    // Commas are replaced only when the word has no point: "12,5000" becomes "12.5000".
    if (word.find('.') == std::string::npos) std::replace(word.begin(), word.end(), ',', '.');
    return StrToFloat(word);
}

} // namespace

std::string SegmentHeaderLine(int32_t Code, int32_t Count)
{
    char buffer[48];
    // Code 10 with count 3 gives ">    10     3     ": 1 + 6 + 6 + 5 = 18 characters, 20 bytes
    // with CR LF.
    std::snprintf(buffer, sizeof buffer, ">%6d%6d     ", static_cast<int>(Code), static_cast<int>(Count));
    return buffer;
}

std::string SegmentPointLine(double Lat, double Lon)
{
    // Widths 8 and 10 also make 18 characters: -12.5 and 130.25 give "-12.5000  130.2500".
    return FormatFixedHalfAway(Lat, 8, 4) + FormatFixedHalfAway(Lon, 10, 4);
}

void ReadSegmentHeader(const std::string& Line, int32_t& Code, int32_t& Count)
{
    if (Line.empty() || Line[0] != '>') NotASegment(Line, "segment header");
    size_t at = 1;
    const std::string code = NextWord(Line, at);
    const std::string count = NextWord(Line, at);
    // A third word is refused, but the trailing blanks of a header yield an empty one and pass.
    if (code.empty() || count.empty() || !NextWord(Line, at).empty()) NotASegment(Line, "segment header");
    Code = StrToInt(code);
    Count = StrToInt(count);
    // Readers use the count as an array size or a loop limit, so a negative one must stop here.
    if (Count < 0) NotASegment(Line, "segment header");
}

void ReadPointLine(const std::string& Line, double& Lat, double& Lon)
{
    size_t at = 0;
    const std::string lat = NextWord(Line, at);
    const std::string lon = NextWord(Line, at);
    if (lat.empty() || lon.empty() || !NextWord(Line, at).empty()) NotASegment(Line, "point line");
    Lat = SegmentReal(lat);
    Lon = SegmentReal(lon);
}

// ---- tTextReader ----

tTextReader::tTextReader(const std::string& FileName) : name_(FileName)
{
    // Binary mode keeps the positions from Position and Seek true byte offsets; ReadLine therefore
    // has to remove the CR itself.
    in_.open(FileName, std::ios::binary);
    if (!in_) throw EInOutError(FileNotFound, "File not found: " + FileName);
}

bool tTextReader::Eof()
{
    if (!in_.is_open()) throw EInOutError(FileNotOpen);
    return in_.peek() == std::char_traits<char>::eof();
}

std::string tTextReader::ReadLine()
{
    if (Eof()) throw EInOutError(ReadBeyondEnd, "Read beyond end of file: " + name_);
    std::string line;
    std::getline(in_, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in_.bad()) throw EInOutError(WriteFault, "Read error: " + name_);
    in_.clear(in_.rdstate() & ~std::ios::failbit);
    return line;
}

int64_t tTextReader::Position()
{
    Eof();
    // The peek in Eof sets the end flag at the end of the file, and tellg would then fail; once
    // cleared, the position there is the file size.
    in_.clear();
    return static_cast<int64_t>(in_.tellg());
}

void tTextReader::Seek(int64_t Position)
{
    // Flags from an earlier read to the end are dropped first, because seekg does not move while
    // the fail flag is set.
    in_.clear();
    in_.seekg(Position);
    if (!in_) throw EInOutError(ReadBeyondEnd, "Seek beyond end of file: " + name_);
}

// ---- tTextWriter ----

tTextWriter::tTextWriter(const std::string& FileName, tMode Mode) : name_(FileName)
{
    const QString name = ToQString(FileName);
    if (Mode == tMode::Create) {
        auto file = std::make_unique<QSaveFile>(name);
        // file_ takes the object only after a successful open, so a null file_ means not open; an
        // empty name is never tried.
        if (!FileName.empty() && file->open(QIODevice::WriteOnly)) file_ = std::move(file);
    } else {
        auto file = std::make_unique<QFile>(name);
        if (!FileName.empty() && file->open(QIODevice::WriteOnly | QIODevice::Append)) file_ = std::move(file);
    }
}

tTextWriter::~tTextWriter() = default;  // an uncommitted QSaveFile removes its temporary file

bool tTextWriter::IsOpen() const
{
    return file_ != nullptr;
}

void tTextWriter::WriteLine(const std::string& Line)
{
    if (!file_) throw EInOutError(FileNotOpen, "File not open: " + name_);
    const std::string text = Line + "\r\n";
    WriteOrRaise(*file_, name_, text.data(), static_cast<qint64>(text.size()));
}

void tTextWriter::Commit()
{
    if (!file_) throw EInOutError(FileNotOpen, "File not open: " + name_);
    // The file leaves file_ before anything can fail, so after Commit, successful or not, the
    // writer is closed and further writes raise.
    const std::unique_ptr<QFileDevice> file = std::move(file_);
    if (auto* save = dynamic_cast<QSaveFile*>(file.get())) {
        CommitOrRaise(*save, name_);
        return;
    }
    FlushOrRaise(*file, name_);
    file->close();
    // Closing can fail even after a good flush, so the error is read once more afterwards.
    if (file->error() != QFileDevice::NoError) RaiseWriteError(name_, FromQString(file->errorString()));
}

} // namespace torva
