// Handlers of items that are hidden or bound to nothing: they do nothing.
#include "app/MainForm.h"

namespace torva {

#define TORVA_UNUSED_HANDLER(name) \
    void TMainFrm::name(QObject*) {}
TORVA_MAINFRM_UNUSED_HANDLERS(TORVA_UNUSED_HANDLER)
#undef TORVA_UNUSED_HANDLER

} // namespace torva
