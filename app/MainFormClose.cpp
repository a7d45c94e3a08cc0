// File > Close and File > Exit: closing the front-most child window, or the main
// window, whose close runs the ordered shut-down and writes the settings.
#include <QCoreApplication>
#include <QObject>

#include "app/MainForm.h"
#include "core/FormList.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"

namespace torva {
namespace {

bool InFront(uint8_t Slot)
{
    return FormListObj != nullptr && FormListObj->GetFormState(Slot) == 1;
}

} // namespace

void TMainFrm::Close1Click(QObject* Sender)
{
    // Tested in the order text, key, map, profile.
    if (InFront(TextFormSlot) && MemoFrm != nullptr) {
        MemoFrm->close();
    } else if (InFront(KeyFormSlot) && KeyDockFrm != nullptr) {
        KeyDockFrm->close();
    } else if (InFront(MapFormSlot) && MapFrm != nullptr) {
        MapFrm->close();
    } else if (InFront(ProfileFormSlot) && ProfileFrm != nullptr) {
        ProfileFrm->close();
    } else {
        QCoreApplication::processEvents();
        Exit1Click(Sender);
    }
}

void TMainFrm::Exit1Click(QObject*)
{
    close();
}

} // namespace torva
