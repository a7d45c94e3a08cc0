/*
 * Loads the depth-code table from a text file and works out a colour and a pen style for its
 * entries. The constructor runs ReadFile, which fills Items and sets DepthCount and IceCount;
 * SetColours and SetStyles then walk entries 1 to DepthCount, so they do nothing on a table
 * without depths. For the hue and rainbow ramps, Graded first rounds the depth down, Locate finds
 * its band and its place there, and Paint turns the band's three channel rules into red, green and
 * blue. The land ramp stands apart and uses fixed heights.
 */
#include "core/uDepth.h"

#include <charconv>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "platform/Checked.h"
#include "platform/FileErrors.h"
#include "platform/InputFile.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"

namespace torva {

// Calling an empty std::function throws, so SetColours tests this before the call and otherwise
// keeps a maximum of 0.
std::function<uint16_t(bool InView)> GridMaxDepth;

// ---- reading the depth-code file ----

tVectorDepthObj::tVectorDepthObj(const std::string& Path)
{
    Trace("tVectorDepthObj.Create");
    ReadFile(Path);
}

tVectorDepthObj::~tVectorDepthObj()
{
    Trace("tVectorDepthObj.Destroy");
}

namespace {

// The kept part of a line: without its line end and its first four characters.
std::string KeptPart(std::string line)
{
    // getline drops only the newline, so a CR LF file leaves a carriage return here; if kept, it
    // would be the last character and ParseEntry would refuse the line.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.size() > 4 ? line.substr(4) : std::string();
}

// The code of a kept line, or false when the line is not a valid entry: its first
// word is not a 16-bit decimal number, or its last character is not 0 or 1.
bool ParseEntry(const std::string& kept, uint16_t& code, uint8_t& flag)
{
    const size_t start = kept.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    const char last = kept.back();
    if (last != '0' && last != '1')
        return false;
    size_t end = kept.find(' ', start);
    if (end == std::string::npos)
        end = kept.size();
    const char* first = kept.data() + start;
    const char* stop = kept.data() + end;
    const auto [ptr, ec] = std::from_chars(first, stop, code);
    // from_chars fails above 65535, and a stop before the word's end means stray characters:
    // "70000 1" and "12x 1" are refused, while "200 1" gives code 200 and flag 1.
    if (ec != std::errc() || ptr != stop)
        return false;
    flag = static_cast<uint8_t>(last - '0');
    return true;
}

} // namespace

namespace {

// Shows the warnings about a file's content once: reading the same content of the
// same file again (the chart dialog's backup copy) says nothing new.
void WarnOnce(const std::string& Path, const std::string& Content, const std::vector<std::string>& Warnings)
{
    if (Warnings.empty())
        return;
    static std::set<std::pair<std::string, size_t>> warned;
    // The set lasts as long as the program; a file whose text has changed normally hashes
    // differently, so its warnings are shown again.
    if (!warned.insert({Path, std::hash<std::string>{}(Content)}).second)
        return;
    for (const std::string& text : Warnings)
        MessageDlg(text, TMsgDlgType::mtWarning, mbOK);
}

} // namespace

void tVectorDepthObj::ReadFile(const std::string& Path)
{
    DepthCount = 0;
    IceCount = 0;
    std::string content;
    if (std::string reason; !ReadInputFile(Path, content, reason))
        TerminateProgram(Path + " cannot be opened: " + reason);

    std::vector<std::string> kept;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);)
        kept.push_back(KeptPart(std::move(line)));

    // Bad lines are left out; one message names how many and the first.
    std::vector<std::string> warnings;
    BadLines bad;
    int entries = 0;
    int lineNo = 0;
    for (const std::string& line : kept) {
        ++lineNo;
        uint16_t code = 0;
        uint8_t flag = 0;
        if (!ParseEntry(line, code, flag)) {
            bad.Note(lineNo, line);
            continue;
        }
        // Tested after parsing, so only a valid entry beyond the 184th raises this warning; bad
        // lines after a full table do not.
        if (entries == MaxDepthEntries) {
            warnings.push_back(Path + " holds more than " + std::to_string(MaxDepthEntries) +
                               " depth codes; the rest are not used");
            break;
        }
        tDepthObj& item = Items[entries];
        item.Code = code;
        // FileFlag keeps what the file said, while Enabled only starts from it and is forced to 1
        // for ice codes and entry 0.
        item.FileFlag = flag;
        item.InUse = 0;
        item.Enabled = flag;
        // Entry 0 is the coastline, counted neither as a depth nor as an ice code.
        if (entries > 0) {
            if (code < FirstIceCode)
                ++DepthCount;
            else {
                ++IceCount;
                item.Enabled = 1;
            }
        }
        ++entries;
    }
    if (bad.Count > 0)
        warnings.push_back("Error in Depth values : " + bad.Text(Path));
    // Comes before the test for no entries, which ends the program and would lose the bad-line
    // message.
    WarnOnce(Path, content, warnings);
    if (entries == 0)
        TerminateProgram(Path + (kept.empty() ? " is empty" : " holds no depth codes"));
    Items[0].Enabled = 1;
}

uint16_t tVectorDepthObj::Count() const
{
    return Narrow<uint16_t>(int32_t(DepthCount) + int32_t(IceCount));
}

// ---- colour ramps ----

namespace {

// How one channel of a ramp band follows the position T (or H) inside the band.
enum Ch : uint8_t { Z, F, T, InvT, H, InvH, C127mH, HP127 };
// One rule per channel. Across a band T climbs from 0 to 255 and InvT falls back, while the H
// rules cover half the range: with h from 0 to 127, InvH falls from 255 to 128, C127mH from 127 to
// 0, and HP127 climbs from 127 to 254.
struct Band {
    Ch r, g, b;
};

struct RampPosition {
    int band = 0;
    int t = 0; // Trunc((d - k s) * 255 / s)
    int h = 0; // Trunc((d - k s) * 255 / s / 2)
};

uint16_t Graded(uint16_t depth, const tGradation& gradation)
{
    // Integer division drops the remainder: depth 137 with a band of 50 gives 100. Testing for a
    // band above 0 also avoids a division by zero.
    if (gradation.Discrete && gradation.Band > 0)
        return static_cast<uint16_t>(depth / gradation.Band * gradation.Band);
    return depth;
}

// Band k with k s <= d < (k+1) s, the last taking every deeper d. A ramp of
// maximum 0 gives its top: the first band at its start.
RampPosition Locate(uint16_t depth, uint16_t max, int bands)
{
    RampPosition p;
    if (max == 0)
        return p;
    // With max 300 and 3 bands, s is 100: depth 150 stops in band 1 at offset 50, so t is 127 and
    // h is 63; depth 300 stays in band 2 with t 255 and h 127. A depth beyond max would push t
    // past 255, more than a channel can hold.
    const double s = double(max) / bands;
    const double d = depth;
    while (p.band < bands - 1 && !(d < (p.band + 1) * s))
        ++p.band;
    const double offset = d - p.band * s;
    p.t = Trunc(offset * 255 / s);
    p.h = Trunc(offset * 255 / s / 2);
    return p;
}

uint8_t Channel(Ch c, const RampPosition& p)
{
    int v = 0;
    switch (c) {
    case Z: v = 0; break;
    case F: v = 255; break;
    case T: v = p.t; break;
    case InvT: v = 255 - p.t; break;
    case H: v = p.h; break;
    case InvH: v = 255 - p.h; break;
    case C127mH: v = 127 - p.h; break;
    case HP127: v = p.h + 127; break;
    }
    return Narrow<uint8_t>(v);
}

void Paint(const Band& band, const RampPosition& p, uint8_t& R, uint8_t& G, uint8_t& B)
{
    R = Channel(band.r, p);
    G = Channel(band.g, p);
    B = Channel(band.b, p);
}

// [hue 1..3][band 0..2]
constexpr Band HueBands[3][3] = {
    {{F, InvT, F}, {F, Z, InvT}, {InvT, Z, Z}},
    {{F, F, InvT}, {InvT, F, Z}, {Z, InvT, Z}},
    {{InvT, F, F}, {Z, InvT, F}, {Z, Z, InvT}},
};
// Each row is the matching HueBands row read backwards with T and InvT swapped, so depth 0 gets
// black and Max gets white. A change to one table needs the same change in the other.
constexpr Band HueBandsReversed[3][3] = {
    {{T, Z, Z}, {F, Z, T}, {F, T, F}},
    {{Z, T, Z}, {T, F, Z}, {F, F, T}},
    {{Z, Z, T}, {Z, T, F}, {T, F, F}},
};
constexpr Band LightRainbow[5] = {{F, T, Z}, {InvT, F, Z}, {Z, F, T}, {Z, InvT, F}, {T, Z, F}};
constexpr Band LightRainbowReversed[5] = {
    {InvT, Z, F}, {Z, T, F}, {Z, F, InvT}, {T, F, Z}, {F, InvT, Z}};
// Green falls at half speed over the two middle bands, from 255 to 128 and then from 127 to 0, so
// the ramp passes through a darker green than LightRainbow does.
constexpr Band Rainbow[4] = {{F, T, Z}, {InvT, InvH, Z}, {Z, C127mH, T}, {T, Z, F}};
constexpr Band RainbowReversed[4] = {{InvT, Z, F}, {Z, H, InvT}, {T, HP127, Z}, {F, InvT, Z}};

tGradation ChartGradation()
{
    return CurrentChart ? CurrentChart->Gradation() : tGradation{};
}

} // namespace

void tVectorDepthObj::HueColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Hue,
                                uint8_t& R, uint8_t& G, uint8_t& B)
{
    HueColour(Depth, Max, Reverse, Hue, R, G, B, ChartGradation());
}

void tVectorDepthObj::HueColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Hue,
                                uint8_t& R, uint8_t& G, uint8_t& B, const tGradation& Gradation)
{
    const uint16_t d = Graded(Depth, Gradation);
    if (Hue == 6) {
        // Grey needs no bands: depth 50 of 200 gives g 63, so 192 forward and 63 reversed. A
        // maximum of 0 gives white, or black when reversed, without dividing by zero.
        const int g = Max == 0 ? 0 : Trunc(double(d) * 255 / Max);
        R = G = B = Narrow<uint8_t>(Reverse ? g : 255 - g);
        return;
    }
    if (Hue < 1 || Hue > 3)
        return;
    const RampPosition p = Locate(d, Max, 3);
    Paint((Reverse ? HueBandsReversed : HueBands)[Hue - 1][p.band], p, R, G, B);
}

void tVectorDepthObj::RainbowColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Bands,
                                    uint8_t& R, uint8_t& G, uint8_t& B)
{
    RainbowColour(Depth, Max, Reverse, Bands, R, G, B, ChartGradation());
}

void tVectorDepthObj::RainbowColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Bands,
                                    uint8_t& R, uint8_t& G, uint8_t& B,
                                    const tGradation& Gradation)
{
    const uint16_t d = Graded(Depth, Gradation);
    if (Bands == 1) {
        const RampPosition p = Locate(d, Max, 5);
        Paint((Reverse ? LightRainbowReversed : LightRainbow)[p.band], p, R, G, B);
    } else {
        const RampPosition p = Locate(d, Max, 4);
        Paint((Reverse ? RainbowReversed : Rainbow)[p.band], p, R, G, B);
    }
}

void tVectorDepthObj::LandColour(uint16_t Height, uint8_t& R, uint8_t& G, uint8_t& B)
{
    const double h = Height;
    auto t = [](double v) { return Narrow<uint8_t>(Trunc(v)); };
    // Each range excludes its upper limit, so a step scaled by 128 ends at 127 and 128 + 127 still
    // fits a byte. Height 125 gives R 64, G 128; height 750 gives R 192, G 64.
    if (Height < 250) {
        R = t(h * 128 / 250), G = 128, B = 0;
    } else if (Height < 500) {
        R = 128, G = Narrow<uint8_t>(128 - Trunc((h - 250) * 128 / 250)), B = 0;
    } else if (Height < 1000) {
        R = Narrow<uint8_t>(128 + Trunc((h - 500) * 128 / 500)), G = t((h - 500) * 128 / 500), B = 0;
    } else if (Height < 2000) {
        R = 255, G = Narrow<uint8_t>(128 + Trunc((h - 1000) * 128 / 1000)), B = 0;
    } else if (Height < 4000) {
        R = 255, G = 255, B = t((h - 2000) * 255 / 2000);
    } else {
        R = G = B = 255;
    }
}

// ---- colours and styles of the table ----

uint32_t CoastlineCodeColour(uint32_t Coastline, uint32_t Background)
{
    constexpr uint32_t White = 0x00FFFFFF;
    if (Coastline != Background)
        return Coastline;
    return Coastline == 0 ? White : 0;
}

void tVectorDepthObj::SetColours(uint8_t Scheme, bool Reverse)
{
    // Without a chart the colours stay 0 and the gradation stays off.
    tColourContext context;
    if (CurrentChart) {
        context.Coastline = CoastlineCodeColour(CurrentChart->Coastline, CurrentChart->Background);
        context.UnselectedColour = CurrentChart->Unselected.Colour;
        context.Gradation = CurrentChart->Gradation();
    }
    context.ShowUnselected = MenuItems().Checked("Unselected1");
    if (GridMaxDepth)
        context.MaxDepth = GridMaxDepth(MenuItems().Checked("LocalColourRange1"));
    SetColours(Scheme, Reverse, context);
}

void tVectorDepthObj::SetColours(uint8_t Scheme, bool Reverse, const tColourContext& Context)
{
    if (DepthCount == 0)
        return;
    Items[0].Colour = Context.Coastline;
    const uint16_t max = Context.MaxDepth;
    // Treats entries 1 to DepthCount as the depths, which relies on the file listing its depth
    // codes before its ice codes.
    for (int i = 1; i <= DepthCount && i < MaxDepthEntries; ++i) {
        tDepthObj& item = Items[i];
        if (Context.ShowUnselected && item.Enabled == 0) {
            item.Colour = Context.UnselectedColour;
            continue;
        }
        // Skipped entries keep the colour they had. The test against max also keeps the ramp's
        // channel values within a byte.
        if (item.Enabled == 0 || item.Code > max)
            continue;
        uint8_t r = 0, g = 0, b = 0;
        switch (Scheme) {
        case 0:
        case 1:
        case 2:
            HueColour(item.Code, max, Reverse, uint8_t(Scheme + 1), r, g, b, Context.Gradation);
            break;
        case 3: RainbowColour(item.Code, max, Reverse, 2, r, g, b, Context.Gradation); break;
        case 4: RainbowColour(item.Code, max, Reverse, 1, r, g, b, Context.Gradation); break;
        case 5: HueColour(item.Code, max, Reverse, 6, r, g, b, Context.Gradation); break;
        default: continue;
        }
        item.Colour = RGBColour(r, g, b);
    }
}

void tVectorDepthObj::SetStyles(uint8_t Mode)
{
    if (DepthCount == 0)
        return;
    Items[0].PenStyle = 0;
    if (Mode > 3)
        return;
    static constexpr uint8_t cyclic[3] = {2, 1, 0};
    // Entries 1, 2 and 3 get styles 2, 1 and 0, and entry 4 starts again at 2. A fixed mode is one
    // above its style, so mode 3 gives 2.
    for (int i = 1; i <= DepthCount && i < MaxDepthEntries; ++i)
        Items[i].PenStyle = Mode == 0 ? cyclic[(i - 1) % 3] : uint8_t(Mode - 1);
}

// ---- tBaseMapDepthObj ----

tBaseMapDepthObj::tBaseMapDepthObj() = default;
tBaseMapDepthObj::~tBaseMapDepthObj() = default;

} // namespace torva
