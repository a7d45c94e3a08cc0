// The File menu and the file speed buttons act on the front-most child window by its
// kind: Print, Save As and Copy dispatch to that window's own operations; opening the
// menu shows only the commands that apply. Page Setup and Printer Setup run the
// shared dialogs whose margins and printer the printing of every window uses.
#include "app/MainForm.h"
#include "core/FormList.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"
#include "platform/CommonDialogs.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// The slot of the front-most child window, or 0 when none is open.
uint8_t FrontMostSlot()
{
    if (!FormListObj)
        return 0;
    for (const uint8_t slot : {MapFormSlot, KeyFormSlot, TextFormSlot, ProfileFormSlot})
        if (FormListObj->GetFormState(slot) == 1)
            return slot;
    return 0;
}

} // namespace

void TMainFrm::File1Click(QObject*)
{
    CancelTools();
    IMenuItems& items = MenuItems();
    const uint8_t slot = FrontMostSlot();
    const bool printable = MainDialogs().PrintDialog() != nullptr &&
                           (slot == MapFormSlot || slot == TextFormSlot || slot == ProfileFormSlot);
    for (const char* item : {"Print1", "PageSetup1", "PrintSetup1", "PrinterSeparator"})
        items.SetVisible(item, printable);
    for (const char* button : {"PrintSpdBtn", "PrintSetUpSpdBtn", "PageSetUpSpdBtn"})
        items.SetEnabled(button, printable);
    const bool anyInFront = slot != 0;
    items.SetVisible("SaveAs1", anyInFront);
    items.SetVisible("CopyToClipboard1", anyInFront);
    items.SetEnabled("FileSaveSpdBtn", anyInFront);
    items.SetEnabled("ClipSpdBtn", anyInFront);
    items.SetVisible("Export1", MapFrm != nullptr);
}

void TMainFrm::Print1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == MapFormSlot && MapFrm) {
        TPrintDialog* dialog = MainDialogs().PrintDialog();
        if (dialog && dialog->Execute() && MapFrm) {
            MapFrm->NeedsFullRedraw = 1;
            MapFrm->RedrawMap(true);
        }
    } else if (slot == KeyFormSlot && KeyDockFrm) {
        TPrintDialog* dialog = MainDialogs().PrintDialog();
        if (dialog && dialog->Execute() && KeyDockFrm)
            KeyDockFrm->DrawKey(true);
    } else if (slot == TextFormSlot && MemoFrm) {
        // The text window runs the print dialog itself.
        MemoFrm->PrintText();
    } else if (slot == ProfileFormSlot && ProfileFrm) {
        // So does the profile window.
        ProfileFrm->PrintProfile();
    }
}

void TMainFrm::SaveAs1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == MapFormSlot && MapFrm)
        MapFrm->SaveMapImage();
    else if (slot == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->SaveKeyAs();
    else if (slot == TextFormSlot && MemoFrm)
        MemoFrm->SaveAs();
    else if (slot == ProfileFormSlot && ProfileFrm)
        ProfileFrm->SaveAsBitmap();
}

void TMainFrm::CopyToClipboard1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == MapFormSlot && MapFrm)
        MapFrm->CopyMapToClipboard();
    else if (slot == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->CopyKeyToClipboard();
    else if (slot == TextFormSlot && MemoFrm)
        MemoFrm->CopyToClipboard();
    else if (slot == ProfileFormSlot && ProfileFrm)
        ProfileFrm->CopyToClipboard();
}

void TMainFrm::PageSetup1Click(QObject*)
{
    MainDialogs().PageSetupDialog1.Execute();
}

void TMainFrm::PrintSetup1Click(QObject*)
{
    MainDialogs().PrinterSetupDialog1.Execute();
}

} // namespace torva
