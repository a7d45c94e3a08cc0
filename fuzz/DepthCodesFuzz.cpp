// libFuzzer target: arbitrary bytes as the depth-code file.
#include "FuzzSupport.h"
#include "core/uDepth.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string path = fuzz::InputFile(data, size, "Depcodes.Dat");
    // The constructor runs inside Read, so an ERunError or EProgramEnd it throws ends this input
    // quietly instead of reaching libFuzzer as a failure.
    fuzz::Read([&] {
        tVectorDepthObj depths(path);
        (void)depths.Count();
    });
    return 0;
}
