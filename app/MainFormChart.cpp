// The main window's road from a confirmed chart definition to a drawn map: running
// the chart-definition dialog, creating the projection, the automatic-redraw switch
// and the manual redraw, and the overview map on which an area is picked.
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>

#include <utility>

#include "app/GridChoice.h"
#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "app/MeridianCaption.h"
#include "app/frmSelect.h"
#include "core/uArea.h"
#include "core/uBehrmann.h"
#include "core/uChart.h"
#include "core/uLambert.h"
#include "core/uLanguage.h"
#include "core/uMercator.h"
#include "core/uMiller.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "core/uWindow.h"
#include "data/uSheet.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/frmMapSheetSelect.h"
#include "platform/Checked.h"
#include "platform/Cursors.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

int RunChartDialogModal(TSelectFrm& Dialog)
{
    QPointer<TSelectFrm> dialog(&Dialog);
    for (;;) {
        const int result = dialog->exec();
        if (!dialog || !dialog->PickingOnMap)
            return result;
        // "Select Area" hid the dialog (which ends its loop): the map takes the
        // mouse until the pick's map has gone, then the dialog runs again.
        QEventLoop pick;
        QObject::connect(dialog.data(), &TSelectFrm::PickEnded, &pick, &QEventLoop::quit);
        QObject::connect(dialog.data(), &QObject::destroyed, &pick, &QEventLoop::quit);
        pick.exec();
        if (!dialog)
            return QDialog::Rejected;
    }
}

std::function<int(TSelectFrm&)> ExecuteChartDialog = RunChartDialogModal;

namespace {

constexpr uint8_t PolarProjection = 3;
constexpr int StrInvalidArea = 65218;
constexpr int StrWest = 65242;
constexpr int StrSheet = 65244;

std::string ApplicationTitle()
{
    return FromQString(QCoreApplication::applicationName());
}

// The map's title: the application title, followed by the sheet while one of the
// chosen sheet set is current.
std::string MapTitle()
{
    if (!SheetChart || SheetChart->Current == 0)
        return ApplicationTitle();
    const std::string sheet = SheetChart->Area(SheetChart->Current).GetName();
    if (CurrentChart->IsTORVA())
        return ApplicationTitle() + " : [TORVA " + LoadStr(StrSheet) + " " + sheet + "]";
    if (CurrentChart->IsIBCM())
        return ApplicationTitle() + " : [IBCM " + LoadStr(StrSheet) + " " + sheet + "]";
    return std::string();
}

// A chart confirmed while automatic redraw was off: its projection is created by the
// Redraw that draws it (or by any earlier creation of a projection).
struct TPendingProjection {
    bool Pending = false;
    int16_t Centre = 0;
};
TPendingProjection PendingProjection;

void SetPolarCentre(int16_t Centre)
{
    if (CurrentChart->Projection == PolarProjection)
        if (auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection))
            polar->SetCentreLon(Centre);
}

void UpdateZoomButtons()
{
    IMenuItems& menu = MenuItems();
    menu.SetEnabled("sbZoomIn", MapFrm != nullptr);
    menu.SetEnabled("sbZoomOut", CurrentChart->Area && CurrentChart->Area->HasPrevious());
}

} // namespace

int16_t CaptionCentralMeridian()
{
    const tMeridianCaption caption = ParseMeridianCaption(MenuItems().Caption("CentralMeridian1"));
    return caption.Letter == LoadStr(StrWest) ? Narrow<int16_t>(-caption.Degrees) : caption.Degrees;
}

void CloseMapWindow()
{
    TMapFrm* map = MapFrm;
    if (!map)
        return;
    map->close();
    QCoreApplication::sendPostedEvents(map, QEvent::DeferredDelete);
    if (MapFrm == map)
        MapFrm = nullptr;
}

void TMainFrm::CreateMapWindow()
{
    // The main window's own links are installed with it.
    InstallMapRedraw();
    tMapFrmLinks& links = TMapFrm::Links;
    links.ChartDialogOpen = [] { return SelectFrm != nullptr; };
    if (!links.EnableMainWindow)
        links.EnableMainWindow = [this](bool Enabled) { setEnabled(Enabled); };
    if (!links.UpdateCommandButtons)
        links.UpdateCommandButtons = [this] { UpdateCommandButtons(); };
    LinkKeyWindow();
    LinkSheetSelection();
    // Owned, not parented: a window parented to this one would be disabled with it,
    // and the picking map must take the mouse while this window waits.
    auto* map = new TMapFrm(nullptr);
    connect(this, &QObject::destroyed, map, [map] { delete map; });
    MapFrm = map;
    // The window opens at its stored placement (below the main window by default);
    // a polar map keeps that place when it is sized.
    MapFrm->move(MapFrm->WindowDef->GetLeft(), MapFrm->WindowDef->GetTop());
}

void TMainFrm::ShowChartDialogOnAreaPage(QObject* Sender)
{
    ShowChartDialogOn(Sender, &TSelectFrm::tsArea);
}

void TMainFrm::ShowChartDialogOn(QObject* Sender, QWidget* TSelectFrm::*Page, const char* SubPage)
{
    SelectFrm = new TSelectFrm(this);
    try {
        SelectFrm->DPanel1Click(Sender);
        SelectFrm->PageControl1->setCurrentWidget(SelectFrm->*Page);
        if (SubPage != nullptr)
            if (auto* page = SelectFrm->PageControl2->findChild<QWidget*>(SubPage))
                SelectFrm->PageControl2->setCurrentWidget(page);
        RunChartDialog();
    } catch (...) {
        SelectFrm = nullptr;
        MapBeforePick = {};
        throw;
    }
    SelectFrm = nullptr;
    // Still kept after the dialog: it was cancelled after a pick had closed the map.
    if (MapBeforePick.Area)
        ShowMapBeforePick();
}

void TMainFrm::ShowMapBeforePick()
{
    tMapBeforePick kept = std::move(MapBeforePick);
    MapBeforePick = {};
    if (MapFrm != nullptr || !kept.Area)
        return;
    tChartObj& chart = *CurrentChart;
    chart.Area = std::move(kept.Area);
    MarkProjection(chart.Projection);
    // The colours it was drawn in, not those of the overview (the depth-code choices
    // are the chart's, as Cancel restored them).
    chart.DepthRange->SetMaxDepth(kept.MaxDepth);
    chart.DepthRange->SetMaxHeight(kept.MaxHeight);
    for (size_t i = 0; i < kept.Depths.size(); ++i) {
        tDepthObj& depth = chart.Depths->Items[i];
        depth.Colour = kept.Depths[i].Colour;
        depth.PenStyle = kept.Depths[i].PenStyle;
        depth.InUse = kept.Depths[i].InUse;
    }
    // The map was on screen: it is drawn again whatever the redraw switch says.
    IMenuItems& menu = MenuItems();
    const bool autoRedraw = menu.Checked("AutoRedraw1");
    menu.SetChecked("AutoRedraw1", true);
    const auto restore = [&] {
        menu.SetChecked("AutoRedraw1", autoRedraw);
        UpdateZoomButtons();
    };
    try {
        const HourGlass busy;
        CreateMapWindow();
        CreateProjection(kept.North);
        NewMap(*MapFrm, false);
        if (MapFrm)
            MapFrm->setWindowTitle(kept.Title);
        if (SheetChart != nullptr && kept.Sheet <= SheetChart->MainSheetCount()) {
            SheetChart->Current = kept.Sheet;
            CheckChartMenu();
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TMainFrm::ChartDefClick(QObject* Sender)
{
    ShowChartDialogOnAreaPage(Sender);
}

void TMainFrm::RunChartDialog()
{
    if (ExecuteChartDialog(*SelectFrm) != QDialog::Accepted)
        return; // the dialog has closed itself and restored the chart
    MapBeforePick = {};
    // The dialog chose the grid again: one chosen for a pending Redraw goes.
    pendingGrid_ = {};
    TGridChoice chosenGrid = std::move(SelectFrm->ChosenGrid);
    int16_t centre = 0;
    if (CurrentChart->Projection == PolarProjection)
        centre = Narrow<int16_t>(SelectFrm->seCentre->value());
    const std::string title = MapTitle();
    tAreaDefObj& area = *CurrentChart->Area;
    IMenuItems& menu = MenuItems();

    if (area.GetNorth() == area.GetSouth()) {
        ShowMessage(LoadStr(StrInvalidArea));
        // No map loads the area refused: the grid chosen is the grid at once.
        SwitchGrid(std::move(chosenGrid), nullptr, nullptr);
    } else if (menu.Checked("AutoRedraw1")) {
        const HourGlass busy;
        if (!MapFrm)
            CreateMapWindow();
        else
            MapFrm->NeedsFullRedraw = 1;
        CreateProjection(area.GetNorth() == 90);
        SetPolarCentre(centre);
        const auto draw = [&] {
            if (!MapFrm)
                return;
            NewMap(*MapFrm, true);
            if (MapFrm)
                MapFrm->setWindowTitle(ToQString(title));
        };
        // The grid chosen in the dialog becomes the grid with the map that loads it;
        // when it fails to load, the map is drawn on the grid there was.
        try {
            SwitchGrid(std::move(chosenGrid), draw, draw);
        } catch (...) {
            UpdateZoomButtons();
            throw;
        }
    } else {
        PendingProjection = {true, centre};
        pendingChart_ = true;
        menu.SetVisible("btnRedraw", true);
        menu.SetBold("btnRedraw", true);
        menu.SetEnabled("Redraw1", true);
        // Loaded by the Redraw that draws the chart.
        pendingGrid_ = std::move(chosenGrid);
    }
    UpdateZoomButtons();
}

void TMainFrm::CreateProjection(bool North)
{
    tChartObj& chart = *CurrentChart;
    PendingProjection.Pending = false;
    SavedCursorOnMap = chart.CursorOnMap;
    SavedCursorInCaption = chart.CursorInCaption;
    chart.CursorOnMap = 0;
    chart.CursorInCaption = 0;
    const auto restoreCursorSwitches = [&] {
        chart.CursorOnMap = SavedCursorOnMap;
        chart.CursorInCaption = SavedCursorInCaption;
    };
    try {
        // The meridian is read before the old projection goes, so that a caption
        // that does not convert leaves the map with the projection it has.
        const int16_t meridian = chart.Projection == PolarProjection ? CaptionCentralMeridian() : 0;
        delete CurrentProjection;
        CurrentProjection = nullptr;
        QCoreApplication::processEvents();
        switch (chart.Projection) {
        case PolarProjection: CurrentProjection = new tPolarObj(North, meridian); break;
        case 2: CurrentProjection = new tMercatorObj(); break;
        case 4: CurrentProjection = new tLambertObj(); break;
        case 5: CurrentProjection = new tMillerObj(); break;
        case 6: CurrentProjection = new tBehrmannObj(); break;
        default: CurrentProjection = new tRectProjObj(); break;
        }
    } catch (...) {
        restoreCursorSwitches();
        throw;
    }
    restoreCursorSwitches();
}

void TMainFrm::AutoRedraw1Click(QObject* Sender)
{
    IMenuItems& menu = MenuItems();
    menu.SetChecked("AutoRedraw1", !menu.Checked("AutoRedraw1"));
    const bool manual = !menu.Checked("AutoRedraw1");
    menu.SetVisible("Redraw1", manual);
    menu.SetVisible("btnRedraw", manual);
    if (menu.Bold("btnRedraw")) {
        Redraw1Click(Sender);
        menu.SetBold("btnRedraw", false);
    }
}

void TMainFrm::Redraw1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    if (!menu.Bold("btnRedraw"))
        return;
    const bool autoRedraw = menu.Checked("AutoRedraw1");
    menu.SetChecked("AutoRedraw1", true);
    setEnabled(false);
    const auto restore = [&] {
        setEnabled(true);
        menu.SetChecked("AutoRedraw1", autoRedraw);
    };
    const auto draw = [this] {
        if (!MapFrm)
            CreateMapWindow();
        else if (pendingChart_)
            MapFrm->NeedsFullRedraw = 1;
        // A chart confirmed while automatic redraw was off is drawn in the projection
        // and with the central meridian chosen in the dialog, in the colours and
        // contour styles its OK computes for the new area, under its title.
        if (!CurrentProjection || PendingProjection.Pending) {
            const int16_t centre = PendingProjection.Pending ? PendingProjection.Centre : 0;
            const bool pending = PendingProjection.Pending;
            CreateProjection(CurrentChart->Area->GetNorth() == 90);
            if (pending)
                SetPolarCentre(centre);
        }
        NewMap(*MapFrm, pendingChart_);
        if (pendingChart_ && MapFrm) {
            MapFrm->setWindowTitle(ToQString(MapTitle()));
            pendingChart_ = false;
        }
    };
    try {
        // The grid its OK chose becomes the grid with the map that loads it; when it
        // fails to load, the map is drawn on the grid there was.
        SwitchGrid(std::move(pendingGrid_), draw, draw);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TMainFrm::OpenMapArea(const std::string& Title, double West, double South, double East, double North)
{
    IMenuItems& menu = MenuItems();
    const bool autoRedraw = menu.Checked("AutoRedraw1");
    const bool redrawVisible = menu.Visible("btnRedraw");
    const bool redrawPending = menu.Bold("btnRedraw");
    menu.SetChecked("AutoRedraw1", true);
    CloseMapWindow();
    std::unique_ptr<tAreaDefObj> keptArea = std::move(CurrentChart->Area);
    try {
        const HourGlass busy;
        QCoreApplication::processEvents();
        CurrentChart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        const std::string sheetPrefix = "TORVA " + LoadStr(StrSheet);
        if (Title != sheetPrefix + " G.01" && Title != sheetPrefix + " 5.18" && menu.Checked("Polar1"))
            UseEquidistantProjection();
        CreateMapWindow();
        NewMap(*MapFrm, true);
    } catch (...) {
        // The new window goes; the area, the redraw switch and the pending-redraw
        // button are those from before the command.
        CloseMapWindow();
        CurrentChart->Area = std::move(keptArea);
        menu.SetChecked("AutoRedraw1", autoRedraw);
        menu.SetVisible("Redraw1", !autoRedraw);
        menu.SetVisible("btnRedraw", redrawVisible);
        menu.SetBold("btnRedraw", redrawPending);
        menu.SetEnabled("Redraw1", redrawPending);
        UpdateZoomButtons();
        throw;
    }
    keptArea.reset();
    pendingChart_ = false;
    if (MapFrm)
        MapFrm->setWindowTitle(ToQString(Title.empty() ? ApplicationTitle()
                                                       : ApplicationTitle() + " : [" + Title + "]"));
    menu.SetChecked("AutoRedraw1", autoRedraw);
    if (!autoRedraw) {
        menu.SetVisible("Redraw1", true);
        menu.SetVisible("btnRedraw", true);
        menu.SetBold("btnRedraw", false);
    }
    UpdateZoomButtons();
}

void TMainFrm::OpenOverviewMap()
{
    // A pick for the chart dialog keeps the map it replaces, for the dialog's Cancel;
    // the overview works on a stand-in of the same bounds.
    if (SelectFrm != nullptr && MapFrm != nullptr && !ProjectionBeforeOverview.Pending && !MapBeforePick.Area &&
        CurrentChart->Area) {
        const auto* polar = dynamic_cast<const tPolarObj*>(CurrentProjection);
        MapBeforePick.North = polar != nullptr ? polar->IsNorth != 0 : CurrentChart->Area->GetNorth() == 90;
        MapBeforePick.Sheet = SheetChart != nullptr ? SheetChart->Current : 0;
        MapBeforePick.Title = MapFrm->windowTitle();
        MapBeforePick.MaxDepth = CurrentChart->DepthRange->GetMaxDepth();
        MapBeforePick.MaxHeight = CurrentChart->DepthRange->GetMaxHeight();
        MapBeforePick.Depths = CurrentChart->Depths->Items;
        const tAreaDefObj& area = *CurrentChart->Area;
        auto standIn = std::make_unique<tAreaDefObj>(area.GetWest(), area.GetSouth(), area.GetEast(), area.GetNorth());
        MapBeforePick.Area = std::exchange(CurrentChart->Area, std::move(standIn));
    }
    // An overview already being picked on ends first, its chart's projection back.
    if (ProjectionBeforeOverview.Pending)
        CloseMapWindow();
    EndOverviewPick(tOverviewEnd::Abandoned);
    tChartObj& chart = *CurrentChart;
    IMenuItems& menu = MenuItems();
    const uint8_t projection = chart.Projection;
    const auto* polar = dynamic_cast<const tPolarObj*>(CurrentProjection);
    const bool polarNorth = polar != nullptr ? polar->IsNorth != 0
                                         : CurrentChart->Area && CurrentChart->Area->GetNorth() == 90;
    // The overview is equidistant: code, marks and projection say so until the pick
    // ends (EndOverviewPick).
    chart.Projection = 1;
    MarkProjection(1);
    // Before the first chart (a pick from the chart dialog) there is no projection yet.
    if (projection != 1 || CurrentProjection == nullptr)
        CreateProjection(false);

    struct Kept {
        uint8_t ColourScheme, GraticuleScale, Land, Key, Coastline, Grid, Graticule;
        uint8_t FeatureSymbols, FeatureNames, PlaceNames, Islands, Tracklines, Surveys, Soundings;
        bool Bathymetry;
    };
    const Kept kept{chart.ColourScheme,       chart.GraticuleScale,     chart.Land.Visible,
                    chart.KeyDisplay,         chart.CoastlineDisplay,   chart.GridDataDisplay,
                    chart.Graticule.Visible,  chart.Feature1.Visible,   chart.FeatureName.Visible,
                    chart.Feature3.Visible,   chart.Feature2.Visible,   chart.Trackline2.Visible,
                    chart.Trackline3.Visible, chart.Trackline4.Visible, menu.Checked("Bathy1")};
    SavedCursorOnMap = chart.CursorOnMap;
    SavedCursorInCaption = chart.CursorInCaption;

    chart.ColourScheme = 2;
    chart.GraticuleScale = 0;
    chart.Land.Visible = 0;
    chart.BathymetryDisplay = 0;
    chart.Graticule.Visible = 1;
    chart.GridDataDisplay = 1;
    chart.KeyDisplay = 0;
    chart.CoastlineDisplay = 0;
    chart.Feature1.Visible = chart.FeatureName.Visible = chart.Feature3.Visible = chart.Feature2.Visible = 0;
    chart.Trackline2.Visible = chart.Trackline3.Visible = chart.Trackline4.Visible = 0;
    chart.CursorOnMap = 0;
    chart.CursorInCaption = 0;

    try {
        if (chart.IsTORVA())
            OpenMapArea("", -180, -90, 180, 90);
        else
            OpenMapArea("", -6, 30, 42, 47.5);
    } catch (...) {
        ProjectionBeforeOverview = {true, projection, polarNorth};
        EndOverviewPick(tOverviewEnd::Abandoned);
        throw;
    }
    // Pending from here: the map closed by OpenMapArea was not this pick's.
    ProjectionBeforeOverview = {true, projection, polarNorth};
    // A pick map closed without a pick (or by the next map) gives the chart its own
    // projection back.
    if (MapFrm)
        connect(MapFrm, &QObject::destroyed, this, Reported([this] { EndOverviewPick(tOverviewEnd::Abandoned); }));
    if (MapToolbar)
        MapToolbar->hide();
    menu.SetEnabled("Map1", false);

    chart.ColourScheme = kept.ColourScheme;
    chart.GraticuleScale = kept.GraticuleScale;
    chart.Land.Visible = kept.Land;
    chart.KeyDisplay = kept.Key;
    chart.CoastlineDisplay = kept.Coastline;
    chart.GridDataDisplay = kept.Grid;
    chart.Graticule.Visible = kept.Graticule;
    chart.Feature1.Visible = kept.FeatureSymbols;
    chart.FeatureName.Visible = kept.FeatureNames;
    chart.Feature3.Visible = kept.PlaceNames;
    chart.Feature2.Visible = kept.Islands;
    chart.Trackline2.Visible = kept.Tracklines;
    chart.Trackline3.Visible = kept.Surveys;
    chart.Trackline4.Visible = kept.Soundings;
    chart.BathymetryDisplay = kept.Bathymetry ? 1 : 0;
    setEnabled(false);
}

void TMainFrm::EndOverviewPick(tOverviewEnd End)
{
    if (!ProjectionBeforeOverview.Pending)
        return;
    const tProjectionBeforeOverview before = ProjectionBeforeOverview;
    ProjectionBeforeOverview.Pending = false;
    // An area on a polar chart is drawn equidistant, as the overview already is.
    if (End == tOverviewEnd::AreaPicked && before.Code == PolarProjection)
        return;
    CurrentChart->Projection = before.Code;
    MarkProjection(before.Code);
    // A picked polar chart's sheet chooses its pole or the equidistant projection itself.
    if (End == tOverviewEnd::SheetPicked && before.Code == PolarProjection)
        return;
    CreateProjection(before.North);
}

} // namespace torva
