// The user-data file commands: adding a file to the first free slot, a slot's colour,
// symbol and display switch, and the chart dialog's page where files are removed.
#include <QTabWidget>

#include "app/MainForm.h"
#include "app/MapRebuild.h"
#include "app/UserDataSlots.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uUserData.h"
#include "data/uUserDataLayer.h"
#include "mapview/frmMap.h"
#include "platform/CommonDialogs.h"
#include "platform/InputFile.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

int SlotOfSender(QObject* Sender)
{
    return Sender != nullptr ? UserDataSlotOf(FromQString(Sender->objectName())) : 0;
}

} // namespace

void TMainFrm::AddUserData1Click(QObject*)
{
    TOpenDialog& open = MainDialogs().OpenDialog1;
    if (!open.Execute())
        return;
    // A named pipe or a device would take the slot and be opened at every redraw.
    if (const std::string kind = NotAFile(open.FileName); !kind.empty()) {
        ShowMessage(CannotOpenUserDataText(open.FileName, NotAFileReason(kind)));
        return;
    }
    int n = 1;
    while (n <= UserDataSlotCount && UserDataFiles[size_t(n)] && !UserDataFiles[size_t(n)]->FileName.empty())
        ++n;
    if (n > UserDataSlotCount) {
        ShowMessage("The number of available User Data files is " + std::to_string(UserDataSlotCount));
        return;
    }
    OccupyUserDataSlot(*CurrentChart, n, open.FileName);
    RebuildMap();
}

void TMainFrm::UserColourClick(QObject* Sender)
{
    const int n = SlotOfSender(Sender);
    if (n == 0 || !UserDataFiles[size_t(n)])
        return;
    tLineObj& layer = CurrentChart->UserData[size_t(n)];
    TColorDialog& dialog = MainDialogs().ColorDialog1;
    dialog.Color = layer.Colour;
    dialog.SolidColor = true;
    if (!dialog.Execute() || dialog.Color == layer.Colour)
        return;
    layer.Colour = dialog.Color;
    UserDataFiles[size_t(n)]->Colour = dialog.Color;
    if (MenuItems().Checked("DisplayUser" + std::to_string(n)))
        RebuildMap();
}

void TMainFrm::UserStyleClick(QObject* Sender)
{
    const int n = SlotOfSender(Sender);
    if (n == 0 || !UserDataFiles[size_t(n)])
        return;
    SymbolStyleDialog(UserDataFiles[size_t(n)]->Symbol, &CurrentChart->UserData[size_t(n)].Style);
}

void TMainFrm::DisplayUserClick(QObject* Sender)
{
    const int n = SlotOfSender(Sender);
    if (n == 0)
        return;
    CancelTools();
    const std::string item = "DisplayUser" + std::to_string(n);
    const bool shown = !MenuItems().Checked(item);
    MenuItems().SetChecked(item, shown);
    CurrentChart->UserData[size_t(n)].Visible = shown ? 1 : 0;
    RebuildMap();
}

void TMainFrm::DeleteUserData1Click(QObject* Sender)
{
    ShowChartDialogOn(Sender, &TSelectFrm::tsSupplementaryData, "tsSupUserData");
}

void TMainFrm::SelectSupplementaryDataClick(QObject*)
{
    // Any occupied slot can be removed, not only the first.
    MenuItems().SetEnabled("DeleteUserData1", AnyUserDataSlotUsed());
}

} // namespace torva
