/*
 * Converts numbers to and from text through std::from_chars and std::to_chars, which ignore the
 * locale. Reading goes through Parse, and a text it does not take whole ends in Refuse, which
 * throws. Writing fills a fixed stack buffer and then builds the string from it. The decimal
 * separator is the one shared state: a process-wide override, with 0 standing for the locale's
 * own.
 */
#include "platform/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/RunError.h"

namespace torva {

namespace {

[[noreturn]] void Refuse(const std::string& text, const char* kind)
{
    throw EConvertError("'" + text + "' is not a valid " + kind);
}

std::string Trimmed(const std::string& text)
{
    // Blanks here are spaces alone: a tab stays in the text and makes Parse fail.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole text as one number with an optional sign.
template <class T>
bool Parse(const std::string& text, T& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    // from_chars takes a minus but no plus, hence the skip above. It stops at the first character
    // that does not fit, so "12a" leaves ptr short of end and is refused.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end;
}

} // namespace

int32_t StrToInt(const std::string& text)
{
    int32_t value = 0;
    if (!Parse(text, value))
        Refuse(text, "integer value");
    return value;
}

double StrToFloat(const std::string& text)
{
    double value = 0;
    // from_chars also reads "inf" and "nan", which the finite check turns away. The message quotes
    // the text untrimmed.
    if (!Parse(Trimmed(text), value) || !std::isfinite(value))
        Refuse(text, "floating point value");
    return value;
}

std::string FloatToStr(double value)
{
    std::array<char, 48> buffer{};
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    if (ec != std::errc())
        return "0";
    std::string text(buffer.data(), ptr);
    return text == "-0" ? "0" : text;
}

namespace {
// Kept generic so that a float is not widened first: 0.1f gives "0.1", while as a double it would
// give "0.10000000149011612".
template <typename T>
std::string Shortest(T value)
{
    std::array<char, 48> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("0");
}
} // namespace

std::string ShortestText(double value)
{
    return Shortest(value);
}

std::string ShortestText(float value)
{
    return Shortest(value);
}

std::string FormatFixed(double value, int width, int decimals)
{
    // The digits are locale-free; only the decimal point could follow the locale.
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    std::string text = ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("0");
    // The width is a minimum: 3.14159 with width 8 and 2 decimals gets four leading spaces, and a
    // longer text is not cut.
    if (int(text.size()) < width)
        text.insert(0, size_t(width - int(text.size())), ' ');
    return text;
}

namespace {
char& FixedSeparator()
{
    static char separator = 0;
    return separator;
}
} // namespace

char SystemDecimalSeparator()
{
    if (FixedSeparator() != 0)
        return FixedSeparator();
    const QString point = QLocale::system().decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() > 0xFF)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

void SetSystemDecimalSeparator(char separator)
{
    FixedSeparator() = separator;
}

std::string WithSystemDecimalSeparator(std::string number)
{
    std::replace(number.begin(), number.end(), '.', SystemDecimalSeparator());
    return number;
}

} // namespace torva
