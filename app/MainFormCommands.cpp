// Menu and toolbar commands whose work comes with their command families; they are
// connected to their items by name and do nothing yet (docs/handlers.md lists them).
#include "app/MainForm.h"

namespace torva {

#define TORVA_LATER_HANDLER(name) \
    void TMainFrm::name(QObject*) {}
TORVA_MAINFRM_OTHER_HANDLERS(TORVA_LATER_HANDLER)
#undef TORVA_LATER_HANDLER

} // namespace torva
