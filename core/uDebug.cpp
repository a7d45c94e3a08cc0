/*
 * Holds the trace switch, which Trace tests afresh at every call.
 */
#include "core/uDebug.h"

#include "platform/Messages.h"

namespace torva {

bool DebugMode = false;

void Trace(const std::string& text)
{
    if (DebugMode) ShowMessage(text);
}

} // namespace torva
