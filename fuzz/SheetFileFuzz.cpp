// libFuzzer target: arbitrary bytes as a chart-sheet file, read and every sheet's
// bounds taken.
#include <sstream>

#include "FuzzSupport.h"
#include "data/uSheet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    // Built from pointer and size, the string keeps zero bytes instead of ending at the first one.
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    fuzz::Read([&] {
        tSheetChart sheets(text, "TORVA.Dat");
        // The sum makes use of all four bounds and the name of sheets 1 to Count; a Count of 0
        // skips the loop.
        double sum = 0;
        for (int i = 1; i <= sheets.Count; ++i)
            sum += sheets.MinLon(i) + sheets.MaxLon(i) + sheets.MinLat(i) + sheets.MaxLat(i) +
                   double(sheets.Area(i).GetName().size());
        (void)sheets.MainSheetCount();
        (void)sum;
    });
    return 0;
}
