// libFuzzer target: arbitrary bytes as a grid file: its header read and checked as
// the atlas opens a grid and the extremes it reports asked for, then a thinned view
// of its values loaded, a row read as the export reads it and one value read out:
// the conversion of every stored type and no-data mark to metres.
#include <algorithm>

#include "FuzzSupport.h"
#include "core/uArea.h"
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
            // About 64 columns of the whole world, whatever the spacing.
            grid.Step = std::max<int32_t>(1, grid.GetGridCols() / 64);
            const tAreaDefObj world(-180, -90, 180, 90);
            grid.SizeCache(world);
            grid.LoadGrid();
            (void)grid.GetMaxDepth(true);
            (void)grid.ValueAt(10, -20);
            grid.ReadRow(grid.FirstRow);
        });
    } catch (const EnetCDFError&) {
        // the reader's refusal, with its message
    }
    return 0;
}
