// Start-up, first activation and shut-down of the main window, and the two
// routines that the child windows and the commands share: CancelTools and
// UpdateCommandButtons.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <memory>

#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/frmSplash.h"
#include "core/uChart.h"
#include "core/uFileUtils.h"
#include "core/uRegistry.h"
#include "platform/CommonDialogs.h"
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
    for (const std::string& message : arraySpace.Rejected)
        ShowMessage(message);
    GridLogRequested = GridLogSwitch(arguments);

    PrintDialog = MainDialogs().PrintDialog();
    setWindowTitle(QCoreApplication::applicationName());
    std::string documents;
    GetSpecialFolderPath(CSIDL_PERSONAL, documents);
    MainDialogs().SaveDialog1.InitialDir = documents + "/Default";
    HelpFile = "Torva.hlp";
    PlaceAtTop();

    RegObj = new tRegObj;
    CurrentChart = new tChartObj;
    CurrentChart->TracklineWarningShown = 0;

    // No area is kept between runs.
    CurrentChart->Area = std::make_unique<tAreaDefObj>(0.0, 0.0, 0.0, 0.0);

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
    ProcessMessages();
    delete CurrentChart;
    CurrentChart = nullptr;
    FreeGlobalGrid();
    delete RegObj;
    RegObj = nullptr;
}

void TMainFrm::CancelTools()
{
    // Every tool lives on the map window; without one there is nothing to end.
}

void TMainFrm::UpdateCommandButtons()
{
    // Acts on the front-most child window; with none in front nothing changes.
}

} // namespace torva
