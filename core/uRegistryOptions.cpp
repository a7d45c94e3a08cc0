// The main window's options and the export dialog's settings in the store.
#include <QFont>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "core/uExportSettings.h"
#include "core/uRegistry.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/Settings.h"

namespace torva {

namespace {

// Given both as the fallback in ReadOptions and as the default in WriteOptions, so reading and
// writing have to share this one value.
constexpr const char* DefaultGriddedFile = "TORVA_08.nc";

// The option flags of section "Map" and the items that show them.
struct OptionFlag {
    const char* Name;
    const char* Item;
    // Handed to both ReadBool and WriteBool, so a flag missing from the store and a flag written
    // back are judged against the same value.
    bool Default;
};
constexpr OptionFlag ToolBarFlag{"Toolbar", "ToolBar", true};
constexpr OptionFlag FastRedrawFlag{"Fast Redraw", "Fastredraw1", true};
constexpr OptionFlag FitToScreenFlag{"Fit to Screen", "FittoScreen1", true};
constexpr OptionFlag BoldTextFlag{"Bold Text", "BoldText1", false};
constexpr OptionFlag AutoRedrawFlag{"Automatic Redraw", "AutoRedraw1", true};

std::string Upper(std::string s)
{
    // The lambda takes an unsigned char because std::toupper is undefined for the negative values
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

} // namespace

// The number is padded to three places: 5 gives "&Overlap [  5%]" and 25 gives "&Overlap [ 25%]".
// It begins at index 10 of the text, which OverlapFromCaption counts on, so the two must change
// together.
std::string OverlapCaption(int32_t percent)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "&Overlap [%3d%%]", static_cast<int>(percent));
    return buffer;
}

// Undoes OverlapCaption: from "&Overlap [  5%]" the text after index 10 is "  5%]", cutting at the
// percent sign leaves "  5", and dropping the blanks leaves "5".
std::optional<int32_t> OverlapFromCaption(const std::string& caption)
{
    constexpr size_t start = 10;
    // The length test keeps substr from throwing out_of_range on a caption that is shorter than
    // the fixed prefix.
    std::string number = caption.size() > start ? caption.substr(start) : std::string();
    number = number.substr(0, number.find('%'));
    // With nothing but blanks the search gives npos, and erasing that many characters empties the
    // string.
    number.erase(0, number.find_first_not_of(' '));
    try {
        return StrToInt(number);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Most options live in the menu items themselves: this sets their check marks and captions, and
// WriteOptions later reads them back from there. GriddedFile is kept in the object instead.
void tRegObj::ReadOptions()
{
    IMenuItems& items = MenuItems();
    {
        // The block ends the key's life before ProcessMessages runs, so it is not held while
        // messages are handled.
        SettingsKey key;
        GriddedFile = ReadString("File", "Gridded", DefaultGriddedFile);
        // AutoRedrawFlag is absent from this list and is read further down, after the overlap;
        // WriteOptions handles all five in one loop.
        for (const OptionFlag& flag : {ToolBarFlag, FastRedrawFlag, FitToScreenFlag, BoldTextFlag}) {
            const bool value = ReadBool("Map", flag.Name, flag.Default);
            items.SetChecked(flag.Item, value);
        }
        if (items.Checked(BoldTextFlag.Item)) {
            // Bold is added, never taken away.
            QFont font = MainFrmGeometry().Font();
            // This font is a local copy, so the bold setting has to be handed back through
            // SetFont.
            font.setBold(true);
            MainFrmGeometry().SetFont(font);
        }
        // With no overlap stored the caption reads "&Overlap [  0%]".
        items.SetCaption("Overlap1", OverlapCaption(ReadInt<int32_t>("Map", "Overlap", 0)));
        items.SetChecked(AutoRedrawFlag.Item, ReadBool("Map", AutoRedrawFlag.Name, AutoRedrawFlag.Default));
        // One stored flag drives two items that must stay opposite, so only RoundView1 is needed
        // when writing.
        const bool round = ReadBool("Magnify", "Round", true);
        items.SetChecked("RoundView1", round);
        items.SetChecked("SquareView1", !round);

        // Any stored shape other than "CHANGE" and "FIXED" centres on the cursor.
        if (Upper(ReadString("Zoom", "Shape", "CHANGE")) == "CHANGE") {
            items.SetChecked("BoxShapeChange", true);
            items.SetChecked("BoxShapeFixed", false);
            items.SetChecked("ZoomOnCursor", false);
        } else {
            items.SetChecked("BoxShapeChange", false);
            // Reached when the shape is not CHANGE: a stored "Fixed" becomes "FIXED" and checks
            // BoxShapeFixed, while "CENTRE" checks ZoomOnCursor.
            const bool fixed = Upper(ReadString("Zoom", "Shape", "FIXED")) == "FIXED";
            items.SetChecked("BoxShapeFixed", fixed);
            items.SetChecked("ZoomOnCursor", !fixed);
        }
    }
    ProcessMessages();
}

// The counterpart of ReadOptions. Section names, keys and defaults must match the ones used there,
// or an option would come back changed at the next start.
void tRegObj::WriteOptions()
{
    const IMenuItems& items = MenuItems();
    {
        SettingsKey key;
        WriteString("File", "Gridded", GriddedFile, DefaultGriddedFile);
        for (const OptionFlag& flag :
             {AutoRedrawFlag, ToolBarFlag, FastRedrawFlag, FitToScreenFlag, BoldTextFlag})
            WriteBool("Map", flag.Name, items.Checked(flag.Item), flag.Default);
        // A caption without its number (never set by ReadOptions) keeps the stored
        // overlap; the shut-down goes on writing the other options.
        if (const auto overlap = OverlapFromCaption(items.Caption("Overlap1")))
            WriteInt<int32_t>("Map", "Overlap", *overlap, 0);
        WriteBool("Magnify", "Round", items.Checked("RoundView1"), true);

        // The shape text is compared in upper case, so a stored "change" stays.
        const auto writeShape = [this](const char* shape, const char* readDefault) {
            // The default decides what a missing entry means. With "CHANGE" it equals the shape
            // and nothing is written; with an empty default it differs from "FIXED" or "CENTRE",
            // so the shape is stored.
            if (Upper(ReadString("Zoom", "Shape", readDefault)) != shape)
                WriteStringAlways("Zoom", "Shape", shape);
        };
        // The first checked item wins, and with none of the three checked the stored shape stays
        // as it is.
        if (items.Checked("BoxShapeChange"))
            writeShape("CHANGE", "CHANGE");
        else if (items.Checked("BoxShapeFixed"))
            writeShape("FIXED", "");
        else if (items.Checked("ZoomOnCursor"))
            writeShape("CENTRE", "");
    }
    ProcessMessages();
}

// Fills the settings from section "Export", each with its own default for a missing entry.
// WriteExport repeats the same keys and defaults, so a change to one belongs in both.
void tRegObj::ReadExport(tExport& Export)
{
    {
        SettingsKey key;
        Export.VectorFormat = ReadInt<uint8_t>("Export", "Vector", 0);
        Export.Ordered = ReadBool("Export", "Ordered", false);
        Export.Contiguous = ReadBool("Export", "Contiguous", false);
        Export.Closed = ReadBool("Export", "Closed", false);
        Export.VectorFileName = ReadString("Export", "Vector File", "");
        Export.GridFormat = ReadInt<uint8_t>("Export", "Grid", 0);
        Export.GridFileName = ReadString("Export", "Grid File", "");
        Export.DMSFormat = ReadInt<uint8_t>("Export", "DMS", 0);
        Export.LongitudeRange = ReadInt<uint8_t>("Export", "Longitude", 0);
        Export.LatitudeRange = ReadInt<uint8_t>("Export", "Latitude", 0);
        // Without stored values, degrees get 4 decimals, minutes 2 and seconds 0.
        Export.DegreeDecimals = ReadInt<uint8_t>("Export", "Degree DP", 4);
        Export.MinuteDecimals = ReadInt<uint8_t>("Export", "Minute DP", 2);
        Export.SecondDecimals = ReadInt<uint8_t>("Export", "Second DP", 0);
    }
    ProcessMessages();
}

// Each call passes the value and then the default ReadExport uses for that key; mixing up the two
// would store the default.
void tRegObj::WriteExport(const tExport& Export)
{
    {
        SettingsKey key;
        WriteInt<uint8_t>("Export", "Vector", Export.VectorFormat, 0);
        WriteBool("Export", "Ordered", Export.Ordered, false);
        WriteBool("Export", "Contiguous", Export.Contiguous, false);
        WriteBool("Export", "Closed", Export.Closed, false);
        WriteString("Export", "Vector File", Export.VectorFileName, "");
        WriteInt<uint8_t>("Export", "Grid", Export.GridFormat, 0);
        WriteString("Export", "Grid File", Export.GridFileName, "");
        WriteInt<uint8_t>("Export", "DMS", Export.DMSFormat, 0);
        WriteInt<uint8_t>("Export", "Longitude", Export.LongitudeRange, 0);
        WriteInt<uint8_t>("Export", "Latitude", Export.LatitudeRange, 0);
        WriteInt<uint8_t>("Export", "Degree DP", Export.DegreeDecimals, 4);
        WriteInt<uint8_t>("Export", "Minute DP", Export.MinuteDecimals, 2);
        WriteInt<uint8_t>("Export", "Second DP", Export.SecondDecimals, 0);
    }
    ProcessMessages();
}

} // namespace torva
