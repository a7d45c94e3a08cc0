// File > "&Export Data": the export dialog and, on OK, the vector or grid export
// behind the busy notice.
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include "app/MainForm.h"
#include "app/frmExport.h"
#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "data/uVirtualGrid.h"
#include "export/uExportRoad.h"
#include "mapview/frmMap.h"
#include "mapview/uMsg.h"
#include "platform/Cursors.h"
#include "platform/MenuItems.h"

namespace torva {

namespace {

// The window disabled behind the busy notice and the hourglass while the export
// runs; all three are undone however the export ends.
class tBusyExport {
public:
    explicit tBusyExport(TMainFrm& window) : window_(window)
    {
        window_.setEnabled(false);
        qxvMsg = new TqxvMsg(&window_);
        qxvMsg->SetMessage("The data are being exported");
        qxvMsg->show();
        QCoreApplication::processEvents();
    }
    ~tBusyExport()
    {
        if (qxvMsg != nullptr) {
            qxvMsg->close();
            delete qxvMsg;  // clears qxvMsg
        }
        window_.setEnabled(true);
    }
    tBusyExport(const tBusyExport&) = delete;
    tBusyExport& operator=(const tBusyExport&) = delete;

private:
    TMainFrm& window_;
    HourGlass hourglass_;
};

// ExportObj freed and cleared at the end of the command, whatever its result.
struct tExportObjFree {
    ~tExportObjFree()
    {
        delete ExportObj;
        ExportObj = nullptr;
    }
};

} // namespace

void TMainFrm::Export1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    bool vector = false;
    for (const char* name : {"Bathy1", "DisplayCoastline", "DisplayTrackline", "DisplayAreaOutline",
                             "DisplayIsolatedSounding"})
        vector = vector || items.Checked(name);
    items.SetEnabled("ExportVector", vector);
    items.SetEnabled("ExportGrid", CurrentChart != nullptr && CurrentChart->GridDataDisplay != 0);
}

void TMainFrm::ExportVectorClick(QObject*)
{
    // The mark says which export runs; a failed export takes it off too.
    MenuItems().SetChecked("ExportVector", true);
    const auto done = qScopeGuard([] { MenuItems().SetChecked("ExportVector", false); });
    DoExport();
}

void TMainFrm::ExportGridClick(QObject*)
{
    MenuItems().SetChecked("ExportGrid", true);
    const auto done = qScopeGuard([] { MenuItems().SetChecked("ExportGrid", false); });
    DoExport();
}

void TMainFrm::DoExport()
{
    const tExportObjFree freeSettings;
    auto* form = new TExportFrm(this);
    const QPointer<TExportFrm> guard(form);
    const bool ok = TExportFrm::ShowModal(*form) == QDialog::Accepted;
    if (!ok || ExportObj == nullptr) return;

    // The export reads the map's chart and grid: the map stays until it ends.
    const TMapWork mapStays;
    const tBusyExport busy(*this);
    IMenuItems& items = MenuItems();
    if (items.Checked("ExportVector")) ExportVectorData();
    if (items.Checked("ExportGrid") && GlobalGrid != nullptr) {
        if (ExportObj->GridFormat >= GridFormatNetCDF)
            GlobalGrid->ExportNetCDF();
        else
            GlobalGrid->ExportAscii();
    }
}

} // namespace torva
