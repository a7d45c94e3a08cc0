/*
 * Keeps the program's settings as text under a section and a name, and converts them to paths,
 * flags, integers, colours and window placements. Constructing the store loads the data-file paths
 * and then the user-data slots, whose menu items it updates. The typed readers fall back to the
 * caller's default for absent or unusable text; the comparing writers go through the matching
 * reader first, so both sides need the same default. Window placements also depend on the main
 * window's geometry and on the shared work area, which ReadWindow refreshes and WriteWindow
 * reuses.
 */
#include "core/uRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "core/uDebug.h"
#include "core/uFullScreen.h"
#include "core/uUserData.h"
#include "platform/Checked.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/StringConv.h"

namespace torva {

tRegObj* RegObj = nullptr;

// Red sits in the lowest byte: clRed is 0x000000FF and clBlue 0x00FF0000. From clScrollBar to
// clMenuBar the top byte is 0xFF and the low byte numbers a system colour, so those values hold no
// red, green and blue. No value occurs twice, so a name written by ColourToText reads back as the
// same value.
const std::array<tColourIdent, 51> ColourIdentifiers = {{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clScrollBar", 0xFF000000},
    {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clMenuText", 0xFF000007},
    {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A},
    {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010},
    {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},
    {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},
    {"clHotLight", 0xFF00001A},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuBar", 0xFF00001E},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

namespace {

std::string Upper(std::string s)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trimmed(const std::string& s)
{
    // Only spaces are trimmed; tabs and line ends stay. A text of nothing but spaces comes back
    // empty.
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The work area of the screen module, read again.
QRect WorkAreaRect()
{
    // Right and Bottom count as exclusive edges, so the size is the plain difference; QRect's own
    // right() and bottom() then come out one lower.
    return QRect(WorkArea.Left, WorkArea.Top, WorkArea.Right - WorkArea.Left, WorkArea.Bottom - WorkArea.Top);
}

QRect FreshWorkArea()
{
    RefreshWorkArea();
    return WorkAreaRect();
}

// The work area as last read (read once when it never was).
QRect LastRefreshedWorkArea()
{
    // A right edge not beyond the left one marks a work area that has not been read yet.
    return WorkArea.Right <= WorkArea.Left ? FreshWorkArea() : WorkAreaRect();
}

struct WindowDefaults {
    int32_t Left;
    int32_t Top;
    uint16_t Width;
    uint16_t Height;
};

WindowDefaults DefaultsFor(const QRect& workArea)
{
    const IMainFrm& frm = MainFrmGeometry();
    const int64_t workWidth = workArea.width();
    const int64_t workHeight = workArea.height();
    // With a work area of 1920 by 1040 at the origin and a main window 140 high at the top, this
    // gives left 0, top 140, width 960 and height 450.
    return {workArea.left(), CheckedAdd(frm.Top(), frm.Height()), Narrow<uint16_t>(workWidth / 2),
            Narrow<uint16_t>((workHeight - frm.Height()) / 2)};
}

// The left edge no stored left edge lies left of: the work area's, or the leftmost
// monitor's where there are several.
int32_t LeftmostLeft(const QRect& workArea)
{
    // A monitor to the left of the primary one has negative coordinates, so a window kept at -1900
    // there stays valid instead of being pulled to 0.
    int32_t left = workArea.left();
    for (const QRect& monitor : ScreenMetrics().Monitors)
        left = std::min(left, monitor.left());
    return left;
}

} // namespace

bool FlagFromText(const std::string& text)
{
    return Upper(text) == "TRUE";
}

const char* FlagToText(bool value)
{
    return value ? "TRUE" : "FALSE";
}

std::optional<int64_t> IntegerFromText(const std::string& text)
{
    std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    bool negative = false;
    size_t pos = 0;
    // Steps past either sign and remembers a minus, so "-$10" continues at the "$" and ends as
    // -16.
    if (t[pos] == '-' || t[pos] == '+') negative = t[pos++] == '-';
    bool hex = false;
    if (pos < t.size() && t[pos] == '$') {
        hex = true;
        ++pos;
    } else if (pos + 1 < t.size() && t[pos] == '0' && (t[pos + 1] == 'x' || t[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }
    // A sign or a hexadecimal prefix with nothing after it is no number.
    if (pos >= t.size()) return std::nullopt;
    uint64_t magnitude = 0;
    const char* first = t.data() + pos;
    const char* last = t.data() + t.size();
    auto [end, ec] = std::from_chars(first, last, magnitude, hex ? 16 : 10);
    // The whole rest must be digits: "12a" stops early and fails, a second sign fails because the
    // target is unsigned, and a number too long for 64 bits sets the error code.
    if (ec != std::errc() || end != last) return std::nullopt;
    int64_t value;
    if (hex) {
        // Hexadecimal texts are 32-bit patterns: "$FFFFFFFF" is -1.
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
        value = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    } else {
        // One more than INT32_MAX passes here so that "-2147483648" can be read; without the minus
        // the range check at the end rejects it.
        if (magnitude > 0x80000000ull) return std::nullopt;
        value = static_cast<int64_t>(magnitude);
    }
    if (negative) value = -value;
    // Also catches "-$80000000": the pattern is already the lowest 32-bit integer, and its
    // negation no longer fits.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

std::optional<uint32_t> ColourFromText(const std::string& text)
{
    for (const auto& ident : ColourIdentifiers)
        if (Upper(ident.Name) == Upper(text)) return ident.Value;
    // The cast restores the bit pattern of a negative result: "$FF00000F" is read as -16777201 and
    // becomes 0xFF00000F again.
    if (auto value = IntegerFromText(text)) return static_cast<uint32_t>(*value);
    return std::nullopt;
}

std::string ColourToText(uint32_t colour)
{
    for (const auto& ident : ColourIdentifiers)
        if (ident.Value == colour) return ident.Name;
    char text[16];
    // Eight padded digits keep the full pattern, which ColourFromText reads back: 0x00123456 gives
    // "$00123456".
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour));
    return text;
}

std::string UserDataBaseName(const std::string& FileName)
{
    // Backslash, slash and colon all end the directory part, whatever the platform.
    // "C:\Data\lines.v2.dat" gives "lines.v2", since only the last extension goes.
    const size_t cut = FileName.find_last_of("\\/:");
    std::string name = cut == std::string::npos ? FileName : FileName.substr(cut + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string UserDataMenuName(const std::string& FileName)
{
    // The leading "&" makes the first letter the menu's shortcut. "R&D.dat" becomes "&R&&D".
    std::string caption = "&";
    for (const char c : UserDataBaseName(FileName)) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

// ---- the store ----

tRegObj::tRegObj()
{
    Trace("tRegObj.Create");
    {
        // Held across the reads below; the enclosing block releases it before ProcessMessages lets
        // other handlers run.
        SettingsKey key;
        // Section "File", in the order the store reads it.
        struct PathEntry {
            std::string& Field;
            const char* Name;
            const char* Default;
        };
        // The defaults begin with a separator because MakeAbsolute appends them directly to the
        // program directory.
        const PathEntry paths[] = {
            {BathymetryDirectory, "Bathymetry Directory", "\\Atlas\\Vector\\Qel_Con"},
            {DepthFile, "Depth File", "\\Atlas\\Depcodes.Dat"},
            {WVSDirectory[1], "WVS Full", "\\Atlas\\Vector\\WVS\\Full"},
            {WVSDirectory[2], "WVS 1to250k", "\\Atlas\\Vector\\WVS\\1to250k"},
            {WVSDirectory[3], "WVS 1to1m", "\\Atlas\\Vector\\WVS\\1to1m"},
            {WVSDirectory[4], "WVS 1to3m", "\\Atlas\\Vector\\WVS\\1to3m"},
            {WVSDirectory[5], "WVS 1to12m", "\\Atlas\\Vector\\WVS\\1to12m"},
            {WVSDirectory[6], "WVS 1to43m", "\\Atlas\\Vector\\WVS\\1to43m"},
            {SCARDirectory[1], "SCAR Full", "\\Atlas\\Vector\\SCAR\\Full"},
            {SCARDirectory[3], "SCAR 1to1m", "\\Atlas\\Vector\\SCAR\\1to1m"},
            {SCARDirectory[4], "SCAR 1to5m", "\\Atlas\\Vector\\SCAR\\1to5m"},
            {SCARDirectory[5], "SCAR 1to10m", "\\Atlas\\Vector\\SCAR\\1to10m"},
            {IBCMDirectory, "IBCM", "\\Atlas\\Vector\\Ibcm_Con"},
            {FeaturesFile, "Features", "\\Atlas\\Features.Dat"},
            {IslandsFile, "Islands", "\\Atlas\\Islands.Dat"},
            {PlacesFile, "Places", "\\Atlas\\Places.Dat"},
            {SurveyAreaFile, "Survey Area", "\\Atlas\\SrvArea.Dat"},
            {SurveyReferencesFile, "Survey References", "\\Atlas\\Surveys.Dat"},
            {CarterIndexFile, "Carter Index", "\\Atlas\\Carter.Idx"},
            {CarterDataFile, "Carter Data", "\\Atlas\\Carter.Cor"},
            {TORVATracklineDirectory, "Torva Trackline", "\\Atlas\\Vector\\Qel_Trk"},
            {GeodasTracklineDirectory, "Geodas Trackline", "\\Atlas\\Vector\\Geodas"},
            {TORVAChartFile, "Torva Chart Definitions", "\\Atlas\\TORVA.Dat"},
            {IBCMChartFile, "IBCM Chart Definitions", "\\Atlas\\IBCM.Dat"},
            {DocumentationDirectory, "Documentation", "\\ASCIIDOC"},
        };
        // An absent value reads as its default, so it is placed under the program directory just
        // like a stored text equal to the default.
        for (const PathEntry& p : paths) p.Field = ReadPath(p.Name, p.Default);
        // The copies follow the loop because their sources get their final paths there.
        SCARDirectory[2] = SCARDirectory[1];
        SCARDirectory[6] = SCARDirectory[5];
        // The empty test comes first because back() is undefined on an empty string. With the
        // separator ensured, a file name can be appended directly.
        if (DocumentationDirectory.empty() ||
            (DocumentationDirectory.back() != '\\' && DocumentationDirectory.back() != '/'))
            DocumentationDirectory += NativePath("\\");
        ReadUserDataSlots();
    }
    ProcessMessages();
}

tRegObj::~tRegObj()
{
    Trace("tRegObj.Destroy");
}

std::string tRegObj::MakeAbsolute(const std::string& Stored, const std::string& Default)
{
    // Any other text, even a relative path or the default in different letter case, is returned
    // unchanged.
    if (Stored != Default) return Stored;
    std::string dir = ProgramDirectory();
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir + Default;
}

std::string tRegObj::ReadPath(const char* Name, const char* Default) const
{
    // MakeAbsolute has to run before NativePath: it compares the stored text with the default as
    // written, and a changed separator would make the two differ.
    return NativePath(MakeAbsolute(ReadString("File", Name, Default), Default));
}

void tRegObj::ReadUserDataSlots()
{
    IMenuItems& items = MenuItems();
    for (int i = 1; i <= UserDataSlotCount; ++i) {
        // Created before the checks below, so a slot without a usable file still holds an object
        // rather than null.
        UserDataFiles[i] = std::make_unique<tUserData>();
        const std::string n = std::to_string(i);
        const std::string file = ReadString("File", "User Data " + n, "");
        if (file.empty()) continue;
        if (!QFileInfo(ToQString(NativePath(file))).isFile()) {
            // The name is kept apart from FileName, and the slot's menu items stay untouched.
            UserDataFiles[i]->MissingFileName = file;
            continue;
        }
        // FileName keeps the text as stored; the native form serves the file check and the
        // caption.
        UserDataFiles[i]->FileName = file;
        const std::string caption = UserDataMenuName(NativePath(file));
        // The slot number completes the item names: slot 3 sets UserColour3 and UserStyle3, then
        // DisplayUser3 and QueryUser3.
        for (const char* item : {"UserColour", "UserStyle"}) {
            items.SetCaption(item + n, caption + "...");
            items.SetVisible(item + n, true);
        }
        items.SetCaption("DisplayUser" + n, caption);
        items.SetVisible("DisplayUser" + n, true);
        items.SetChecked("DisplayUser" + n, true);
        items.SetCaption("QueryUser" + n, caption);
        items.SetVisible("QueryUser" + n, true);
    }
}

void tRegObj::ProcessMessages()
{
    // Does nothing without an application object. Event handlers can run inside this call, so
    // whatever they use must be complete beforehand.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// ---- typed values ----

std::string tRegObj::ReadString(const std::string& Section, const std::string& Name,
                                const std::string& Default) const
{
    SettingsKey key;
    // A stored empty text counts as present and is returned empty; the default replaces only an
    // absent value.
    return key->Read(Section, Name).value_or(Default);
}

bool tRegObj::ReadBool(const std::string& Section, const std::string& Name, bool Default) const
{
    // Neither "TRUE" nor "FALSE" (any case): the default.
    const std::string text = Upper(Trimmed(ReadString(Section, Name, FlagToText(Default))));
    if (text == "TRUE" || text == "FALSE")
        return text == "TRUE";
    return Default;
}

int64_t tRegObj::ReadInteger(const std::string& Section, const std::string& Name, int64_t Default,
                             int64_t Min, int64_t Max) const
{
    SettingsKey key;
    const auto text = key->Read(Section, Name);
    if (!text) return Default;
    const auto value = IntegerFromText(*text);
    // Out-of-range numbers are not clamped: a stored 70000 read for a uint16_t field gives the
    // default, not 65535.
    if (!value || *value < Min || *value > Max) return Default;
    return *value;
}

uint32_t tRegObj::ReadColour(const std::string& Section, const std::string& Name, uint32_t Default) const
{
    SettingsKey key;
    const auto text = key->Read(Section, Name);
    if (!text) return Default;
    return ColourFromText(*text).value_or(Default);
}

void tRegObj::WriteStringAlways(const std::string& Section, const std::string& Name, const std::string& Value)
{
    SettingsKey key;
    key->Write(Section, Name, Value);
}

void tRegObj::WriteString(const std::string& Section, const std::string& Name, const std::string& Value,
                          const std::string& Default)
{
    SettingsKey key;
    // When nothing is stored and Value equals Default, nothing is written, so the setting goes on
    // following the default. Returning to the default from another stored value is a difference
    // and is written.
    if (ReadString(Section, Name, Default) != Value) key->Write(Section, Name, Value);
}

void tRegObj::WriteBool(const std::string& Section, const std::string& Name, bool Value, bool Default)
{
    SettingsKey key;
    // The comparison is by meaning, so a stored "true" stays as it is when Value is true.
    if (ReadBool(Section, Name, Default) != Value) key->Write(Section, Name, FlagToText(Value));
}

void tRegObj::WriteInteger(const std::string& Section, const std::string& Name, int64_t Value,
                           int64_t Default, int64_t Min, int64_t Max)
{
    SettingsKey key;
    if (ReadInteger(Section, Name, Default, Min, Max) != Value) key->Write(Section, Name, std::to_string(Value));
}

void tRegObj::WriteColour(const std::string& Section, const std::string& Name, uint32_t Value, uint32_t Default)
{
    SettingsKey key;
    // Different spellings of one colour count as equal: a stored "$000000FF" is not rewritten as
    // "clRed".
    if (ReadColour(Section, Name, Default) != Value) key->Write(Section, Name, ColourToText(Value));
}

// ---- window placements ----

void tRegObj::ReadWindow(const std::string& Name, tWindowPlacement& Placement)
{
    // Read afresh because monitors or the taskbar may have changed since the last call.
    const QRect workArea = FreshWorkArea();
    const WindowDefaults d = DefaultsFor(workArea);
    {
        SettingsKey key;
        // The limit applies to the left edge alone: a stored -500 with the leftmost edge at 0
        // reads as 0.
        Placement.Left = std::max(ReadInt<int32_t>("Window", Name + "XPos", d.Left), LeftmostLeft(workArea));
        Placement.Top = ReadInt<int32_t>("Window", Name + "YPos", d.Top);
        Placement.Width = ReadInt<uint16_t>("Window", Name + "Width", d.Width);
        Placement.Height = ReadInt<uint16_t>("Window", Name + "Height", d.Height);
    }
    ProcessMessages();
}

bool tRegObj::WindowPlaceStored(const std::string& Name) const
{
    SettingsKey key;
    // Either edge is enough: a window moved straight down from its default place has a YPos but no
    // XPos.
    return key->Read("Window", Name + "XPos").has_value() || key->Read("Window", Name + "YPos").has_value();
}

tWindowPlacement DefaultWindowPlacement()
{
    const WindowDefaults d = DefaultsFor(LastRefreshedWorkArea());
    return {d.Left, d.Top, d.Width, d.Height};
}

void tRegObj::WriteWindow(const std::string& Name, const tWindowPlacement& Placement)
{
    // Reusing the last reading keeps the defaults equal to those ReadWindow worked with, as long
    // as the main window has not moved or been resized and nothing has refreshed the work area
    // since.
    const QRect workArea = LastRefreshedWorkArea();
    const WindowDefaults d = DefaultsFor(workArea);
    SettingsKey key;
    const std::string xpos = Name + "XPos";
    // Spelled out because WriteInt would compare without the left limit. If a stored -500 was read
    // as 0 and the window is still at 0, the -500 stays stored and applies again once a monitor
    // reaches that far left.
    if (std::max(ReadInt<int32_t>("Window", xpos, d.Left), LeftmostLeft(workArea)) != Placement.Left)
        key->Write("Window", xpos, std::to_string(Placement.Left));
    WriteInt<int32_t>("Window", Name + "YPos", Placement.Top, d.Top);
    WriteInt<uint16_t>("Window", Name + "Width", Placement.Width, d.Width);
    WriteInt<uint16_t>("Window", Name + "Height", Placement.Height, d.Height);
}

} // namespace torva
