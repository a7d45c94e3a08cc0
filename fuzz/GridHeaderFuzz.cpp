// libFuzzer target: arbitrary bytes as a grid file: its header read and checked as
// the atlas opens a grid, and the extremes it reports asked for.
#include "FuzzSupport.h"
#include "data/pasNetCDF.h"
#include "data/uNetCDFObj.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string path = fuzz::InputFile(data, size, "grid.nc");
    try {
        fuzz::Read([&] {
            tNetCDFObj grid(path);
            (void)grid.GetMaxDepth(false);
            (void)grid.GetMaxHeight(false);
        });
    } catch (const EnetCDFError&) {
        // the library's refusal, with its message
    }
    return 0;
}
