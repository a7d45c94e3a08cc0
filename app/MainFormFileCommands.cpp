// Print, Save As and Copy act on the front-most child window by its kind. The key
// window's commands are here; the other windows' come with their modules.
#include "app/MainForm.h"
#include "core/FormList.h"
#include "mapview/KeyDock.h"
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
    if (FrontMostSlot() == KeyFormSlot && KeyDockFrm) {
        TPrintDialog* dialog = MainDialogs().PrintDialog();
        if (dialog && dialog->Execute() && KeyDockFrm)
            KeyDockFrm->DrawKey(true);
    }
}

void TMainFrm::SaveAs1Click(QObject*)
{
    if (FrontMostSlot() == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->SaveKeyAs();
}

void TMainFrm::CopyToClipboard1Click(QObject*)
{
    if (FrontMostSlot() == KeyFormSlot && KeyDockFrm)
        KeyDockFrm->CopyKeyToClipboard();
}

} // namespace torva
