// Print, Save As and Copy act on the front-most child window by its kind. The key,
// text and profile windows' commands are here; the map's come with its module.
#include "app/MainForm.h"
#include "core/FormList.h"
#include "mapview/KeyDock.h"
#include "mapview/frmProfile.h"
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
    } else if (slot == ProfileFormSlot && ProfileFrm) {
        // So does the profile window.
        ProfileFrm->PrintProfile();
    }
}

void TMainFrm::SaveAs1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->SaveKeyAs();
    else if (slot == TextFormSlot && MemoFrm)
        MemoFrm->SaveAs();
    else if (slot == ProfileFormSlot && ProfileFrm)
        ProfileFrm->SaveAsBitmap();
}

void TMainFrm::CopyToClipboard1Click(QObject*)
{
    const uint8_t slot = FrontMostSlot();
    if (slot == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->CopyKeyToClipboard();
    else if (slot == TextFormSlot && MemoFrm)
        MemoFrm->CopyToClipboard();
    else if (slot == ProfileFormSlot && ProfileFrm)
        ProfileFrm->CopyToClipboard();
}

} // namespace torva
