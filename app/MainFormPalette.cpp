// Colour > Scheme, the colour-range switch, Reverse, Style > Bathymetry Contours and
// Display > Bathymetric Contours > Unselected: each writes the chart and its menu
// marks and, when the change shows on the map, recolours the depth codes and
// rebuilds the map. No map tool is ended.
#include <QObject>

#include <array>
#include <string>

#include "app/MainForm.h"
#include "app/MapRedrawRequests.h"
#include "core/uChart.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

// The scheme items in the order of their scheme numbers.
constexpr std::array<const char*, 6> SchemeItems = {"RedBlack1",    "GreenBlack1",   "BlueBlack1",
                                                    "RainBow1",     "LightRainbow1", "BlackWhite1"};
// The contour-style items in the order of their style numbers.
constexpr std::array<const char*, 4> StyleItems = {"Cyclic1", "Solid1", "Dash1", "Dot1"};

std::string NameOf(QObject* Sender)
{
    return Sender != nullptr ? FromQString(Sender->objectName()) : std::string();
}

// Depth colours show while the contours or the grid image are shown.
bool DepthColoursShown()
{
    return MenuItems().Checked("Bathy1") || CurrentChart->GridDataDisplay != 0;
}

void Recolour()
{
    tChartObj& chart = *CurrentChart;
    chart.Depths->SetColours(chart.ColourScheme, chart.Reverse != 0);
}

// Checks `item` and unchecks the rest of its group; false when it was checked.
template <size_t N>
bool CheckOneOf(const std::array<const char*, N>& items, const std::string& item)
{
    IMenuItems& menu = MenuItems();
    if (menu.Checked(item))
        return false;
    for (const char* other : items)
        menu.SetChecked(other, false);
    menu.SetChecked(item, true);
    return true;
}

void ChooseColourRange(bool Global)
{
    IMenuItems& menu = MenuItems();
    if (menu.Checked(Global ? "GlobalColourRange1" : "LocalColourRange1"))
        return;
    menu.SetChecked("GlobalColourRange1", Global);
    menu.SetChecked("LocalColourRange1", !Global);
    CurrentChart->UseGlobalDepths = Global ? 1 : 0;
    if (DepthColoursShown()) {
        Recolour();
        RebuildMap();
    }
}

void ChooseContourStyle(uint8_t Style)
{
    if (!CheckOneOf(StyleItems, StyleItems[Style]))
        return;
    tChartObj& chart = *CurrentChart;
    chart.DepthStyle = Style;
    chart.Depths->SetStyles(Style);
    if (!MapFrm)
        return;
    // With the contours hidden the next redraw of any kind is still a full one.
    MapFrm->NeedsFullRedraw = 1;
    if (MenuItems().Checked("Bathy1"))
        MapFrm->RedrawMap(false);
}

} // namespace

void TMainFrm::VectorPaletteChangeClick(QObject* Sender)
{
    const std::string item = NameOf(Sender);
    bool known = false;
    for (const char* scheme : SchemeItems)
        known = known || item == scheme;
    if (!known || !CheckOneOf(SchemeItems, item))
        return;
    IMenuItems& menu = MenuItems();
    uint8_t scheme = 0;
    for (uint8_t i = 0; i < SchemeItems.size(); ++i)
        scheme = uint8_t(scheme + (menu.Checked(SchemeItems[i]) ? i : 0));
    CurrentChart->ColourScheme = scheme;
    if (DepthColoursShown()) {
        Recolour();
        RebuildMap();
    }
}

void TMainFrm::LocalColourRange1Click(QObject*)
{
    ChooseColourRange(false);
}

void TMainFrm::GlobalColourRange1Click(QObject*)
{
    ChooseColourRange(true);
}

void TMainFrm::ReversePalette1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    const bool reverse = !menu.Checked("ReversePalette1");
    menu.SetChecked("ReversePalette1", reverse);
    tChartObj& chart = *CurrentChart;
    chart.Reverse = reverse ? 1 : 0;
    if (DepthColoursShown()) {
        Recolour();
        chart.Depths->SetStyles(chart.DepthStyle);
        RebuildMap();
    }
}

void TMainFrm::Cyclic1Click(QObject*)
{
    ChooseContourStyle(0);
}

void TMainFrm::Solid1Click(QObject*)
{
    ChooseContourStyle(1);
}

void TMainFrm::Dash1Click(QObject*)
{
    ChooseContourStyle(2);
}

void TMainFrm::Dot1Click(QObject*)
{
    ChooseContourStyle(3);
}

void TMainFrm::Unselected1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    const bool shown = !menu.Checked("Unselected1");
    menu.SetChecked("Unselected1", shown);
    CurrentChart->Unselected.Visible = shown ? 1 : 0;
    if (CurrentChart->BathymetryDisplay != 0) {
        Recolour();
        RebuildMap();
    } else {
        RedrawKey();
    }
}

} // namespace torva
