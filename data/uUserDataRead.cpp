// Reading a point file line by line into its record.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/uLanguage.h"
#include "data/uUserDataLayer.h"
#include "platform/InputFile.h"
#include "platform/FileErrors.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"

namespace torva {
namespace {

// The rest of a line, consumed field by field.
class tLineCursor {
public:
    // The cursor holds only a view, so the line's text must outlive it.
    explicit tLineCursor(std::string_view Text) : text_(Text) {}

    bool AtEnd() const { return text_.empty(); }
    std::string_view Rest() const { return text_; }
    bool HasBlank() const { return text_.find(' ') != std::string_view::npos; }
    void SkipBlanks()
    {
        const size_t n = text_.find_first_not_of(' ');
        text_.remove_prefix(n == std::string_view::npos ? text_.size() : n);
    }
    // The text up to the next blank (or to the end).
    std::string_view Token()
    {
        const size_t n = std::min(text_.find(' '), text_.size());
        const std::string_view token = text_.substr(0, n);
        text_.remove_prefix(n);
        return token;
    }
    // Takes the next character when it is one of the two letters (either case) and
    // stands alone: a blank or the end follows it.
    bool TakeLetter(const std::string& First, const std::string& Second, char& Letter)
    {
        // The stand-alone test keeps a word that merely begins with such a letter from being
        // split.
        if (text_.empty() || (text_.size() > 1 && text_[1] != ' '))
            return false;
        const char c = char(std::toupper(static_cast<unsigned char>(text_[0])));
        for (const std::string* letter : {&First, &Second}) {
            // The letters come from the language strings; a string that is not exactly one
            // character long matches nothing. Letter receives the string's own character, not the
            // upper-case one, so that the caller can compare it with that string again.
            if (letter->size() == 1 && c == std::toupper(static_cast<unsigned char>((*letter)[0]))) {
                Letter = (*letter)[0];
                text_.remove_prefix(1);
                return true;
            }
        }
        return false;
    }
    void Drop(size_t Count) { text_.remove_prefix(std::min(Count, text_.size())); }

private:
    std::string_view text_;
};

// A decimal number in degrees with `Decimal` as its separator: optional sign,
// digits, separator, exponent. Anything else (also infinities and NaN) fails.
bool ToDegrees(std::string_view Token, char Decimal, double& Value)
{
    if (Token.empty() || Token.size() > 64)
        return false;
    std::string text(Token);
    if (Decimal != '.') {
        // With another separator a point must be refused before the replacement, or both forms
        // would pass: with a comma, "12,5" becomes 12.5 while "12.5" fails.
        if (text.find('.') != std::string::npos)
            return false;
        for (char& c : text)
            if (c == Decimal)
                c = '.';
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus but no plus, so the plus is stepped over here. The second test
    // refuses "+-5", which would otherwise read as -5.
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-')
            return false;
    }
    double result = 0;
    const auto [end, error] = std::from_chars(first, last, result, std::chars_format::general);
    // Text left over after the number, as in "12x", fails too. Value is written only on success.
    if (error != std::errc() || end != last || !std::isfinite(result))
        return false;
    Value = result;
    return true;
}

std::string_view WithoutTrailingBlanks(std::string_view Text)
{
    const size_t n = Text.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : Text.substr(0, n + 1);
}

} // namespace

// Takes the fields strictly from left to right. With "." as separator, "12.5 30 6 Harbour" gives
// latitude 12.5, longitude 30, placement 6 and the label "Harbour".
tLineParse ParseUserDataLine(std::string_view Line, char Decimal, tUserDataRecord& Record)
{
    // Files with CR LF line ends leave the CR on the line, where it would stick to the label or
    // the last number.
    if (!Line.empty() && Line.back() == '\r')
        Line.remove_suffix(1);
    tLineCursor line(Line);
    line.SkipBlanks();
    if (line.AtEnd())
        return tLineParse::Blank;
    if (!line.HasBlank())
        return tLineParse::Bad;

    // The fields gather in a local record, so a bad line leaves the caller's Record unchanged.
    tUserDataRecord r;
    if (!ToDegrees(line.Token(), Decimal, r.Lat))
        return tLineParse::Bad;
    line.SkipBlanks();
    char letter = 0;
    const bool latLetter = line.TakeLetter(LoadStr(65241), LoadStr(65240), letter);
    if (latLetter) {
        if (letter == LoadStr(65241)[0])
            r.Lat = -r.Lat;
        line.SkipBlanks();
    }
    // A line that ends before its longitude is a bad line.
    if (line.AtEnd())
        return tLineParse::Bad;
    if (!ToDegrees(line.Token(), Decimal, r.Lon))
        return tLineParse::Bad;
    line.SkipBlanks();
    // A longitude letter is looked for only after a latitude letter. In "12 30 E" the "E" is
    // therefore the label.
    if (latLetter && line.TakeLetter(LoadStr(65242), LoadStr(65243), letter)) {
        if (letter == LoadStr(65242)[0])
            r.Lon = -r.Lon;
        line.SkipBlanks();
    }
    const std::string_view rest = line.Rest();
    // Only a single digit from 1 to 9 followed by a blank is a placement. "7 Cape" gives placement
    // 7 and "Cape", while "10 Cape" stays whole as a label with placement 0, which draws nothing.
    if (rest.size() >= 2 && rest[0] >= '1' && rest[0] <= '9' && rest[1] == ' ') {
        r.LabelPosition = uint8_t(rest[0] - '0');
        line.Drop(2);
    }
    r.Label = Latin1OrUtf8(std::string(WithoutTrailingBlanks(line.Rest())));  // older files are Latin-1
    Record = std::move(r);
    return tLineParse::Good;
}

char tUserDataLayer::DecimalSeparator() const
{
    // tPointListData adds no members; its type alone selects the point, so the record must be
    // created as that type.
    return dynamic_cast<const tPointListData*>(&data_) != nullptr ? '.' : SystemDecimalSeparator();
}

std::string CannotOpenUserDataText(const std::string& Path, const std::string& Reason)
{
    return "Cannot open the file : " + Path + ": " + Reason;
}

// IsOpen is set only after success, so after a throw the read methods still treat the file as
// closed. The line count and bad-line list restart with each pass, but ErrorShown does not, which
// keeps a repeated plot or query from showing the message again.
void tUserDataLayer::Open()
{
    data_.IsOpen = 0;
    if (std::string reason; !OpenInputFile(data_.TextFile, data_.FileName, reason))
        throw EInOutError(2, CannotOpenUserDataText(data_.FileName, reason));
    data_.IsOpen = 1;
    lineNo_ = 0;
    bad_ = {};
}

void tUserDataLayer::ReportBadLines()
{
    if (bad_.Count == 0 || data_.ErrorShown)
        return;
    data_.ErrorShown = 1;
    ShowMessage("There is/are errors in the file : " + bad_.Text(data_.FileName));
}

void tUserDataLayer::Close()
{
    // Reports the bad lines of a pass that stopped before the end of the file; this must come
    // before IsOpen is cleared.
    if (data_.IsOpen)
        ReportBadLines();
    data_.TextFile.str({});
    // Replacing the text does not reset the stream's end-of-file and fail flags, so they are
    // cleared separately.
    data_.TextFile.clear();
    data_.IsOpen = 0;
}

bool tUserDataLayer::Eof()
{
    if (!data_.IsOpen)
        return true;
    // Looks one character ahead without consuming it. Remaining blank or bad lines still count as
    // content, so ReadRecord can return false after this did.
    return data_.TextFile.peek() == std::char_traits<char>::eof();
}

bool tUserDataLayer::ReadRecord()
{
    if (!data_.IsOpen)
        return false;
    const char decimal = DecimalSeparator();
    std::string line;
    // Blank and bad lines are counted as well, so the number noted for a bad line is its place in
    // the file. The loop leaves data_ alone until a line parses.
    while (std::getline(data_.TextFile, line)) {
        ++lineNo_;
        tUserDataRecord record;
        switch (ParseUserDataLine(line, decimal, record)) {
        case tLineParse::Blank:
            continue;
        case tLineParse::Good:
            data_.Lat = record.Lat;
            data_.Lon = record.Lon;
            data_.LabelPosition = record.LabelPosition;
            data_.Label = std::move(record.Label);
            return true;
        case tLineParse::Bad:
            bad_.Note(lineNo_, line);
            continue;
        }
    }
    ReportBadLines();
    return false;
}

} // namespace torva
