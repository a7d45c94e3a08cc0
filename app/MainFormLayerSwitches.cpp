// The Display menu's layer switches and the supplementary toolbar's check boxes that
// mirror them: tracklines, survey boxes, isolated soundings, islands, place names,
// undersea-feature symbols and names, bathymetric contours and their overlay, the
// single land colour; and the pop-ups that enable the trackline-series items.
#include <QObject>

#include <string>

#include "app/MainForm.h"
#include "app/MapRebuild.h"
#include "app/MapRedrawRequests.h"
#include "app/frmSelectLayers.h"
#include "core/uChart.h"
#include "data/uFeature.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// What switching a layer creates or frees besides its flag.
enum class LayerObject { None, Islands, PlaceNames, FeatureSymbols, FeatureNames };

struct TLayerSwitch {
    const char* Item;
    const char* Box;
    tLineObj tChartObj::*Layer;
    // Drawn into the base map (a full rebuild) or over it.
    bool Rebuild;
    LayerObject Object;
};

const TLayerSwitch kSwitches[] = {
    {"DisplayTrackline", "cbTrackLines", &tChartObj::Trackline2, true, LayerObject::None},
    {"DisplayAreaOutline", "cbSurveys", &tChartObj::Trackline3, true, LayerObject::None},
    {"DisplayIsolatedSounding", "cbIsolatedSounding", &tChartObj::Trackline4, true, LayerObject::None},
    {"DisplayIsland", "cbIsland", &tChartObj::Feature2, false, LayerObject::Islands},
    {"DisplayPlaceName", "cbPlaceName", &tChartObj::Feature3, false, LayerObject::PlaceNames},
    {"DisplayUFNSymbol", "cbUFNSymbol", &tChartObj::Feature1, false, LayerObject::FeatureSymbols},
    {"DisplayUFNName", "cbUFNName", &tChartObj::FeatureName, false, LayerObject::FeatureNames},
};

void SwitchLayerObject(const tChartObj& Chart, LayerObject Object, bool Shown)
{
    const TSelectLayerHooks& hooks = SelectLayerHooks();
    switch (Object) {
    case LayerObject::None:
        break;
    case LayerObject::Islands:
        if (hooks.SwitchIslands)
            hooks.SwitchIslands(Shown, Chart.Feature2);
        break;
    case LayerObject::PlaceNames:
        if (hooks.SwitchPlaceNames)
            hooks.SwitchPlaceNames(Shown, Chart.Feature3);
        break;
    case LayerObject::FeatureSymbols:
    case LayerObject::FeatureNames: {
        // One gazetteer serves both feature layers.
        const tLineObj& other = Object == LayerObject::FeatureSymbols ? Chart.FeatureName : Chart.Feature1;
        if (other.Visible == 0)
            SwitchFeatureObj(Shown);
        break;
    }
    }
}

// Layers drawn over the base map keep a pending rebuild: the mark is only ever raised.
void RedrawFor(bool Rebuild)
{
    if (Rebuild)
        RebuildMap();
    else
        RedrawOverlays();
}

void Switch(TMainFrm& Window, int Row)
{
    const TLayerSwitch& row = kSwitches[Row];
    Window.CancelTools();
    IMenuItems& items = MenuItems();
    const bool shown = !items.Checked(row.Item);
    items.SetChecked(row.Item, shown);
    // Setting a check box fires no click.
    items.SetChecked(row.Box, shown);
    tChartObj& chart = *CurrentChart;
    (chart.*row.Layer).Visible = shown ? 1 : 0;
    SwitchLayerObject(chart, row.Object, shown);
    RedrawFor(row.Rebuild);
}

bool TorvaTracklines()
{
    return MenuItems().Checked("TorvaTracklines1");
}

} // namespace

void TMainFrm::DisplayTrackLineClick(QObject*) { Switch(*this, 0); }
void TMainFrm::DisplayAreaOutlineClick(QObject*) { Switch(*this, 1); }
void TMainFrm::DisplayIsolatedSoundingClick(QObject*) { Switch(*this, 2); }
void TMainFrm::DisplayIslandClick(QObject*) { Switch(*this, 3); }
void TMainFrm::DisplayPlaceNameClick(QObject*) { Switch(*this, 4); }
void TMainFrm::DisplayUFNSymbolClick(QObject*) { Switch(*this, 5); }
void TMainFrm::DisplayUFNNameClick(QObject*) { Switch(*this, 6); }

void TMainFrm::cbTrackLinesClick(QObject* Sender) { DisplayTrackLineClick(Sender); }
void TMainFrm::cbSurveysClick(QObject* Sender) { DisplayAreaOutlineClick(Sender); }
void TMainFrm::cbIsolatedSoundingClick(QObject* Sender) { DisplayIsolatedSoundingClick(Sender); }
void TMainFrm::cbIslandClick(QObject* Sender) { DisplayIslandClick(Sender); }
void TMainFrm::cbPlaceNameClick(QObject* Sender) { DisplayPlaceNameClick(Sender); }
void TMainFrm::cbUFNSymbolClick(QObject* Sender) { DisplayUFNSymbolClick(Sender); }
void TMainFrm::cbUFNNameClick(QObject* Sender) { DisplayUFNNameClick(Sender); }

void TMainFrm::DisplayBathymetryClick(QObject*)
{
    // The check mark is the parent item's.
    IMenuItems& items = MenuItems();
    items.SetChecked("Bathy1", !items.Checked("Bathy1"));
    CurrentChart->BathymetryDisplay = items.Checked("Bathy1") ? 1 : 0;
    RebuildMap();
}

void TMainFrm::BathyOverlay1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("BathyOverlay1", !items.Checked("BathyOverlay1"));
    CurrentChart->BathymetryOverlay.Visible = items.Checked("BathyOverlay1") ? 1 : 0;
    if (CurrentChart->BathymetryDisplay)
        RebuildMap();
    else
        RedrawKey();
}

void TMainFrm::DisplayLandCol1Click(QObject*)
{
    tChartObj& chart = *CurrentChart;
    chart.Land.Visible = chart.Land.Visible ? 0 : 1;
    MenuItems().SetChecked("DisplayLandCol1", chart.Land.Visible != 0);
    if (chart.GridDataDisplay)
        RebuildMap();
}

void TMainFrm::Bathy1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetCaption("DisplayBathymetry", items.Checked("Bathy1") ? "&Display OFF" : "&Display");
}

// Survey boxes and isolated soundings exist only in the main trackline series.
void TMainFrm::TrackLineControlClick(QObject*)
{
    for (const char* item : {"DisplayAreaOutline", "DisplayIsolatedSounding"})
        MenuItems().SetEnabled(item, TorvaTracklines());
}

void TMainFrm::SuppDataColour1Click(QObject*)
{
    for (const char* item : {"AreaOutline1", "IsolatedSounding1"})
        MenuItems().SetEnabled(item, TorvaTracklines());
}

void TMainFrm::SuppDataStyle1Click(QObject*)
{
    for (const char* item : {"AreaOutline2", "IsolatedSounding2"})
        MenuItems().SetEnabled(item, TorvaTracklines());
}

} // namespace torva
