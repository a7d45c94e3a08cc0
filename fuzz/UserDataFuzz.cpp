// libFuzzer target: arbitrary bytes as a user-data file (system decimal separator)
// and as an island or place-name list ("." decimals), read record by record.
#include "FuzzSupport.h"
#include "data/uUserDataLayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string path = fuzz::InputFile(data, size, "points.txt");
    tUserData user;
    tPointListData list;
    for (tUserData* file : {&user, static_cast<tUserData*>(&list)}) {
        file->FileName = path;
        fuzz::Read([&] {
            tUserDataLayer layer(*file);
            layer.Open();
            std::string label;
            while (layer.ReadRecord())
                layer.GetLabel(label);
            layer.Close();
        });
    }
    return 0;
}
