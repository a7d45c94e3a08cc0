// The chart-sheet commands: the series switch (main series or IBCM), opening a sheet
// from the Chart Number menu, and the two overview maps on which a sheet or an area
// is picked with the mouse.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QComboBox>
#include <QSignalBlocker>

#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "app/MainFormLayers.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "core/uPolar.h"
#include "data/uSheet.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapTools.h"
#include "mapview/frmMapSheetSelect.h"
#include "platform/Checked.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr uint8_t PolarProjection = 3;
constexpr int StrSheet = 65244;
constexpr int StrPickSheet = 65245;
constexpr int StrPickArea = 65246;
constexpr int StrPickCentre = 65247;

// The position of a menu item in its menu (separators count), as the sheet it opens
// is that position + 1. An item in no menu counts by the number in its name.
int MenuIndex(QObject* Sender)
{
    if (auto* action = qobject_cast<QAction*>(Sender)) {
        for (QObject* owner : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return int(menu->actions().indexOf(action));
    }
    const std::string name = Sender != nullptr ? FromQString(Sender->objectName()) : std::string();
    const size_t digits = name.find_first_of("123456789");
    if (digits == std::string::npos)
        throw ERangeError();
    return std::stoi(name.substr(digits)) - 1;
}

void DisableFileButtons()
{
    for (const char* button : {"FileSaveSpdBtn", "ClipSpdBtn", "PrintSpdBtn", "PrintSetUpSpdBtn", "PageSetUpSpdBtn"})
        MenuItems().SetEnabled(button, false);
}

void SetMapCaption(const std::string& Text)
{
    if (MapFrm)
        MapFrm->setWindowTitle(QCoreApplication::applicationName() + ToQString(Text));
}

} // namespace

void TMainFrm::LinkSheetSelection()
{
    tSheetSelectLinks& links = SheetSelectLinks();
    links.CreateProjection = [this](bool North) { CreateProjection(North); };
    links.EndOverviewPick = [this] { EndOverviewPick(tOverviewEnd::SheetPicked); };
    links.RestoreCursorSwitches = [this] {
        CurrentChart->CursorOnMap = SavedCursorOnMap;
        CurrentChart->CursorInCaption = SavedCursorInCaption;
    };

    // The sheet overview's mouse: a click highlights the sheet under the press, a
    // double click opens it, or hands its name to the open chart dialog.
    tMapToolActions& tools = MapTools();
    tools.SheetClick = [](TMapFrm& Map) {
        if (SheetChart != nullptr && Map.MapImageCanvas() != nullptr)
            SheetChart->MouseOver(*Map.MapImageCanvas(), Narrow<uint16_t>(Map.MousePoint.x()),
                                  Narrow<uint16_t>(Map.MousePoint.y()));
    };
    tools.SelectSheet = [](TMapFrm& Map) { SelectSheet(Map); };
    // A zoom leaves the sheet: its mark goes with it.
    tools.CheckChartMenu = CheckChartMenu;
    tools.ChartDialogSheetPick = [](TMapFrm& Map) {
        if (SelectFrm == nullptr || SheetChart == nullptr || SheetChart->Current == 0)
            return;
        const std::string name = SheetChart->Area(SheetChart->Current).GetName();
        {
            const QSignalBlocker quiet(SelectFrm->cbChartNumber);
            SelectFrm->cbChartNumber->setCurrentIndex(SelectFrm->cbChartNumber->findText(ToQString(name)));
        }
        SelectFrm->cbChartNumberChange(SelectFrm->cbChartNumber);
        QCoreApplication::processEvents();
        Map.close();
    };
}

void TMainFrm::SelectSheetSeries(bool Main)
{
    IMenuItems& menu = MenuItems();
    // Choosing the series already chosen keeps the map and the set.
    const bool change = !menu.Checked(Main ? "TORVAMap" : "IBCMMap");
    if (change)
        CloseMapWindow();
    menu.SetChecked("TORVAMap", Main);
    menu.SetChecked("IBCMMap", !Main);
    if (Main)
        CurrentChart->SetTORVA();
    else
        CurrentChart->SetIBCM();
    if (change)
        CreateSheetChart(*CurrentChart);
}

void TMainFrm::TORVAMapClick(QObject*)
{
    SelectSheetSeries(true);
}

void TMainFrm::IBCMMapClick(QObject*)
{
    SelectSheetSeries(false);
}

void TMainFrm::ChartClick(QObject* Sender)
{
    if (SheetChart == nullptr)
        return;
    const uint8_t sheet = Narrow<uint8_t>(MenuIndex(Sender) + 1);
    // An item past the set's own sheets opens nothing (a continuation is opened with
    // the sheet it continues).
    if (sheet > SheetChart->MainSheetCount())
        return;
    const std::string name = SheetChart->Area(sheet).GetName();
    // A sheet chosen while an overview is picked on ends that pick first: the sheet
    // opens from the chart's own projection.
    if (ProjectionBeforeOverview.Pending)
        CloseMapWindow();
    tChartObj& chart = *CurrentChart;
    const uint8_t cursorOnMap = chart.CursorOnMap;
    const uint8_t cursorInCaption = chart.CursorInCaption;
    chart.CursorOnMap = 0;
    chart.CursorInCaption = 0;
    const auto restore = [&] {
        chart.CursorOnMap = cursorOnMap;
        chart.CursorInCaption = cursorInCaption;
    };
    try {
        std::string prefix;
        if (chart.IsTORVA())
            prefix = "TORVA " + LoadStr(StrSheet) + " ";
        else if (chart.IsIBCM())
            prefix = "IBCM " + LoadStr(StrSheet) + " ";
        SheetChart->Current = sheet;
        if (chart.Projection == PolarProjection) {
            const auto* polar = dynamic_cast<const tPolarObj*>(CurrentProjection);
            const bool north = polar != nullptr && polar->IsNorth != 0;
            if ((name == "G.01" && !north) || (name == "5.18" && north))
                CreateProjection(name == "G.01");
        }
        const double west = SheetChart->MinLon(sheet);
        const double south = SheetChart->MinLat(sheet);
        const double east = SheetChart->MaxLon(sheet);
        const double north = SheetChart->MaxLat(sheet);
        OpenMapArea(prefix + name, west, south, east, north);
        if (SheetChart != nullptr)
            SheetChart->Current = sheet;
        CheckChartMenu();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TMainFrm::ChartNumber1Click(QObject*)
{
    // One item per sheet of the set (a continuation opens with its sheet), named
    // "Chart" + the sheet number: the menu grows to a larger set; items past a smaller
    // one are hidden. The current sheet is checked.
    QMenu* menu = Submenu("ChartNumber1");
    if (menu == nullptr)
        return;
    const int sheets = SheetChart != nullptr ? SheetChart->MainSheetCount() : 0;
    for (int i = int(menu->actions().size()) + 1; i <= sheets; ++i)
        AddMenuItem(*menu, "Chart" + std::to_string(i), "", "ChartClick");
    IMenuItems& items = MenuItems();
    for (int i = 1; i <= int(menu->actions().size()); ++i) {
        const std::string name = "Chart" + std::to_string(i);
        const bool shown = i <= sheets;
        if (shown)
            items.SetCaption(name, SheetChart->Area(i).GetName());
        items.SetVisible(name, shown);
        items.SetChecked(name, shown && SheetChart->Current == i);
    }
}

void TMainFrm::ByChartArea1Click(QObject*)
{
    OpenOverviewMap();
    MenuItems().SetVisible("MapToolbar", false);
    if (MapFrm) {
        if (SheetChart != nullptr && MapFrm->MapImageCanvas() != nullptr)
            SheetChart->DrawAll(*MapFrm->MapImageCanvas());
        MapFrm->SheetMode = 1;
    }
    DisableFileButtons();
    SetMapCaption(LoadStr(StrPickSheet));
}

void TMainFrm::ByZoom1Click(QObject*)
{
    OpenOverviewMap();
    DisableFileButtons();
    SetMapCaption(LoadStr(MenuItems().Checked("ZoomOnCursor") ? StrPickCentre : StrPickArea));
    if (!MapFrm)
        return;
    MapFrm->MapImage->setCursor(ScreenCursor(crZoom));
    QCoreApplication::processEvents();
    if (MapFrm)
        MapFrm->ZoomState = 1;
}

} // namespace torva
