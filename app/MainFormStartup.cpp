// Start-up, first activation and shut-down of the main window, and the two
// routines that the child windows and the commands share: CancelTools and
// UpdateCommandButtons.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include <memory>

#include "app/frmTempDir.h"
#include "app/CommandLine.h"
#include "app/MainFormLayers.h"
#include "app/MainForm.h"
#include "app/MainFormFeatures.h"
#include "app/MainFormMapTools.h"
#include "app/MainFormCarterSurvey.h"
#include "app/MainFormProfile.h"
#include "app/MainFormTextWindow.h"
#include "app/frmSplash.h"
#include "app/uHomePage.h"
#include "core/FormList.h"
#include "core/uChart.h"
#include "core/uFileUtils.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/uPointLists.h"
#include "export/uArraySpace.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/CommonDialogs.h"
#include "platform/Settings.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

} // namespace

void TMainFrm::FormCreate(QObject*, const std::vector<std::string>& arguments)
{
    const ArraySpaceSetting arraySpace = ReadArraySpace(arguments);
    ArraySpace = arraySpace.Value;
    ExportArraySpace = ArraySpace;
    for (const std::string& message : arraySpace.Rejected)
        ShowMessage(message);

    PrintDialog = MainDialogs().PrintDialog();
    setWindowTitle(QCoreApplication::applicationName());
    std::string documents;
    GetSpecialFolderPath(CSIDL_PERSONAL, documents);
    MainDialogs().SaveDialog1.InitialDir = documents + "/Default";
    HelpFile = "Torva.hlp";
    SetTempDirectoryPrompt(AskTempDirectory);
    PlaceAtTop();

    FormListObj = new tFormListClass;
    HomePage = new tHomePage(6, 5);
    HomePage->GetHomePages(FromQString(QCoreApplication::applicationName()));
    RegObj = new tRegObj;
    CurrentChart = new tChartObj;
    CurrentChart->TracklineWarningShown = 0;
    RegObj->ReadChartSettings(*CurrentChart);
    RegObj->ReadOptions();
    StartFeatureLayer(*CurrentChart);
    InstallDataLayerHooks();
    StartTextWindow(this);
    StartProfileWindow(this);
    CreatePointLists(*CurrentChart);

    // No area is kept between runs.
    CurrentChart->Area = std::make_unique<tAreaDefObj>(0.0, 0.0, 0.0, 0.0);
    // The projection exists from here on, so a first map opened from a sheet, an
    // exact area or the overview finds one whatever the redraw switch says.
    CreateProjection(CurrentChart->Area->GetNorth() == 90);
    CreateSheetChart(*CurrentChart);

    pToolBar->setVisible(MenuItems().Checked("ToolBar"));
    ApplySizeLimits();
    resize(width(), maximumHeight());

    UpdateCommandButtons();
    CurrentChart->UpdateMenus();
    if (MenuItems().Checked("TORVAMap"))
        TORVAMapClick(Item("TORVAMap"));
    else if (MenuItems().Checked("IBCMMap"))
        IBCMMapClick(Item("IBCMMap"));
    BuildGridMenus();
}

void TMainFrm::FormActivate(QObject* Sender)
{
    // Later activations do nothing.
    if (activated_)
        return;
    activated_ = true;
    if (SplashFrm != nullptr)
        SplashFrm->close();
    splashClosed_ = true;
    // A close held while the splash was up ends the start-up here.
    if (closeHeld_)
        close();
    if (closed_)
        return;
    QMenu* grids = Submenu("DisplayGriddedData");
    if (grids == nullptr || grids->actions().isEmpty()) {
        ShowMessage("No global grid files found.");
        close();
        return;
    }
    ShowChartDialogOnAreaPage(Sender);
}

void TMainFrm::FormClose(QObject*)
{
    if (closed_)
        return;
    closed_ = true;
    // What the windows and the settings write from here on is written for the last time.
    Settings().ProgramEnding();
    ProcessMessages();
    EndTextWindow();
    if (MapFrm != nullptr) {
        // It writes its placement and frees itself.
        MapFrm->close();
        ProcessMessages();
    }
    FreeDataLayers();
    delete CurrentProjection;
    CurrentProjection = nullptr;
    ProcessMessages();
    RemoveDataLayerHooks();
    if (CurrentChart != nullptr && RegObj != nullptr)
        RegObj->WriteChartSettings(*CurrentChart);
    if (RegObj != nullptr)
        RegObj->WriteOptions();
    delete CurrentChart;
    CurrentChart = nullptr;
    EndFeatureLayer();
    pendingGrid_ = {};
    FreeGlobalGrid();
    delete HomePage;
    HomePage = nullptr;
    delete RegObj;
    RegObj = nullptr;
    delete FormListObj;
    FormListObj = nullptr;
    // The last save is done: the user learns whether it failed.
    Settings().ProgramEnded();
}

void TMainFrm::CancelTools()
{
    HidePointLayerPanel(IslandsData);
    HidePointLayerPanel(PlaceNamesData);
    if (MapFrm == nullptr)
        return;
    IMenuItems& items = MenuItems();
    EndMapZoomAndContour();
    if (items.Checked("SearchFeatures"))
        EndFeatureBlink();
    MapFrm->Timer1->stop();
    items.SetChecked("SearchFeatures", false);
    items.SetChecked("SearchIslands", false);
    items.SetChecked("SearchPlaces", false);
    if (items.Checked("SearchSurvey"))
        FreeSurveyObj();
    if (items.Checked("Carter1"))
        EndCarterTool();
    EndMapLineTools(items.Checked("Distance1"), items.Checked("Profile1"));
    for (int i = 1; i <= 10; ++i) {
        const std::string slot = std::to_string(i);
        if (items.Visible("DisplayUser" + slot) && items.Checked("QueryUser" + slot)) {
            delete MapFrm->QueryPanel;
            MapFrm->QueryPanel = nullptr;
            items.SetChecked("QueryUser" + slot, false);
        }
    }
    const bool chartDialogOpen = TMapFrm::Links.ChartDialogOpen && TMapFrm::Links.ChartDialogOpen();
    if (chartDialogOpen)
        MapFrm->close();
    else
        MapFrm->MapImage->unsetCursor();
    for (const char* tool : {"SearchSurvey", "SearchFeatures", "SearchContours", "Carter1", "Distance1"})
        items.SetChecked(tool, false);
}

void TMainFrm::UpdateCommandButtons()
{
    if (FormListObj == nullptr)
        return;
    IMenuItems& items = MenuItems();
    const bool printable = PrintDialog != nullptr;
    const auto enableFileButtons = [&](bool print) {
        items.SetEnabled("FileSaveSpdBtn", true);
        items.SetEnabled("ClipSpdBtn", true);
        for (const char* button : {"PrintSpdBtn", "PrintSetUpSpdBtn", "PageSetUpSpdBtn"})
            items.SetEnabled(button, print);
    };
    // Map, key, text, the unused kind 5, profile: the first in front decides.
    for (const uint8_t slot : {MapFormSlot, KeyFormSlot, TextFormSlot, uint8_t(5), ProfileFormSlot}) {
        if (FormListObj->GetFormState(slot) != 1)
            continue;
        if (slot == MapFormSlot || slot == KeyFormSlot) {
            enableFileButtons(printable);
            const bool picking =
                MapFrm != nullptr && TMapFrm::Links.ChartDialogOpen && TMapFrm::Links.ChartDialogOpen();
            items.SetVisible("MapToolbar", !picking);
            for (const char* item : {"AutoRedraw1", "RedrawSeparator", "SelectCoastline", "SelectBackground"})
                items.SetVisible(item, true);
        } else {
            // The text window prints as the map and the profile do.
            enableFileButtons(printable);
        }
        return;
    }
}

} // namespace torva
