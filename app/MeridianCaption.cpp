/*
 * Both directions rest on the caption's fixed layout: the reader cuts at a character position and
 * never looks for the bracket, so a change to the prefix that the writer puts in front must also
 * move MeridianStart.
 */
#include "app/MeridianCaption.h"

#include <charconv>

#include "platform/Checked.h"
#include "platform/RunError.h"

namespace torva {

namespace {

// "&Central Meridian [ " holds 20 characters: the meridian starts at the 21st.
constexpr size_t MeridianStart = 20;
constexpr size_t MeridianLength = 8;
constexpr const char* CaptionStart = "&Central Meridian [ ";

} // namespace

tMeridianCaption ParseMeridianCaption(const std::string& Caption)
{
    const std::string part = Caption.size() > MeridianStart ? Caption.substr(MeridianStart, MeridianLength) : "";
    // "30 W ]" has its blank at 2, giving "30" and "W". Without a blank the number stays empty and
    // is refused below, so blank + 1 is never computed from npos.
    const size_t blank = part.find(' ');
    const std::string number = blank == std::string::npos ? std::string() : part.substr(0, blank);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw EConvertError("'" + number + "' is not a valid integer value");
    tMeridianCaption result;
    result.Degrees = Narrow<int16_t>(value);
    result.Letter = part.substr(blank + 1, 1);
    return result;
}

std::string MeridianCaption(int Degrees, const std::string& Letter)
{
    return CaptionStart + std::to_string(Degrees) + " " + Letter + " ]";
}

} // namespace torva
