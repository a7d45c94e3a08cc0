/*
 * Gates trace messages on one global flag, tested at each call.
 */
#include "core/uTrace.h"

#include "platform/Messages.h"

namespace torva {

bool DebugMode = false;

void Trace(const char* text)
{
    if (DebugMode)
        ShowMessage(text);
}

} // namespace torva
