#pragma once
// The main window's part in the point lists and the chart-sheet set: creating them at
// start-up, freeing them at shut-down, and the hooks through which the chart-definition
// dialog and the map window reach them.
namespace torva {

class tChartObj;

// IslandsData and PlaceNamesData for the shown layers, with the layers' symbols and
// colours and the files of the settings store.
void CreatePointLists(const tChartObj& Chart);
// SheetChart (re)created from the sheet file of the chart's series. A file that fails
// is reported in a message box and leaves no set.
void CreateSheetChart(const tChartObj& Chart);
// Frees SheetChart, IslandsData and PlaceNamesData.
void FreeDataLayers();
// Installs (or removes) the chart dialog's sheet and list hooks and the map window's
// sheet-set links.
void InstallDataLayerHooks();
void RemoveDataLayerHooks();

} // namespace torva
