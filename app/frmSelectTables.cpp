/*
 * Supplies the fixed descriptions from which the chart-definition dialog's rows, check boxes and
 * coastline choices are set up. A layer row ties a caption and widget names to pointers to members
 * of tChartObj, so one loop can serve many layers by applying those pointers to the current chart.
 * The tables are function statics, built on the first call and kept until the program ends, so
 * callers may hold references or pointers to their rows. Ice rows are the exception: their names
 * are put together on request from the row number. The widget names act as keys, so a change here
 * must be matched wherever the widgets are named or looked up.
 */
#include "app/frmSelectTables.h"

#include <QString>

namespace torva {

using S = TSampleKind;

// A colour is reached in one of two ways: through ColourField when the chart stores it as a plain
// value, as for Coastline, or through Layer when it belongs to a layer object, as for Land.
// ConnectPickers tests ColourField first, so a row with a ColourName needs one of the two. Rows
// without a ColourName, such as Legend, get no colour handler.
const std::vector<TLayerRowDef>& ChartViewRows()
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new entry has to keep this sequence. Members left out take their defaults, and the row loops
    // rely on that to tell which parts a row lacks.
    static const std::vector<TLayerRowDef> rows = {
        {.Caption = "Bathymetric Contours", .DisplayName = "cbDisplayBathy", .SeePalette = true,
         .DisplayField = &tChartObj::BathymetryDisplay},
        {.Caption = "Unselected Contours", .ColourName = "pUnselected", .DisplayName = "cbUnselected",
         .Layer = &tChartObj::Unselected},
        {.Caption = "Overlay Contours", .ColourName = "pOverlay", .DisplayName = "cbOverlay",
         .Layer = &tChartObj::BathymetryOverlay},
        {.Caption = "Coastline", .ColourName = "pCoastCol", .DisplayName = "cbDisplayCoast",
         .ColourField = &tChartObj::Coastline, .DisplayField = &tChartObj::CoastlineDisplay},
        {.Caption = "Background", .ColourName = "pBKColour", .ColourField = &tChartObj::Background},
        {.Caption = "Gridded Data", .DisplayName = "cbDisplayGridded", .SeePalette = true,
         .DisplayField = &tChartObj::GridDataDisplay},
        {.Caption = "Single Colour Land", .ColourName = "pLandCol", .DisplayName = "cbLandCol",
         .Layer = &tChartObj::Land},
        {.Caption = "Legend", .DisplayName = "cbDisplayKey", .DisplayField = &tChartObj::KeyDisplay},
    };
    return rows;
}

// Go by Layer and not by the caption when tracing a row: Survey Boxes is stored in Trackline3,
// Isolated Soundings in Trackline4 and Islands in Feature2. A row whose Sample is Line or Symbol
// must also name its style panel, because ConnectPickers looks that panel up by StyleName.
const std::vector<TLayerRowDef>& SupplementaryRows()
{
    static const std::vector<TLayerRowDef> rows = {
        {.Caption = "Tracklines", .ColourName = "pTrackLineCol", .StyleName = "pTrackLineStyle",
         .ImageName = "imgTrackLine", .DisplayName = "cbTrackLine", .Layer = &tChartObj::Trackline2,
         .Sample = S::Line},
        {.Caption = "Survey Boxes", .ColourName = "pAreaOutlineCol", .StyleName = "pAreaOutlineStyle",
         .ImageName = "imgAreaOutline", .DisplayName = "cbAreaOutline", .Layer = &tChartObj::Trackline3,
         .Sample = S::Line},
        {.Caption = "Isolated Soundings", .ColourName = "pIsolatedSoundingCol",
         .StyleName = "pIsolatedSoundingStyle", .ImageName = "imgIsolatedSounding",
         .DisplayName = "cbIsolatedSounding", .Layer = &tChartObj::Trackline4, .Sample = S::Symbol},
        {.Caption = "Undersea Feature Symbols", .ColourName = "pUFSymbolCol",
         .StyleName = "pUnderseaFeatureStyle", .ImageName = "imgUnderseaFeature",
         .DisplayName = "cbUFSymbol", .Layer = &tChartObj::Feature1, .Sample = S::Symbol},
        {.Caption = "Undersea Feature Names", .ColourName = "pUFNameCol", .DisplayName = "cbUFName",
         .Layer = &tChartObj::FeatureName},
        {.Caption = "Islands", .ColourName = "pIslandCol", .StyleName = "pIslandStyle",
         .ImageName = "imgIsland", .DisplayName = "cbIslands", .Layer = &tChartObj::Feature2,
         .Sample = S::Symbol},
        {.Caption = "Place Names", .ColourName = "pPlaceNameCol", .StyleName = "pPlaceNameStyle",
         .ImageName = "imgPlaceName", .DisplayName = "cbPlaceNames", .Layer = &tChartObj::Feature3,
         .Sample = S::Symbol},
    };
    return rows;
}

// Has the same shape as the supplementary rows but stands alone; ConnectPickers puts it in front
// of them and treats it alike.
const TLayerRowDef& GraticuleRow()
{
    static const TLayerRowDef row{.Caption = "Graticule", .ColourName = "pGridLineCol",
                                  .StyleName = "pGridLineStyle", .ImageName = "imgGridStyle",
                                  .DisplayName = "cbGridDisplay", .Layer = &tChartObj::Graticule,
                                  .Sample = S::Line};
    return row;
}

// Rows up to 13 take their key from IceRowCodes; later ones are numbered as groups from 1. Row 14
// therefore gets the key Group1 and the names lblGroup1, pGroup1Col, pGroup1Style, imgGroup1 and
// cbGroup1. The row number indexes the code table directly, so it must not be negative.
TIceRowDef IceRowDef(int k)
{
    const QString key = k <= 13 ? QString::number(IceRowCodes[size_t(k)]) : "Group" + QString::number(k - 13);
    return {"lbl" + key, "p" + key + "Col", "p" + key + "Style", "img" + key, "cb" + key};
}

// Pairs a check box's object name with its caption. Qt compares object names with regard to case,
// so irregular spellings such as cbBAsin and cbpromontory must stay the same wherever the boxes
// are named.
const std::array<TFeatureBoxDef, 48>& FeatureTypeBoxDefs()
{
    // The size is part of the type: one entry too many does not compile, while one too few would
    // leave an empty pair at the end. Adding a type means changing 48 here and in the declaration.
    static const std::array<TFeatureBoxDef, 48> boxes{{
        {"cbAbyssalPlain", "Abyssal Plain"},
        {"cbApron", "Apron"},
        {"cbBank", "Bank(s)"},
        {"cbBAsin", "Basin"},
        {"cbBorderland", "Borderland"},
        {"cbCaldera", "Caldera"},
        {"cbCanyon", "Canyon"},
        {"cbCap", "Cap"},
        {"cbChannel", "Channel"},
        {"cbCone", "Cone [Fan]"},
        {"cbContinentalSlope", "Continental Slope"},
        {"cbDeep", "Deep(s)"},
        {"cbEscarpment", "Escarpment"},
        {"cbFractureZone", "Fracture Zone"},
        {"cbFractureZoneSystem", "Fracture Zone System"},
        {"cbGround", "Ground"},
        {"cbGuyot", "Guyot(s) [TableMount]"},
        {"cbHill", "Hill(s)"},
        {"cbHole", "Hole"},
        {"cbKnoll", "Knoll(s)"},
        {"cbLevee", "Levee"},
        {"cbMountains", "Mountains"},
        {"cbPass", "Pass"},
        {"cbPassage", "Passage [Gap]"},
        {"cbPeak", "Peak"},
        {"cbPlain", "Plain"},
        {"cbPlateau", "Plateau"},
        {"cbpromontory", "Promontory"},
        {"cbReef", "Reef(s)"},
        {"cbRidge", "Ridge(s)"},
        {"cbRise", "Rise"},
        {"cbSaddle", "Saddle"},
        {"cbSeabight", "Seabight"},
        {"cbSeaChannel", "Seachannel"},
        {"cbSeamountChain", "Seamount Chain"},
        {"cbSeamountGroup", "Seamount Group"},
        {"cbSeamountProvince", "Seamount Province"},
        {"cbSeamount", "Seamount(s)"},
        {"cbShelf", "Shelf"},
        {"cbShoal", "Shoal(s)"},
        {"cbSill", "Sill"},
        {"cbSound", "Sound"},
        {"cbSpur", "Spur"},
        {"cbTerrace", "Terrace"},
        {"cbTrench", "Trench"},
        {"cbTrough", "Trough"},
        {"cbValley", "Valley"},
        {"cbZone", "Zone"},
    }};
    return boxes;
}

// Two latitude limits come first, then two longitude limits; the leading letter identifies the
// side.
const std::array<TAreaRowDef, 4>& AreaRowDefs()
{
    static const std::array<TAreaRowDef, 4> rows{{
        {'N', "lblNorth", "Northern most latitude", "N"},
        {'S', "lblSouth", "Southern most latitude", ""},
        {'W', "lblWest", "Western most longitude", "W"},
        {'E', "lblEast", "Eastern most longitude", "E"},
    }};
    return rows;
}

// Use the same flag here as for CoastlineItems, or the heading will not fit the list below it.
const char* CoastlineCaption(bool Torva)
{
    return Torva ? " TORVA Coastline Resolution " : " IBCM Coastline Resolution ";
}

// Both lists keep the same order: entry 0 is the chart's own coastline and entries 1 to 7 run
// through the same WVS resolutions, so index 5 means WVS 1:3 000 000 in either. Keep the positions
// aligned when editing. The doubled ampersand is Qt's way to show a single one in a button
// caption; a lone one would mark a shortcut key.
const std::array<const char*, 8>& CoastlineItems(bool Torva)
{
    static const std::array<const char*, 8> torva{
        "TORVA Coastline",
        "WVS Auto Resolution && SCAR Auto Resolution",
        "WVS Full Resolution && SCAR Full Resolution",
        "WVS 1:250 000 && SCAR Full Resolution",
        "WVS 1:1 000 000 && SCAR 1:1 000 000",
        "WVS 1:3 000 000 && SCAR 1:5 000 000",
        "WVS 1:12 000 000 && SCAR 1:10 000 000",
        "WVS 1:43 000 000 && SCAR 1:10 000 000"};
    static const std::array<const char*, 8> ibcm{
        "IBCM 1:1 000 000", "WVS Auto Resolution", "WVS Full Resolution", "WVS 1:250 000",
        "WVS 1:1 000 000",  "WVS 1:3 000 000",     "WVS 1:12 000 000",    "WVS 1:43 000 000"};
    return Torva ? torva : ibcm;
}

} // namespace torva
