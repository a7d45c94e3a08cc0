/*
 * Holds the chart's name tables, copies settings between charts and shows a chart's settings in
 * the main window's menus. Constructing a chart installs the polar test that Push asks for its
 * clip mode; it looks at the global CurrentChart, even when another chart was built last. Assign
 * copies into the existing depth and area objects and creates none. UpdateMenus goes from chart to
 * menus only, so it must run again after settings change before the marks agree with them.
 */
#include "core/uChart.h"

#include <cstdio>

#include "core/uDebug.h"
#include "platform/MenuItems.h"

namespace torva {

tChartObj* CurrentChart = nullptr;
std::function<std::string()> FirstGriddedDataItem;

// The position is shared with IceCodeNames and tChartObj::Ice, so the three must change together.
// The settings rows are named "Ice " plus the code, so a changed code no longer finds its stored
// colour and style.
const std::array<const char*, IceLayerCount + 1> IceCodes = {
    "",      "22010", "22011", "22012", "22013", "22020", "22021", "22022",
    "22023", "22030", "22040", "22050", "22090", "22100", "Grp01", "Grp02"};

namespace {
// resize fills short texts with blanks but would cut longer ones. The longest entry, "rock against
// ice shelf (approximate)", has exactly 36 characters and passes unchanged.
std::string Padded36(const char* text)
{
    std::string s(text);
    s.resize(36, ' ');
    return s;
}
} // namespace

const std::array<std::string, IceLayerCount + 1> IceCodeNames = {
    std::string(),
    Padded36("ice coastline (definite)"),
    Padded36("rock coastline (definite)"),
    Padded36("grounding line (definite)"),
    Padded36("rock against ice shelf (definite)"),
    Padded36("ice coastline (approximate)"),
    Padded36("rock coastline (approximate)"),
    Padded36("grounding line (approximate)"),
    Padded36("rock against ice shelf (approximate)"),
    Padded36("iceberg tongue"),
    Padded36("floating glacier tongue"),
    Padded36("ice shelf front"),
    Padded36("ice rumples (distinct)"),
    Padded36("ice rumples (indistinct)"),
    Padded36("coast/ice grounding"),
    Padded36("floating ice edge"),
};

// Each name is also the key of its switch in the settings section "Map". Renaming one makes its
// switch fall back to the default, on; moving one changes which FeatureType element it fills.
const std::array<const char*, FeatureTypeCount> FeatureTypeNames = {
    "AbyssalPlain", "Apron",         "Bank",          "Basin",
    "Borderland",   "Caldera",       "Canyon",        "Cap",
    "Channel",      "Cone",          "ContinentalSlope", "Deep",
    "Escarpment",   "FractureZone",  "FractureZoneSystem", "Ground",
    "Guyot",        "Hill",          "Hole",          "Knoll",
    "Levee",        "Mountains",     "Pass",          "Passage",
    "Peak",         "Plain",         "Plateau",       "Promontory",
    "Reef",         "Ridge",         "Rise",          "Saddle",
    "Seabight",     "Seachannel",    "SeamountChain", "SeamountGroup",
    "SeamountProvince", "Seamount",  "Shelf",         "Shoal",
    "Sill",         "Sound",         "Spur",          "Terrace",
    "Trench",       "Trough",        "Valley",        "Zone"};

// ---- tLineObj ----

tLineObj::tLineObj() = default;
tLineObj::~tLineObj() = default;

// ---- tChartObj ----

namespace {
// Charts can exist before CurrentChart is set; the null test then answers cylindrical instead of
// reading through a null pointer. Code 3 is the polar projection.
bool CurrentChartIsPolar()
{
    return CurrentChart != nullptr && CurrentChart->Projection == 3;
}
} // namespace

tChartObj::tChartObj() : tChartObj(std::string()) {}

// Both constructors end here; an empty name selects the tVectorDepthObj that reads the settings
// store's file. Area stays null until the chart's user creates one.
tChartObj::tChartObj(const std::string& DepthFile)
    : DepthRange(std::make_unique<tBaseMapDepthObj>()),
      Depths(DepthFile.empty() ? std::make_unique<tVectorDepthObj>()
                               : std::make_unique<tVectorDepthObj>(DepthFile))
{
    Trace("tChartObj.Create");
    PolarAreaTest = &CurrentChartIsPolar;
}

tChartObj::~tChartObj()
{
    Trace("tChartObj.Destroy");
}

// The two chart flags are set as a pair, so exactly one is on after either setter; a new chart has
// neither.
void tChartObj::SetTORVA()
{
    UseTORVACharts = 1;
    UseIBCMCharts = 0;
}

void tChartObj::SetIBCM()
{
    UseTORVACharts = 0;
    UseIBCMCharts = 1;
}

// Copies values into the objects this chart already owns, so the two charts share nothing
// afterwards. Depths is used without a null test, whereas the area is skipped when either chart
// has none.
void tChartObj::Assign(const tChartObj& Source)
{
    tVectorDepthObj& depths = *Depths;
    const tVectorDepthObj& from = *Source.Depths;
    // The counts go in before the loop asks this chart's own Count() for its bound. Entries start
    // at 1, and the second test keeps the index below MaxDepthEntries.
    depths.DepthCount = from.DepthCount;
    depths.IceCount = from.IceCount;
    for (int i = 1; i <= depths.Count() && i < MaxDepthEntries; ++i) {
        depths.Items[i].Code = from.Items[i].Code;
        depths.Items[i].Enabled = from.Items[i].Enabled;
    }

    for (int i = 1; i <= IceLayerCount; ++i) {
        Ice[i].Colour = Source.Ice[i].Colour;
        Ice[i].Style = Source.Ice[i].Style;
    }

    ColourScheme = Source.ColourScheme;
    UseGlobalDepths = Source.UseGlobalDepths;
    Reverse = Source.Reverse;
    SeparateIceCodes = Source.SeparateIceCodes;
    DiscreteGradation = Source.DiscreteGradation;
    DepthStyle = Source.DepthStyle;
    UseTORVACharts = Source.UseTORVACharts;
    UseIBCMCharts = Source.UseIBCMCharts;
    Projection = Source.Projection;

    // The setters bring an east bound read as east + 360 back to the stored east.
    if (Area && Source.Area) {
        // With West 170 and a stored East of -170, GetEast gives 190 and SetEast stores -170
        // again.
        Area->SetWest(Source.Area->GetWest());
        Area->SetSouth(Source.Area->GetSouth());
        Area->SetEast(Source.Area->GetEast());
        Area->SetNorth(Source.Area->GetNorth());
    }

    UseTORVATracklines = Source.UseTORVATracklines;
    // A pointer to member names the same layer in both charts, so one loop copies colour, style
    // and visibility together. A new layer must be added to this list or the loop leaves it out,
    // as it does Land.
    tLineObj tChartObj::*const layers[] = {
        &tChartObj::Unselected, &tChartObj::Trackline2,  &tChartObj::Trackline3,
        &tChartObj::Trackline4, &tChartObj::Feature1,    &tChartObj::FeatureName,
        &tChartObj::Feature2,   &tChartObj::Feature3,    &tChartObj::BathymetryOverlay,
        &tChartObj::QueryContourLine, &tChartObj::Graticule};
    for (auto layer : layers) {
        (this->*layer).Colour = (Source.*layer).Colour;
        (this->*layer).Style = (Source.*layer).Style;
        (this->*layer).Visible = (Source.*layer).Visible;
    }
    UFNFontSize = Source.UFNFontSize;
    QueryContourText = Source.QueryContourText;
    Coastline = Source.Coastline;
    Background = Source.Background;
    CoastlineResolution = Source.CoastlineResolution;

    GraticuleFormat = Source.GraticuleFormat;
    GraticuleEast = Source.GraticuleEast;
    GraticuleScale = Source.GraticuleScale;
    GraticuleFontSize = Source.GraticuleFontSize;
    CursorOnMap = Source.CursorOnMap;
    CursorInCaption = Source.CursorInCaption;
    CursorOverlay = Source.CursorOverlay;
    CursorFormat = Source.CursorFormat;
    GridDataDisplay = Source.GridDataDisplay;
    BathymetryDisplay = Source.BathymetryDisplay;
    CoastlineDisplay = Source.CoastlineDisplay;
    KeyDisplay = Source.KeyDisplay;
    ProfileSeaLevel = Source.ProfileSeaLevel;
    ProfileWaypoint = Source.ProfileWaypoint;
    ProfileDistance = Source.ProfileDistance;
    GriddedResolution = Source.GriddedResolution;
    FeatureType = Source.FeatureType;
}

// ---- menus ----

namespace {

// Unchecks every item of a radio group, then checks the one of `value`; with
// buttons, puts that item's speed button down and the others up.
template <size_t N>
void CheckOne(IMenuItems& m, const std::array<const char*, N>& items, int value,
              const std::array<const char*, N>* buttons = nullptr)
{
    // Clearing first guarantees that at most one item stays checked. The value is a position in
    // the list, so callers name the items in the order of the setting's codes.
    for (const char* item : items)
        m.SetChecked(item, false);
    // A value outside the list leaves every item unchecked and the buttons as they were.
    if (value >= 0 && size_t(value) < N) {
        m.SetChecked(items[value], true);
        if (buttons) {
            for (size_t i = 0; i < N; ++i)
                m.SetDown((*buttons)[i], int(i) == value);
        }
    }
}

} // namespace

// Works through the settings in one pass without changing the chart. Some steps read back, through
// m.Checked, a mark set just before, so those pairs must keep their order.
void tChartObj::UpdateMenus()
{
    IMenuItems& m = MenuItems();

    // ColourScheme runs from 0 to 5 in this order; its stored default 2 checks BlueBlack1.
    CheckOne(m, std::array{"RedBlack1", "GreenBlack1", "BlueBlack1", "RainBow1",
                           "LightRainbow1", "BlackWhite1"},
             ColourScheme);
    m.SetChecked("DisplayLandCol1", Land.Visible != 0);
    m.SetChecked("GlobalColourRange1", UseGlobalDepths != 0);
    m.SetChecked("LocalColourRange1", !m.Checked("GlobalColourRange1"));
    m.SetChecked("ReversePalette1", Reverse != 0);
    m.SetChecked("BathyOverlay1", BathymetryOverlay.Visible != 0);
    m.SetChecked("Bathy1", BathymetryDisplay != 0);
    m.SetChecked("TORVAMap", IsTORVA());
    m.SetChecked("IBCMMap", IsIBCM());
    m.SetChecked("TorvaTracklines1", UseTORVATracklines != 0);
    m.SetChecked("GeodasTracklines1", UseTORVATracklines == 0);
    CheckOne(m, std::array{"NotWVSRes1", "WVSAutoRes1", "WVSFullRes1", "WVSRes1", "WVSRes2",
                           "WVSRes3", "WVSRes4", "WVSRes5"},
             CoastlineResolution);
    m.SetChecked("DisplayCoastline", CoastlineDisplay != 0);
    m.SetChecked("Waypoints1", ProfileWaypoint != 0);
    m.SetChecked("ProfileDistance", ProfileDistance != 0);
    m.SetChecked("SeaLevel1", ProfileSeaLevel != 0);

    m.SetChecked("DisplayGraticule", Graticule.Visible != 0);
    m.SetDown("GraticuleSpdBtn", m.Checked("DisplayGraticule"));
    // Each entry carries its own code, because the list order DD, DDM, DMS runs against the codes
    // 2, 1, 0.
    const struct {
        const char* item;
        const char* button;
        uint8_t format;
    } formats[] = {{"GraticuleFormatDD", "GraticuleDDSpdBtn", 2},
                   {"GraticuleFormatDDM", "GraticuleDDMSpdBtn", 1},
                   {"GraticuleFormatDMS", "GraticuleDMSSpdBtn", 0}};
    for (const auto& f : formats) {
        m.SetChecked(f.item, GraticuleFormat == f.format);
        m.SetDown(f.button, GraticuleFormat == f.format);
    }
    // The buttons follow the same order as the items below: scale 3 checks Graticule2Degrees and
    // presses Graticule2SpdBtn.
    static constexpr std::array scaleButtons{"GraticuleAutoSpdBtn", "GraticuleFracSpdBtn",
                                             "Graticule1SpdBtn",    "Graticule2SpdBtn",
                                             "Graticule5SpdBtn",    "Graticule10SpdBtn",
                                             "Graticule20SpdBtn"};
    CheckOne(m, std::array{"GraticuleAuto", "GraticuleFractional", "Graticule1Degree",
                           "Graticule2Degrees", "Graticule5Degrees", "Graticule10Degrees",
                           "Graticule20Degrees"},
             GraticuleScale, &scaleButtons);
    m.SetChecked("N0_360", GraticuleEast != 0);
    m.SetChecked("N1800180", GraticuleEast == 0);

    m.SetChecked("CurPosMap", CursorOnMap != 0);
    for (const char* item : {"CurPosBkgrdColour", "CurPosTextColour", "CurPosOverlay"})
        m.SetEnabled(item, m.Checked("CurPosMap"));
    m.SetChecked("CurPosCaption", CursorInCaption != 0);
    m.SetDown("CurPosSpdBtn", CursorInCaption != 0 || CursorOnMap != 0);
    m.SetChecked("CurPosOverlay", CursorOverlay != 0);
    const struct {
        const char* item;
        const char* button;
        const char* format;
    } cursorFormats[] = {{"CurPosFormatDD", "CurPosDDSpdBtn", "DD"},
                         {"CurPosFormatDDM", "CurPosDDMSpdBtn", "DDM"},
                         {"CurPosFormatDMS", "CurPosDMSSpdBtn", "DMS"}};
    // The comparison is exact, so a CursorFormat other than the three upper-case texts leaves all
    // three items unchecked and their buttons up.
    for (const auto& f : cursorFormats) {
        m.SetChecked(f.item, CursorFormat == f.format);
        m.SetDown(f.button, m.Checked(f.item));
    }

    // The check boxes are set quietly by the main window's binding: setting one runs
    // no command.
    const struct {
        const char* item;
        const char* box;
        const tLineObj& layer;
    } layers[] = {{"DisplayTrackline", "cbTrackLines", Trackline2},
                  {"DisplayAreaOutline", "cbSurveys", Trackline3},
                  {"DisplayIsolatedSounding", "cbIsolatedSounding", Trackline4},
                  {"DisplayUFNSymbol", "cbUFNSymbol", Feature1},
                  {"DisplayUFNName", "cbUFNName", FeatureName},
                  {"DisplayIsland", "cbIsland", Feature2},
                  {"DisplayPlaceName", "cbPlaceName", Feature3}};
    for (const auto& l : layers) {
        m.SetChecked(l.item, l.layer.Visible != 0);
        m.SetChecked(l.box, l.layer.Visible != 0);
    }
    for (int i = 1; i <= UserDataLayerCount; ++i)
        m.SetChecked("DisplayUser" + std::to_string(i), UserData[i].Visible != 0);
    m.SetChecked("DisplayLandCol1", Land.Visible != 0);

    CheckOne(m, std::array{"Cyclic1", "Solid1", "Dash1", "Dot1"}, DepthStyle);
    m.SetChecked("Unselected1", Unselected.Visible != 0);
    const char* projections[] = {"Equidistant1", "Mercator1", "Polar1",
                                 "Lambert1",     "Miller1",   "Behrmann1"};
    // Projection codes start at 1, hence i + 1: code 3 checks Polar1, and an unset 0 checks none.
    for (int i = 0; i < 6; ++i)
        m.SetChecked(projections[i], Projection == i + 1);

    m.SetChecked("DiscreteGradation", DiscreteGradation != 0);
    m.SetChecked("ContinousGradation", DiscreteGradation == 0);
    // The ampersand marks the menu's shortcut letter. With the largest band, 65535, the text has
    // 28 characters, well inside the 48-byte buffer.
    char caption[48];
    std::snprintf(caption, sizeof caption, "&Discrete Gradation [%dm]", int(DiscreteBand));
    m.SetCaption("DiscreteGradation", caption);
    m.SetChecked("Key1", KeyDisplay != 0);

    // Calling an empty std::function throws, so an uninstalled hook is read as an empty name, and
    // an empty name means there is no item to mark.
    const std::string firstGridItem = FirstGriddedDataItem ? FirstGriddedDataItem() : "";
    if (!firstGridItem.empty())
        m.SetChecked(firstGridItem, GridDataDisplay != 0);
}

} // namespace torva
