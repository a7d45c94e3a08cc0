// The chart definition in the settings store: one table of rows, read in its order
// by ReadChartSettings and written back by WriteChartSettings.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "core/uChart.h"
#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"

namespace torva {

namespace {

// Decides how a row's untyped Field pointer is read: Colour as uint32_t, Word as uint16_t, Byte
// and Flag as uint8_t. A kind that does not match the field's real size would overwrite its
// neighbours, so rows are made through RowTable's typed helpers. Text rows leave Field null.
enum class Kind { Colour, Byte, Word, Flag, Text };

// One stored value and the field it fills. Colour rows hold a 00BBGGRR default (or
// follow another field of the chart); integer rows read a text outside [Min, Max]
// as their default; text rows carry their own reading and writing rules.
struct Row {
    const char* Section = "";
    std::string Name;
    Kind kind = Kind::Text;
    void* Field = nullptr;
    int64_t Default = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    // Followed when the row is handled, not when it is built.
    const uint32_t* DefaultFrom = nullptr; // colour default taken from this field
    // Either function may be empty; the row is then passed over in that direction.
    std::function<void(tRegObj&)> Read;
    std::function<void(tRegObj&)> Write;
};

Row Plain(const char* section, std::string name, Kind kind, void* field, int64_t def = 0,
          int64_t min = 0, int64_t max = 0)
{
    Row r;
    r.Section = section;
    r.Name = std::move(name);
    r.kind = kind;
    r.Field = field;
    r.Default = def;
    r.Min = min;
    r.Max = max;
    return r;
}

// Turns a colour name from the table into its 00BBGGRR number. There is no fallback, so each name
// used in Build must be one ColourFromText knows.
uint32_t Ident(const char* name)
{
    return ColourFromText(name).value();
}

std::string Upper(std::string s)
{
    // std::toupper is undefined for negative values other than EOF, so each character goes in as
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

constexpr int64_t LastPenStyle = 5;  // solid, dash, dot, dash-dot, dash-dot-dot, clear
constexpr int64_t LastSymbol = 40;

// The rows bound to one chart. They hold pointers into that chart, and many text rows capture this
// table's address, so the table is used in place, and both it and the chart must live as long as
// rows are run. Reading and writing each build a fresh table per call.
class RowTable {
public:
    explicit RowTable(tChartObj& chart) : c(chart) { Build(); }
    std::vector<Row> rows;

private:
    tChartObj& c;

    void Colour(const char* section, std::string name, const char* def, uint32_t& field)
    {
        rows.push_back(Plain(section, std::move(name), Kind::Colour, &field, Ident(def)));
    }
    // Keeps the address of def, so it must be a field of the chart and not a temporary value.
    void ColourFollowing(const char* section, std::string name, const uint32_t& def,
                         uint32_t& field)
    {
        Row r = Plain(section, std::move(name), Kind::Colour, &field);
        r.DefaultFrom = &def;
        rows.push_back(std::move(r));
    }
    void Byte(const char* section, std::string name, int64_t def, uint8_t& field,
              int64_t min = 0, int64_t max = 255)
    {
        rows.push_back(Plain(section, std::move(name), Kind::Byte, &field, def, min, max));
    }
    void Word(const char* section, std::string name, int64_t def, uint16_t& field)
    {
        rows.push_back(Plain(section, std::move(name), Kind::Word, &field, def, 0, 65535));
    }
    void Flag(const char* section, std::string name, bool def, uint8_t& field)
    {
        rows.push_back(Plain(section, std::move(name), Kind::Flag, &field, def ? 1 : 0));
    }
    void Text(const char* section, std::string name, std::function<void(tRegObj&)> read,
              std::function<void(tRegObj&)> write)
    {
        Row r = Plain(section, std::move(name), Kind::Text, nullptr);
        r.Read = std::move(read);
        r.Write = std::move(write);
        rows.push_back(std::move(r));
    }
    // Line styles and symbols share the field Style; only the accepted range differs, 0..5 here
    // against 1..40 in Symbol. A stored line style of 7 is therefore read as the default.
    void LineStyle(const char* section, std::string name, int64_t def, tLineObj& layer)
    {
        Byte(section, std::move(name), def, layer.Style, 0, LastPenStyle);
    }
    void Symbol(const char* section, std::string name, int64_t def, tLineObj& layer)
    {
        Byte(section, std::move(name), def, layer.Style, 1, LastSymbol);
    }

    void Build();
    void UserDataSwitch(int i);
};

// The order matters when reading, since some rows use what earlier ones have loaded: Coastline
// comes before the ice colours, and the user data colours and symbols before the user data
// switches. A new row that depends on another field must go below that field's row.
void RowTable::Build()
{
    Colour("Colours", "Map Background", "clWhite", c.Background);
    Colour("Colours", "Coastline", "clBlack", c.Coastline);
    Colour("Colours", "Land", "clRed", c.Land.Colour);
    Colour("Colours", "Bathymetry Overlay", "clBlack", c.BathymetryOverlay.Colour);
    Colour("Colours", "Unselected", "clSilver", c.Unselected.Colour);
    Colour("Colours", "Trackline 2", "clRed", c.Trackline2.Colour);
    Colour("Colours", "Trackline 3", "clLime", c.Trackline3.Colour);
    Colour("Colours", "Trackline 4", "clYellow", c.Trackline4.Colour);
    LineStyle("Styles", "Bathymetry Overlay", 0, c.BathymetryOverlay);
    LineStyle("Styles", "Unselected", 0, c.Unselected);
    LineStyle("Styles", "Trackline 2", 0, c.Trackline2);
    LineStyle("Styles", "Trackline 3", 0, c.Trackline3);
    Symbol("Styles", "Trackline 4", 1, c.Trackline4);
    Colour("Colours", "Feature 1", "clWhite", c.Feature1.Colour);
    Colour("Colours", "Feature Name", "clWhite", c.FeatureName.Colour);
    Colour("Colours", "Feature 2", "clYellow", c.Feature2.Colour);
    Colour("Colours", "Feature 3", "clRed", c.Feature3.Colour);
    Symbol("Styles", "Feature 1", 3, c.Feature1);
    Symbol("Styles", "Feature 2", 11, c.Feature2);
    Symbol("Styles", "Feature 3", 26, c.Feature3);
    for (int i = 1; i <= UserDataLayerCount; ++i)
        Colour("Colours", "User Data " + std::to_string(i), "clRed", c.UserData[i].Colour);
    for (int i = 1; i <= UserDataLayerCount; ++i)
        Symbol("Styles", "User Data " + std::to_string(i), 26, c.UserData[i]);
    for (int i = 0; i < FeatureTypeCount; ++i)
        Flag("Map", FeatureTypeNames[i], true, c.FeatureType[i]);
    Colour("Colours", "Query Contour Line", "clRed", c.QueryContourLine.Colour);
    LineStyle("Styles", "Query Contour Line", 0, c.QueryContourLine);
    // No value is read here: the row makes the layer visible whenever the settings are loaded.
    Text("Styles", "Query Contour Line", [this](tRegObj&) { c.QueryContourLine.Visible = 1; },
         nullptr);
    Colour("Colours", "Query Contour Text", "clRed", c.QueryContourText);
    Flag("Map", "Separate Ice Codes", true, c.SeparateIceCodes);
    // A missing ice colour takes the coastline colour loaded above. With Coastline stored as red
    // and no "Ice 22010", Ice[1] becomes red.
    for (int i = 1; i <= IceLayerCount; ++i)
        ColourFollowing("Colours", std::string("Ice ") + IceCodes[i], c.Coastline, c.Ice[i].Colour);
    // Style 2 is dot and 0 is solid. Entries 9 to 13, codes 22030 to 22100, default to dotted:
    // "Ice 22050" at index 11 gets 2, "Ice Grp01" at index 14 gets 0.
    for (int i = 1; i <= IceLayerCount; ++i)
        LineStyle("Styles", std::string("Ice ") + IceCodes[i], (i >= 9 && i <= 13) ? 2 : 0, c.Ice[i]);
    Flag("Map", "Use Ice Group1", true, c.Ice[14].Visible);
    Flag("Map", "Use Ice Group2", true, c.Ice[15].Visible);
    Flag("Map", "Discrete Gradation", false, c.DiscreteGradation);
    Word("Map", "Discrete Band", 1000, c.DiscreteBand);
    Colour("Colours", "Graticule", "clSilver", c.Graticule.Colour);
    Colour("Colours", "Cursor", "clBlack", c.Cursor);
    Colour("Colours", "Cursor Background", "clSilver", c.CursorBackground);
    Byte("Colours", "Colour Scheme", 2, c.ColourScheme, 0, 5);
    Flag("Colours", "Reverse", false, c.Reverse);
    Flag("Map", "Use Global Depths", false, c.UseGlobalDepths);

    Text(
        "Map", "Use Charts",
        [this](tRegObj& reg) {
            // Case is ignored. A text that is neither name leaves both flags as they were.
            const std::string text = Upper(reg.ReadString("Map", "Use Charts", "TORVA"));
            if (text == "TORVA")
                c.SetTORVA();
            else if (text == "IBCM")
                c.SetIBCM();
        },
        [this](tRegObj& reg) {
            // Writes only when the stored name contradicts the flags, so an unknown text stays
            // untouched. Stored "torva" with IBCM on becomes "IBCM"; with TORVA on it keeps its
            // own spelling.
            const std::string text = Upper(reg.ReadString("Map", "Use Charts", "TORVA"));
            if (text == "TORVA" && c.IsIBCM())
                reg.WriteStringAlways("Map", "Use Charts", "IBCM");
            else if (text == "IBCM" && c.IsTORVA())
                reg.WriteStringAlways("Map", "Use Charts", "TORVA");
        });

    Flag("Map", "Use TORVA Tracklines", true, c.UseTORVATracklines);
    Flag("Map", "Use Unselected", false, c.Unselected.Visible);
    Flag("Map", "Use Bathymetry Overlay", false, c.BathymetryOverlay.Visible);
    Flag("Map", "Use Single Land", false, c.Land.Visible);
    Flag("Map", "Graticule Display", true, c.Graticule.Visible);
    LineStyle("Map", "Graticule Style", 0, c.Graticule);
    Byte("Map", "Graticule Scale", 0, c.GraticuleScale, 0, 6);

    // The index is the GraticuleFormat code, so the order must stay DMS 0, DDM 1, DD 2. The reader
    // below turns an unknown text into 2.
    static const char* const formatNames[] = {"DMS", "DDM", "DD"};
    Text(
        "Map", "Graticule Format",
        [this](tRegObj& reg) {
            const std::string text = Upper(reg.ReadString("Map", "Graticule Format", "DD"));
            c.GraticuleFormat = text == "DMS" ? 0 : text == "DDM" ? 1 : 2;
        },
        [this](tRegObj& reg) {
            const std::string text = Upper(reg.ReadString("Map", "Graticule Format", "DD"));
            // At most one name matches. Stored "DD" with format 0 matches at f = 2, the codes
            // differ, and "DMS" is written. The test for below 3 protects the index into
            // formatNames.
            for (uint8_t f = 0; f < 3; ++f)
                if (text == formatNames[f] && f != c.GraticuleFormat && c.GraticuleFormat < 3)
                    reg.WriteStringAlways("Map", "Graticule Format",
                                          formatNames[c.GraticuleFormat]);
        });

    Flag("Map", "Graticule East", false, c.GraticuleEast);
    Byte("Map", "Graticule Font Size", 8, c.GraticuleFontSize);

    Text(
        "Map", "Cursor Display",
        [this](tRegObj& reg) {
            const std::string text = Upper(reg.ReadString("Map", "Cursor Display", "OFF"));
            // One text fills both flags, so loading turns on at most one of them; a text other
            // than these two turns both off.
            c.CursorOnMap = text == "MAP";
            c.CursorInCaption = text == "CAPTION";
        },
        [this](tRegObj& reg) {
            const std::string text = Upper(reg.ReadString("Map", "Cursor Display", "OFF"));
            // Stays null, and nothing is written, while the stored text agrees with both flags.
            // Stored "OFF" with only CursorOnMap set gives "MAP"; stored "MAP" with both flags off
            // gives "OFF".
            const char* value = nullptr;
            if ((text == "MAP") != (c.CursorOnMap != 0))
                value = c.CursorOnMap ? "MAP" : c.CursorInCaption ? "CAPTION" : "OFF";
            else if ((text == "CAPTION") != (c.CursorInCaption != 0))
                value = c.CursorInCaption ? "CAPTION" : "OFF";
            if (value)
                reg.WriteStringAlways("Map", "Cursor Display", value);
        });

    Flag("Map", "Cursor Overlay", true, c.CursorOverlay);

    Text(
        "Map", "Cursor Format",
        [this](tRegObj& reg) {
            c.CursorFormat = Upper(reg.ReadString("Map", "Cursor Format", "DD"));
        },
        [this](tRegObj& reg) {
            // The stored text's case makes no difference here. When the two differ, a format that
            // is neither DD nor DDM is written as DMS.
            if (c.CursorFormat != Upper(reg.ReadString("Map", "Cursor Format", "DD")))
                reg.WriteStringAlways("Map", "Cursor Format",
                                      c.CursorFormat == "DD"    ? "DD"
                                      : c.CursorFormat == "DDM" ? "DDM"
                                                                : "DMS");
        });

    Flag("Map", "Track Lines", false, c.Trackline2.Visible);
    Flag("Map", "Area Outlines", false, c.Trackline3.Visible);
    Flag("Map", "Isolated Soundings", false, c.Trackline4.Visible);
    Flag("Map", "Undersea Features Symbols", false, c.Feature1.Visible);
    Flag("Map", "Undersea Features Names", false, c.FeatureName.Visible);
    Byte("Map", "UFN Font Size", 11, c.UFNFontSize);
    Flag("Map", "Islands", false, c.Feature2.Visible);
    Flag("Map", "Place Names", false, c.Feature3.Visible);
    // These rows copy each layer's colour and symbol into its slot, so they must follow the rows
    // that load them.
    for (int i = 1; i <= UserDataLayerCount; ++i)
        UserDataSwitch(i);
    Byte("Depths", "Style", 1, c.DepthStyle, 0, 3);
    Flag("Map", "GridData Display", true, c.GridDataDisplay);
    Byte("Map", "Gridded Resolution", 0, c.GriddedResolution);
    Flag("Map", "Bathymetry Display", false, c.BathymetryDisplay);
    Flag("Map", "Coastline Display", true, c.CoastlineDisplay);
    Byte("Map", "Coastline Resolution", 0, c.CoastlineResolution, 0, 7);
    Flag("Map", "Key Display", true, c.KeyDisplay);
    Flag("Profile", "Sea Level", false, c.ProfileSeaLevel);
    Flag("Profile", "Waypoint", false, c.ProfileWaypoint);
    Flag("Profile", "Distance", false, c.ProfileDistance);

    // A polar map is stored as such but the next start opens with code 1.
    Text(
        "Map", "Projection",
        [this](tRegObj& reg) {
            const uint8_t code = reg.ReadInteger("Map", "Projection", 1, 1, 6);
            // A stored 3 becomes 1 in the chart, so the next write stores 1 unless Projection has
            // changed meanwhile.
            c.Projection = code == 3 ? 1 : code;
        },
        [this](tRegObj& reg) { reg.WriteInteger("Map", "Projection", c.Projection, 1, 1, 6); });

    // Kept by the writer only.
    Text("Map", "Automatic Redraw", nullptr, [](tRegObj& reg) {
        // The chart has no field for this setting; the menu mark itself is the value saved.
        reg.WriteBool("Map", "Automatic Redraw", MenuItems().Checked("AutoRedraw1"), true);
    });
    for (int i = 1; i <= UserDataSlotCount; ++i)
        Text("File", "User Data " + std::to_string(i), nullptr, [i](tRegObj& reg) {
            const tUserData* slot = UserDataFiles[i].get();
            std::string file;
            // When FileName is empty the slot's MissingFileName is stored instead, so that name is
            // not lost from the settings. Without a slot an empty text is stored.
            if (slot)
                file = slot->FileName.empty() ? slot->MissingFileName : slot->FileName;
            reg.WriteStringAlways("File", "User Data " + std::to_string(i), file);
        });
}

// A slot's display switch is restored when the slot holds a file, and the slot
// takes the layer's colour and symbol; an empty slot is hidden.
void RowTable::UserDataSwitch(int i)
{
    const std::string name = "User Data " + std::to_string(i);
    Text(
        "Map", name,
        [this, i, name](tRegObj& reg) {
            // The slot is looked up when the row runs, so the user data files must be in place
            // before ReadChartSettings for their switches to be restored.
            tUserData* slot = UserDataFiles[i].get();
            tLineObj& layer = c.UserData[i];
            if (slot && !slot->FileName.empty()) {
                layer.Visible = reg.ReadBool("Map", name, false);
                slot->Colour = layer.Colour;
                slot->Symbol = layer.Style;
            } else {
                layer.Visible = 0;
            }
        },
        [this, i, name](tRegObj& reg) {
            reg.WriteBool("Map", name, c.UserData[i].Visible != 0, false);
        });
}

// Asked for at each row's turn: an ice colour sees the coastline colour the chart holds at that
// moment, both when reading and when writing.
uint32_t ColourDefault(const Row& r)
{
    return r.DefaultFrom ? *r.DefaultFrom : uint32_t(r.Default);
}

} // namespace

// Walks the table and fills each field by its kind. The inner block ends the lives of key and
// table before ProcessMessages, so handlers that run there meet neither of them, nor a half-loaded
// chart.
void tRegObj::ReadChartSettings(tChartObj& Chart)
{
    {
        SettingsKey key;
        RowTable table(Chart);
        for (const Row& r : table.rows) {
            switch (r.kind) {
            case Kind::Colour:
                *static_cast<uint32_t*>(r.Field) = ReadColour(r.Section, r.Name, ColourDefault(r));
                break;
            // The row's limits lie within 0..255, so the cast loses nothing; Word rows likewise
            // stay within 0..65535.
            case Kind::Byte:
                *static_cast<uint8_t*>(r.Field) =
                    uint8_t(ReadInteger(r.Section, r.Name, r.Default, r.Min, r.Max));
                break;
            case Kind::Word:
                *static_cast<uint16_t*>(r.Field) =
                    uint16_t(ReadInteger(r.Section, r.Name, r.Default, r.Min, r.Max));
                break;
            case Kind::Flag:
                *static_cast<uint8_t*>(r.Field) = ReadBool(r.Section, r.Name, r.Default != 0);
                break;
            case Kind::Text:
                if (r.Read)
                    r.Read(*this);
                break;
            }
        }
    }
    ProcessMessages();
}

// Goes through the same table as reading and hands over the same defaults and limits, so the two
// directions cannot drift apart. The chart's values are only read. Here too, key and table are
// gone before messages are processed.
void tRegObj::WriteChartSettings(tChartObj& Chart)
{
    {
        SettingsKey key;
        RowTable table(Chart);
        for (const Row& r : table.rows) {
            switch (r.kind) {
            case Kind::Colour:
                WriteColour(r.Section, r.Name, *static_cast<uint32_t*>(r.Field), ColourDefault(r));
                break;
            case Kind::Byte:
                WriteInteger(r.Section, r.Name, *static_cast<uint8_t*>(r.Field), r.Default, r.Min,
                             r.Max);
                break;
            case Kind::Word:
                WriteInteger(r.Section, r.Name, *static_cast<uint16_t*>(r.Field), r.Default, r.Min,
                             r.Max);
                break;
            case Kind::Flag:
                WriteBool(r.Section, r.Name, *static_cast<uint8_t*>(r.Field) != 0, r.Default != 0);
                break;
            case Kind::Text:
                if (r.Write)
                    r.Write(*this);
                break;
            }
        }
    }
    ProcessMessages();
}

} // namespace torva
