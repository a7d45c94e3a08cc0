#pragma once
// Choosing a chart sheet on the map: the sheet overview's double click opens the
// highlighted sheet of SheetChart as the new map (SelectSheet), and the check marks of
// the main window's sheet items follow the sheet the map shows (CheckChartMenu).
//
// What SelectSheet needs of the main window comes through SheetSelectLinks(), which
// the main window fills at start-up; an unset entry does nothing.
#include <functional>

namespace torva {

class TMapFrm;

struct tSheetSelectLinks {
    // Creates CurrentProjection again from the chart's projection code.
    std::function<void(bool North)> CreateProjection;
    // Puts back the chart's CursorOnMap and CursorInCaption that the main window
    // saved while the overview was shown.
    std::function<void()> RestoreCursorSwitches;
    // The overview's pick ended with a sheet: the chart's projection code and marks
    // come back before the sheet's projection is chosen.
    std::function<void()> EndOverviewPick;
};

tSheetSelectLinks& SheetSelectLinks();

// Opens the highlighted sheet (SheetChart->Current) as the map of `Map`: the zoom
// history goes, the area is the sheet's bounds with its continuation, the projection
// is switched for the polar sheets ("G.01" north, "5.18" south), the map is drawn at
// once and captioned with the sheet. Nothing when no set exists or no sheet is
// highlighted; a highlighted number outside the set raises ERangeError before
// anything changes.
void SelectSheet(TMapFrm& Map);

// Clears the check marks of the items "Chart1" .. "Chart" + (Count - StarCount), then
// checks "Chart" + Current when a sheet is current. Nothing without a sheet set.
void CheckChartMenu();

} // namespace torva
