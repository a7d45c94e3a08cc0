#pragma once
// The tables the chart-definition dialog is built and filled from: layer rows, ice
// rows, the 48 undersea-feature type boxes, the area rows and the coastline choices.
#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "core/uChart.h"

namespace torva {

enum class TSampleKind { None, Line, Symbol };

// One layer row: its controls' names and the chart values it shows.
struct TLayerRowDef {
    const char* LabelName = nullptr;
    const char* Caption = nullptr;
    const char* ColourName = nullptr;   // colour panel
    const char* StyleName = nullptr;    // style panel
    const char* ImageName = nullptr;    // sample image inside the style panel
    const char* DisplayName = nullptr;  // display check box
    bool SeePalette = false;            // "See Palette" instead of a colour panel
    tLineObj tChartObj::*Layer = nullptr;        // colour, style and visible flag
    uint32_t tChartObj::*ColourField = nullptr;  // a chart colour that is no layer
    uint8_t tChartObj::*DisplayField = nullptr;  // a chart switch that is no layer
    TSampleKind Sample = TSampleKind::None;
};

const std::vector<TLayerRowDef>& ChartViewRows();
const std::vector<TLayerRowDef>& SupplementaryRows();
const TLayerRowDef& GraticuleRow();

// Ice rows: k = 1..13 the code rows (named after the code), 14 and 15 the groups.
inline constexpr int kIceRowTop = 32;
inline constexpr int kIceRowHeight = 20;
inline constexpr std::array<uint16_t, 14> IceRowCodes{0,     22010, 22011, 22012, 22013, 22020, 22021,
                                                      22022, 22023, 22030, 22040, 22050, 22090, 22100};
struct TIceRowDef {
    QString Label, Colour, Style, Image, Display;
};
TIceRowDef IceRowDef(int k);

struct TFeatureBoxDef {
    const char* Name;
    const char* Caption;
};
// Box k shows FeatureType[k].
const std::array<TFeatureBoxDef, 48>& FeatureTypeBoxDefs();

struct TAreaRowDef {
    char Key;              // N, S, W, E: the prefix of the row's control names
    const char* LabelName;
    const char* Caption;
    const char* Letter;    // the letter shown at design time
};
const std::array<TAreaRowDef, 4>& AreaRowDefs();

// The coastline group's caption and eight items of the TORVA (true) or IBCM series.
const char* CoastlineCaption(bool Torva);
const std::array<const char*, 8>& CoastlineItems(bool Torva);

} // namespace torva
