// Pen selection of the vector plotting: which code groups are drawn and with which pen.
#include <algorithm>
#include <string>

#include "core/uChart.h"
#include "data/uVector.h"
#include "platform/Messages.h"

namespace torva {

namespace {

// These three codes occur in trackline tiles and are matched only when IsSpecial is set.
constexpr int32_t FirstTrackCode = 22222;
constexpr int32_t SurveyCode = 22223;
constexpr int32_t SoundingCode = 22224;
constexpr int32_t LastDepthCode = 21999;
constexpr int32_t IceCodeLimit = 22000;  // codes above it are ice features
constexpr int IceFeatureLayers = 13;     // Ice[1..13]: one layer per ice code
constexpr int IceGroupLayerBase = 13;    // Ice[14], Ice[15]: the two ice groups

}  // namespace

// Returns 1 or 2 for the two ice groups, 0 for any other code. SelectStyle adds the result to
// IceGroupLayerBase to find the layer.
uint8_t TrackLineClass(uint16_t Code)
{
    switch (Code) {
    case 22010: case 22011: case 22012: case 22013:
    case 22020: case 22021: case 22022: case 22023:
    case 22090: case 22100:
        return 1;
    case 22030: case 22040: case 22050:
        return 2;
    default:
        return 0;
    }
}

// Sets the pen for one code group and returns whether to draw it. The pen may already have changed
// when the result is false, so it counts only after true.
bool tPlotVectorFile::SelectStyle(uint8_t Group, uint8_t LastEntry, bool IncludeCoast)
{
    UnselectedPen = 0;
    if (Group >= GroupCount) throw ERangeError();
    const int32_t code = Codes[Group];
    tChartObj& chart = *CurrentChart;
    auto usePen = [this](const tLineObj& layer) {
        PenColour = layer.Colour;
        PenStyle = layer.Style;
    };

    if (IsSpecial) {
        switch (code) {
        case FirstTrackCode:
            // Noted even when the layer is hidden: the set tells what the tiles contain, not what
            // was drawn.
            SpecialSetSeen[code] = 1;
            usePen(chart.Trackline2);
            return chart.Trackline2.Visible && !chart.IsIBCM();
        case SurveyCode:
            SpecialSetSeen[code] = 1;
            usePen(chart.Trackline3);
            return chart.Trackline3.Visible && !chart.IsIBCM();
        case SoundingCode:
            SpecialSetSeen[code] = 1;  // drawn as symbols: the pen stays as it is
            return chart.Trackline4.Visible && !chart.IsIBCM();
        default:
            ShowMessage("Invalid TrackLine Code [Depth_To_Be_Plotted] : " + std::to_string(code));
            return false;
        }
    }

    tVectorDepthObj& depths = *chart.Depths;
    // LastEntry is inclusive and may exceed the table, hence the cap at the last valid index.
    const int last = std::min<int>(LastEntry, MaxDepthEntries - 1);
    for (int k = 0; k <= last; ++k) {
        tDepthObj& entry = depths.Items[static_cast<size_t>(k)];
        // The first entry with this code decides; later duplicates are not reached.
        if (entry.Code != code) continue;

        // Codes 1..21999 follow the bathymetry switch and 22000 is refused. Everything else, such
        // as 0 or 22010, needs IncludeCoast.
        if (code >= 1 && code <= LastDepthCode) {
            if (!chart.BathymetryDisplay) return false;
        } else if (code >= 1 && code <= IceCodeLimit) {
            return false;
        } else if (!IncludeCoast) {
            return false;
        }

        // A disabled entry is still drawn when the Unselected layer is visible. UnselectedPen
        // tells that this pen was used, and InUse is left alone.
        if (!entry.Enabled) {
            if (!chart.Unselected.Visible) return false;
            usePen(chart.Unselected);
            UnselectedPen = 1;
            return true;
        }
        entry.InUse = 1;
        if (code <= IceCodeLimit) {
            // Entry 0, the coastline, keeps its own pen under the bathymetry overlay.
            if (k > 0 && chart.BathymetryOverlay.Visible) {
                usePen(chart.BathymetryOverlay);
            } else {
                PenColour = entry.Colour;
                PenStyle = entry.PenStyle;
            }
            return true;
        }
        // IceCodes and Ice share their index, so the code text found at i selects layer i; the
        // lists are used from 1.
        if (chart.SeparateIceCodes) {
            const std::string key = std::to_string(code);
            for (int i = 1; i <= IceFeatureLayers; ++i)
                if (key == IceCodes[static_cast<size_t>(i)]) usePen(chart.Ice[static_cast<size_t>(i)]);
            return true;
        }
        // For example 22030 is class 2 and takes Ice[15], 22100 is class 1 and takes Ice[14].
        const uint8_t group = TrackLineClass(static_cast<uint16_t>(code));
        if (group == 0) return false;  // not one of the thirteen ice codes
        const tLineObj& layer = chart.Ice[static_cast<size_t>(IceGroupLayerBase + group)];
        if (!layer.Visible) return false;
        usePen(layer);
        return true;
    }
    // A code without an entry up to LastEntry is not drawn.
    return false;
}

}  // namespace torva
