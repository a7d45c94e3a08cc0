// The depth-code file named by the settings store.
#include "core/uDepth.h"
#include "core/uDebug.h"
#include "core/uRegistry.h"
#include "platform/Paths.h"

namespace torva {

tVectorDepthObj::tVectorDepthObj()
{
    Trace("tVectorDepthObj.Create");
    if (RegObj) {
        ReadFile(RegObj->DepthFile);
        return;
    }
    // Without a store (tools, tests): the default place beneath the program directory.
    ReadFile(NativePath(tRegObj::MakeAbsolute("\\Atlas\\Depcodes.Dat", "\\Atlas\\Depcodes.Dat")));
}

} // namespace torva
