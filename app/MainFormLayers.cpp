/*
 * Creates and frees the sheet set and the two point lists, and lets the chart dialog and the map
 * window reach them through stored callbacks. The global SheetChart is the shared state: it is
 * null when there is no set, and the callbacks test it each time they run, so they stay installed
 * while the set is replaced or freed. File paths come from the settings store at the moment a list
 * or set is built.
 */
#include "app/MainFormLayers.h"

#include "app/frmSelectLayers.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "data/uPointLists.h"
#include "data/uSheet.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapSheetSelect.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {
namespace {

// The member pointer picks which path to read; without a settings store the path is empty.
std::string SettingsPath(std::string tRegObj::*Path)
{
    return RegObj != nullptr ? RegObj->*Path : std::string();
}

void SwitchList(tUserData*& List, bool Shown, std::string tRegObj::*Path, const tLineObj& Layer)
{
    SwitchPointList(List, Shown, SettingsPath(Path), Layer.Style, Layer.Colour);
}

} // namespace

void CreatePointLists(const tChartObj& Chart)
{
    SwitchList(IslandsData, Chart.Feature2.Visible != 0, &tRegObj::IslandsFile, Chart.Feature2);
    SwitchList(PlaceNamesData, Chart.Feature3.Visible != 0, &tRegObj::PlacesFile, Chart.Feature3);
}

void CreateSheetChart(const tChartObj& Chart)
{
    // The pointer is cleared before the new set is built, so a constructor that throws leaves
    // null, not a dangling pointer.
    delete SheetChart;
    SheetChart = nullptr;
    const std::string file = SettingsPath(Chart.IsIBCM() ? &tRegObj::IBCMChartFile : &tRegObj::TORVAChartFile);
    try {
        SheetChart = new tSheetChart(file);
    } catch (const ERunError& error) {
        ShowMessage(error.what());
    }
}

void FreeDataLayers()
{
    delete SheetChart;
    SheetChart = nullptr;
    FreePointLists();
}

void InstallDataLayerHooks()
{
    TSelectLayerHooks& hooks = SelectLayerHooks();
    hooks.Sheets = [] {
        std::vector<TSelectSheet> sheets;
        if (SheetChart == nullptr)
            return sheets;
        // Sheets count from 1, and only main sheets are listed, so list position 0 holds sheet 1.
        for (int i = 1; i <= SheetChart->MainSheetCount(); ++i)
            sheets.push_back({SheetChart->Area(i).GetName(), SheetChart->MaxLat(i), SheetChart->MinLat(i),
                              SheetChart->MinLon(i), SheetChart->MaxLon(i)});
        return sheets;
    };
    hooks.SetCurrentSheet = [](int Index) {
        if (SheetChart == nullptr)
            return;
        // 0 is accepted and means no current sheet; the upper bound is Count, not the main-sheet
        // count the list uses.
        if (Index < 0 || Index > SheetChart->Count)
            throw ERangeError();
        SheetChart->Current = uint8_t(Index);
        CheckChartMenu();
    };
    hooks.SwitchIslands = [](bool Shown, const tLineObj& Layer) {
        SwitchList(IslandsData, Shown, &tRegObj::IslandsFile, Layer);
    };
    hooks.SwitchPlaceNames = [](bool Shown, const tLineObj& Layer) {
        SwitchList(PlaceNamesData, Shown, &tRegObj::PlacesFile, Layer);
    };

    tMapFrmLinks& links = TMapFrm::Links;
    links.SheetChartExists = [] { return SheetChart != nullptr; };
    links.ClearSheetRegions = [] {
        if (SheetChart != nullptr)
            SheetChart->RegionsBuilt = 0;
    };
    links.ClearCurrentSheet = [] {
        if (SheetChart != nullptr)
            SheetChart->Current = 0;
    };
    links.SheetMenuCount = [] { return SheetChart != nullptr ? SheetChart->MainSheetCount() : 0; };
}

void RemoveDataLayerHooks()
{
    // An empty callback marks a hook as not installed.
    TSelectLayerHooks& hooks = SelectLayerHooks();
    hooks.Sheets = nullptr;
    hooks.SetCurrentSheet = nullptr;
    hooks.SwitchIslands = nullptr;
    hooks.SwitchPlaceNames = nullptr;
    tMapFrmLinks& links = TMapFrm::Links;
    links.SheetChartExists = nullptr;
    links.ClearSheetRegions = nullptr;
    links.ClearCurrentSheet = nullptr;
    links.SheetMenuCount = nullptr;
}

} // namespace torva
