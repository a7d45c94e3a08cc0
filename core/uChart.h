#pragma once
// The chart definition: every setting that decides what the map shows and how, and
// the display attributes of its 37 layers.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/uArea.h"
#include "core/uDepth.h"

namespace torva {

// Display attributes of one map layer.
class tLineObj {
public:
    tLineObj();
    virtual ~tLineObj();
    uint32_t Colour = 0; // 00BBGGRR
    uint8_t Style = 0;   // pen style of a line layer; symbol 1..40 of a point layer
    uint8_t Visible = 0;
};

inline constexpr int IceLayerCount = 15;
inline constexpr int UserDataLayerCount = 10;
inline constexpr int FeatureTypeCount = 48;

// Keys of the ice layers, index 1..15 (element 0 is empty).
extern const std::array<const char*, IceLayerCount + 1> IceCodes;
// Descriptions of the ice layers, index 1..15, each filled with blanks to 36 characters.
extern const std::array<std::string, IceLayerCount + 1> IceCodeNames;
// Settings names of the undersea-feature generic terms, index 0..47 ("AbyssalPlain"
// first, "Zone" last); FeatureType[i] is the switch of FeatureTypeNames[i].
extern const std::array<const char*, FeatureTypeCount> FeatureTypeNames;

class tChartObj {
public:
    // Reads the depth-code file kept by the settings store.
    tChartObj();
    // Reads the named depth-code file.
    explicit tChartObj(const std::string& DepthFile);
    virtual ~tChartObj();
    tChartObj(const tChartObj&) = delete;
    tChartObj& operator=(const tChartObj&) = delete;

    std::unique_ptr<tAreaDefObj> Area; // created by the chart's user
    std::unique_ptr<tBaseMapDepthObj> DepthRange;
    uint8_t Projection = 0; // 1 equidistant, 2 Mercator, 3 polar, 4 Lambert, 5 Miller, 6 Behrmann
    std::unique_ptr<tVectorDepthObj> Depths;
    uint8_t UseGlobalDepths = 0;
    uint8_t Reverse = 0;
    uint8_t SeparateIceCodes = 0;
    uint8_t DiscreteGradation = 0;
    uint16_t DiscreteBand = 0;
    uint32_t Coastline = 0;
    uint32_t Background = 0;
    uint32_t QueryContourText = 0;
    std::array<tLineObj, IceLayerCount + 1> Ice; // [1..15]; Ice[i] belongs to IceCodes[i]
    uint8_t ColourScheme = 0;
    uint8_t DepthStyle = 0;
    uint8_t CoastlineResolution = 0;
    uint8_t GriddedResolution = 0;
    uint32_t Cursor = 0;
    uint32_t CursorBackground = 0;
    tLineObj Graticule;
    tLineObj Trackline2;  // ship tracklines
    tLineObj Trackline3;  // survey boxes
    tLineObj Trackline4;  // isolated soundings
    tLineObj Feature2;    // islands
    tLineObj FeatureName; // undersea feature names
    tLineObj Feature1;    // undersea feature symbols
    tLineObj Feature3;    // place names
    tLineObj BathymetryOverlay;
    tLineObj Unselected;
    tLineObj QueryContourLine;
    tLineObj Land;
    std::array<tLineObj, UserDataLayerCount + 1> UserData; // [1..10]
    uint8_t GraticuleFormat = 0; // 0 DMS, 1 DDM, 2 DD
    uint8_t GraticuleEast = 0;
    uint8_t GraticuleFontSize = 0;
    uint8_t GraticuleScale = 0;
    uint8_t UFNFontSize = 0;
    uint8_t UseTORVATracklines = 0;
    uint8_t CursorOnMap = 0;
    uint8_t CursorInCaption = 0;
    uint8_t CursorOverlay = 0;
    std::string CursorFormat; // "DD", "DDM" or "DMS"
    uint8_t KeyDisplay = 0;
    uint8_t BathymetryDisplay = 0;
    uint8_t CoastlineDisplay = 0;
    uint8_t GridDataDisplay = 0;
    uint8_t TracklineWarningShown = 1;
    uint8_t ProfileSeaLevel = 0;
    uint8_t ProfileWaypoint = 0;
    uint8_t ProfileDistance = 0;
    std::array<uint8_t, FeatureTypeCount> FeatureType{}; // [0..47], see FeatureTypeNames
    uint8_t UseTORVACharts = 0;
    uint8_t UseIBCMCharts = 0;

    // Copies Source's settings (not DiscreteBand, Cursor, CursorBackground, Land,
    // UserData, the ice layers' Visible, TracklineWarningShown, nor the depth codes'
    // colours, styles and in-use flags). Both charts must have an area.
    void Assign(const tChartObj& Source);

    bool IsTORVA() const { return UseTORVACharts != 0; }
    bool IsIBCM() const { return UseIBCMCharts != 0; }
    void SetTORVA();
    void SetIBCM();

    // Pushes the settings into the main window's menu marks, speed buttons and
    // check boxes (through MenuItems()).
    void UpdateMenus();

    // The gradation the colour ramps use.
    tGradation Gradation() const { return {DiscreteGradation != 0, DiscreteBand}; }
};

// The one chart of the running program, created and freed by the main window.
extern tChartObj* CurrentChart;

// The name of the first item of the main window's "DisplayGriddedData" submenu, or
// an empty text when the submenu has none. Installed by the main window; unset
// means an empty submenu.
extern std::function<std::string()> FirstGriddedDataItem;

} // namespace torva
