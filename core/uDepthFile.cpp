// The depth-code file named by the settings store.
#include "core/uDepth.h"
#include "platform/Paths.h"

namespace torva {

tVectorDepthObj::tVectorDepthObj()
{
    std::string dir = ProgramDirectory();
    if (!dir.empty() && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    ReadFile(dir + NativePath("\\Atlas\\Depcodes.Dat"));
}

} // namespace torva
