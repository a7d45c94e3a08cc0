// Print, Save As and Copy act on the front-most child window by its kind. The key
// and text windows' commands are here; the other windows' come with their modules.
#include "app/MainForm.h"
#include "core/FormList.h"
#include "mapview/KeyDock.h"
#include "mapview/uMemoFrm.h"
#include "platform/CommonDialogs.h"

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

void TMainFrm::Print1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == KeyFormSlot && KeyDockFrm) {
        TPrintDialog* dialog = MainDialogs().PrintDialog();
        if (dialog && dialog->Execute() && KeyDockFrm)
            KeyDockFrm->DrawKey(true);
    } else if (slot == TextFormSlot && MemoFrm) {
        // The text window runs the print dialog itself.
        MemoFrm->PrintText();
    }
}

void TMainFrm::SaveAs1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->SaveKeyAs();
    else if (slot == TextFormSlot && MemoFrm)
        MemoFrm->SaveAs();
}

void TMainFrm::CopyToClipboard1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->CopyKeyToClipboard();
    else if (slot == TextFormSlot && MemoFrm)
        MemoFrm->CopyToClipboard();
}

} // namespace torva
