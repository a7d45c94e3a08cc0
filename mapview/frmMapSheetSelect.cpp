/*
 * Turns the highlighted chart sheet into the area shown by the map window and brings projection,
 * caption and menu marks into line with it. SelectSheet copies the sheet's name and bounds,
 * replaces the chart's area, settles the projection, and then leaves loading and drawing to
 * NewMap. The event loop runs on the way, so the window is tested again before each later stage
 * that uses it. The automatic redraw switch is turned on for the duration and set back afterwards.
 */
#include "mapview/frmMapSheetSelect.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "data/uSheet.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "platform/Cursors.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr uint8_t PolarProjection = 3;
constexpr int StrSheet = 65244;

// The projection again from the chart's code, through the main window.
void CreateProjection(bool North)
{
    if (SheetSelectLinks().CreateProjection)
        SheetSelectLinks().CreateProjection(North);
}

} // namespace

tSheetSelectLinks& SheetSelectLinks()
{
    static tSheetSelectLinks links;
    return links;
}

void CheckChartMenu()
{
    if (SheetChart == nullptr)
        return;
    IMenuItems& menu = MenuItems();
    for (int i = 1; i <= SheetChart->MainSheetCount(); ++i)
        menu.SetChecked("Chart" + std::to_string(i), false);
    // Sheets count from 1 and 0 stands for no sheet, in which case the marks cleared by the loop
    // stay off.
    if (SheetChart->Current != 0)
        menu.SetChecked("Chart" + std::to_string(SheetChart->Current), true);
}

void SelectSheet(TMapFrm& Map)
{
    if (SheetChart == nullptr || SheetChart->Current == 0)
        return;
    const int sheet = SheetChart->Current;
    // Name and bounds are copied before the event loop runs, so they stay those of one sheet even
    // if a handler moves the highlight.
    const std::string name = SheetChart->Area(sheet).GetName(); // range-checked
    const double west = SheetChart->MinLon(sheet);
    const double south = SheetChart->MinLat(sheet);
    const double east = SheetChart->MaxLon(sheet);
    const double north = SheetChart->MaxLat(sheet);
    const tSheetSelectLinks& links = SheetSelectLinks();
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    // A QPointer turns null when the window object is deleted, which a plain reference could not
    // show.
    QPointer<TMapFrm> map(&Map);

    // The event loop runs on the way: a map closed meanwhile ends the pick.
    const bool autoRedraw = menu.Checked("AutoRedraw1");
    {
        const HourGlass busy;
        QCoreApplication::processEvents();
        if (!IsOpen(map))
            return;
        map->SheetMode = 0;
        if (links.RestoreCursorSwitches)
            links.RestoreCursorSwitches();
        if (links.EndOverviewPick)
            links.EndOverviewPick();
        // The sheet is drawn at once, whatever the switch says.
        menu.SetChecked("AutoRedraw1", true);
        map->NeedsFullRedraw = 1;
        try {
            // The zoom history goes; the queue runs with the new area in place, so no
            // handler meets a chart without one.
            chart.Area = std::make_unique<tAreaDefObj>(uint8_t(0), west, south, east, north);
            QCoreApplication::processEvents();
            if (!IsOpen(map)) {
                // A window closed at this point leaves the new area in the chart; the redraw
                // switch still has to go back.
                menu.SetChecked("AutoRedraw1", autoRedraw);
                return;
            }

            const bool polarSheet = name == "G.01" || name == "5.18";
            // Just the polar code is replaced here: a chart with code 2 keeps it for an ordinary
            // sheet, while code 3 becomes 1.
            if (!polarSheet && chart.Projection == PolarProjection) {
                menu.SetChecked("Equidistant1", true);
                chart.Projection = 1;
                menu.SetChecked("Polar1", false);
                CreateProjection(false);
            }
            if (chart.Projection == PolarProjection) {
                menu.SetChecked("Equidistant1", false);
                menu.SetChecked("Polar1", true);
                // Code 3 gets past the branch above only with one of the two polar sheets, so one
                // name test settles the pole: "G.01" passes true, "5.18" false.
                CreateProjection(name == "G.01");
                if (IsOpen(map))
                    map->SetMapSize();
            }
            SheetChart->HideLabels();
            if (IsOpen(map))
                NewMap(*map, true);
        } catch (...) {
            // The switch was on for this draw alone, so an error must not leave it on for the
            // user.
            menu.SetChecked("AutoRedraw1", autoRedraw);
            throw;
        }
        CheckChartMenu();
        const std::string series = chart.IsTORVA() ? "TORVA " : "IBCM ";
        const std::string text = series + LoadStr(StrSheet) + " " + name;
        if (IsOpen(map))
            map->setWindowTitle(QCoreApplication::applicationName() + " : [" + ToQString(text) + "]");
        menu.SetChecked("AutoRedraw1", autoRedraw);
        if (!autoRedraw) {
            menu.SetVisible("Redraw1", true);
            menu.SetVisible("btnRedraw", menu.Visible("Redraw1"));
            // The map has just been drawn, so the button is offered without the bold that marks a
            // pending redraw.
            menu.SetBold("btnRedraw", false);
        }
        menu.SetVisible("MapToolbar", true);
        for (const char* item : {"Select1", "Display1", "Info1", "Window1"})
            menu.SetEnabled(item, true);
    }
    // Runs outside the block, after the HourGlass object has been destroyed.
    QCoreApplication::processEvents();
}

} // namespace torva
