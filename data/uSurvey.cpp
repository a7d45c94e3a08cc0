/*
 * Tests a click on the map against the survey outlines and lists the references of the one that
 * holds it. QuerySurvey reads the area file whole; FindSurveyAtClick parses it record by record,
 * gathers one outline at a time into Points as screen pixels and stops at the first that holds the
 * click. ShowSurveyDetails then looks the number up in the references file. No file text is kept
 * between clicks. A file that cannot be read ends in a message, while errors in a record pass
 * through to the caller.
 */
#include "data/uSurvey.h"

#include <QCoreApplication>
#include <charconv>
#include <optional>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uDebug.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/uDataFile.h"
#include "data/uErrorText.h"
#include "core/uTextWindow.h"
#include "platform/Checked.h"
#include "platform/FileErrors.h"
#include "platform/Messages.h"
#include "platform/PolygonPixels.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

tSurveyClass* SurveyObj = nullptr;

namespace {

constexpr size_t FieldWidth = 8;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole number with an optional sign, nothing else.
std::optional<int64_t> WholeNumber(std::string_view text)
{
    // from_chars takes a minus sign but no plus, so that is removed first. The test of end below
    // refuses text left over after the digits, such as "12a".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A decimal number with "." as the separator, blanks around it allowed.
double FieldValue(std::string_view field)
{
    // from_chars skips no blanks, so the padding of a fixed-width field has to go first. It also
    // ignores the locale, which keeps "." as the separator.
    std::string_view text = Trimmed(field);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw EConvertError("'" + std::string(field) + "' is not a valid floating point value");
    return value;
}

// The file's lines without their line ends; a final line end closes the last line.
std::vector<std::string_view> Lines(const std::string& text)
{
    // The lines are views into text, so the caller must keep that string alive while using them.
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // The last line has no line end; npos + 1 is 0, so going on would remove nothing and never
        // finish.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

tSurveyRecord ParseSurveyRecord(std::string_view Line)
{
    // Read as 64-bit first, so that a count of 300 reaches Narrow whole and is refused, where a
    // plain cast to uint8_t would give 44.
    std::array<int64_t, 3> numbers{};
    size_t pos = 0;
    for (int64_t& number : numbers) {
        while (pos < Line.size() && IsBlank(Line[pos]))
            ++pos;
        const size_t start = pos;
        while (pos < Line.size() && !IsBlank(Line[pos]))
            ++pos;
        const std::optional<int64_t> value = WholeNumber(Line.substr(start, pos - start));
        if (!value)
            throw EInOutError(ioInvalidNumeric, ErrorText(ioInvalidNumeric));
        number = *value;
    }
    tSurveyRecord record;
    record.Number = Narrow<uint16_t>(numbers[0]);
    record.Flag = Narrow<uint8_t>(numbers[1]);
    record.Count = Narrow<uint8_t>(numbers[2]);
    // Starts right after the count, blanks included, because they belong to the first field. "12 1
    // 1  523000   41000" leaves "  523000" and "   41000", which read as 52.3 and 4.1 degrees.
    record.Fields = std::string(Line.substr(pos));
    return record;
}

void SurveyRecordPoint(const tSurveyRecord& Record, int Index, double& Lat, double& Lon)
{
    const std::string_view fields(Record.Fields);
    const auto field = [&](size_t n) {
        const size_t start = n * FieldWidth;
        // Point 1 uses fields 2 and 3, which start at 16 and 24. substr beyond the end would throw
        // out_of_range, so a missing field becomes empty and FieldValue raises its own error.
        return start < fields.size() ? fields.substr(start, FieldWidth) : std::string_view();
    };
    Lat = FieldValue(field(2 * size_t(Index))) / 10000.0;
    Lon = FieldValue(field(2 * size_t(Index) + 1)) / 10000.0;
}

bool PointInSurveyPolygon(const std::vector<QPoint>& Points, QPoint Click)
{
    return PolygonHoldsPixel(Points, Click, Qt::OddEvenFill);
}

std::vector<std::string> SurveyReferenceLines(const std::string& FileText, uint16_t Number)
{
    const std::vector<std::string_view> lines = Lines(FileText);
    const auto numberOf = [](std::string_view line) { return WholeNumber(line.substr(0, line.find(' '))); };
    const auto textOf = [](std::string_view line) {
        const size_t blank = line.find(' ');
        return blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1));
    };
    size_t i = 0;
    while (i < lines.size() && numberOf(lines[i]) != int64_t(Number))
        ++i;
    std::vector<std::string> listed;
    const size_t first = i;
    // Lists one unbroken run: lines with the same number further down are not reached. "7 A" and
    // "7 B" ending the file give A, empty, B; a lone "7 A" there gives A, empty.
    for (; i < lines.size() && numberOf(lines[i]) == int64_t(Number); ++i) {
        listed.push_back(textOf(lines[i]));
        // The file's last line gets no empty line after it when it follows
        // another listed line.
        const bool lastOfFile = i + 1 == lines.size();
        if (!(lastOfFile && i > first))
            listed.emplace_back();
    }
    return listed;
}

tSurveyClass::tSurveyClass()
{
    Trace("tSurveyClass.Create");
    if (RegObj != nullptr)
        SurveyFile = RegObj->SurveyAreaFile;
}

tSurveyClass::~tSurveyClass()
{
    Trace("tSurveyClass.Destroy");
    // The variable may already hold another object, which must stay reachable when this one ends.
    if (SurveyObj == this)
        SurveyObj = nullptr;
}

bool tSurveyClass::FindSurveyAtClick(const std::string& FileText, QPoint Click, uint16_t& Number)
{
    const std::vector<std::string_view> lines = Lines(FileText);
    size_t next = 0;
    size_t recordLine = 0; // 1-based line of the record being read
    // The next record; none at the end of the file (blank lines are skipped).
    const auto readRecord = [&]() -> std::optional<tSurveyRecord> {
        while (next < lines.size() && Trimmed(lines[next]).empty())
            ++next;
        if (next == lines.size())
            return std::nullopt;
        recordLine = ++next;
        return AtLine(SurveyFile, recordLine, [&] { return ParseSurveyRecord(lines[recordLine - 1]); });
    };

    std::optional<tSurveyRecord> record = readRecord();
    if (!record || CurrentProjection == nullptr)
        return false;
    // The outline's longitudes as drawn: on an area across the 180th meridian those
    // beyond it lie 360 degrees on.
    const tAreaDefObj* area = CurrentChart != nullptr ? CurrentChart->Area.get() : nullptr;
    const auto drawnLon = [area](double Lon) { return area != nullptr ? PlotLongitude(*area, Lon) : Lon; };
    for (;;) {
        // Here record is the first record of an outline. Its flag is not looked at, so the file's
        // first record starts one whatever its flag.
        Points.clear();
        bool endOfFile = false;
        for (;;) {
            AtLine(SurveyFile, recordLine, [&] {
                for (int p = 0; p < record->Count; ++p) {
                    // The limit runs over all records of the outline: after 255 points from the
                    // first, the second may add 195.
                    if (Points.size() == MaxSurveyPoints)
                        throw ERangeError("Range check error: more than " + std::to_string(MaxSurveyPoints) +
                                          " points in one survey outline");
                    double lat = 0, lon = 0;
                    SurveyRecordPoint(*record, p, lat, lon);
                    int32_t x = 0, y = 0;
                    CurrentProjection->LatLonToScreen(drawnLon(lon), lat, x, y);
                    Points.emplace_back(x, y);
                }
            });
            // Taken before readRecord replaces record. It is also written for outlines that do not
            // hold the click, so the caller must use it only after true.
            Number = record->Number;
            record = readRecord();
            if (!record) {
                endOfFile = true;
                break;
            }
            if (record->Flag == 1)
                break;
        }
        // Tested before endOfFile, or the last outline of the file would never be asked.
        if (PointInSurveyPolygon(Points, Click))
            return true;
        if (endOfFile)
            return false;
    }
}

void tSurveyClass::ShowSurveyDetails(uint16_t Number)
{
    const std::string path = RegObj != nullptr ? RegObj->SurveyReferencesFile : std::string();
    std::string text;
    try {
        text = ReadDataFile(path);
    } catch (const EInOutError& error) {
        // Removes the references of an earlier click, which would otherwise stay on show beside
        // the message.
        CloseTextWindow();
        ShowMessage(error.what());
        return;
    }
    std::vector<std::string> lines = SurveyReferenceLines(text, Number);
    if (lines.empty())
        lines.push_back("Details about this survey [" + std::to_string(Number) + "] are missing from " +
                        "the Survey file : " + path);
    ShowTextWindow(FromQString(QCoreApplication::applicationName()) + " : Survey", lines);
}

void tSurveyClass::QuerySurvey(int32_t X, int32_t Y)
{
    std::string text;
    try {
        text = ReadDataFile(SurveyFile);
    } catch (const EInOutError& error) {
        ShowMessage(error.what());
        return;
    }
    // A damaged record raises its error with the file and the line.
    uint16_t number = 0;
    if (FindSurveyAtClick(text, QPoint(X, Y), number))
        ShowSurveyDetails(number);
    else
        CloseTextWindow();
}

} // namespace torva
