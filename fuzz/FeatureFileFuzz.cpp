// libFuzzer target: arbitrary bytes as the undersea-feature gazetteer.
#include "FuzzSupport.h"
#include "data/uFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string path = fuzz::InputFile(data, size, "Features.Dat");
    fuzz::Read([&] {
        tFeatureObj features(path);
        // Adding up the name lengths reads the entries from 1 to Count, so a Count that disagrees
        // with what was stored can show up as a bad access.
        size_t names = 0;
        for (int i = 1; i <= features.Count; ++i)
            names += features.Features[size_t(i)].Name.size();
        (void)names;
    });
    return 0;
}
