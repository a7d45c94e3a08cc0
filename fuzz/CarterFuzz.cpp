// libFuzzer target: arbitrary bytes as Carter's area index and correction table (the
// input split in two), loaded and looked up over the whole globe.
#include "FuzzSupport.h"
#include "core/uRegistry.h"
#include "data/uCarter.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace torva;
    fuzz::QuietMessages();
    static InMemoryMenuItems items;
    InstallMenuItems(&items);
    SetSettingsFile(QDir(fuzz::RunDir().path()).filePath("settings.ini").toStdString());
    RegObj = new tRegObj;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    // The index is 12256 bytes long; whatever the input holds past it is the table.
    const size_t split = std::min<size_t>(size, 2 * CarterIdxCount);
    RegObj->CarterIndexFile = fuzz::InputFile(data, split, "Carter.Idx");
    RegObj->CarterDataFile = fuzz::InputFile(data + split, size - split, "Carter.Cor");
    fuzz::Read([&] {
        tCarterObj carter;
        carter.LoadTables();
        for (int lat = -90; lat <= 90; lat += 7)
            for (int lon = -180; lon <= 180; lon += 11) {
                const int32_t area = carter.GetArea(lat, lat < 0 ? -1 : 1, lon, lon < 0 ? -1 : 1);
                if (area > 0)
                    (void)carter.CorrectDepth(4321, area);
            }
    });
    return 0;
}
