// libFuzzer target: arbitrary bytes as the settings file, read by the store and by
// the typed readers, and written back.
#include "FuzzSupport.h"
#include "core/uRegistry.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    static torva::InMemoryMenuItems items;
    torva::InstallMenuItems(&items);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string path = fuzz::InputFile(data, size, "settings.ini");
    fuzz::Read([&] {
        auto previous = InstallSettings(std::make_unique<IniSettingsBackend>(path));
        {
            tRegObj reg; // the paths and the user-data slots
            for (const std::string& section : Settings().Sections())
                for (const auto& [name, value] : Settings().Values(section)) {
                    (void)reg.ReadBool(section, name, true);
                    (void)reg.ReadInteger(section, name, 7, -1000, 1000);
                    (void)reg.ReadColour(section, name, 0x00FFFFFF);
                    (void)value;
                }
            reg.WriteString("Map", "Fuzz", "written back", "");
        }
        InstallSettings(std::move(previous));
    });
    return 0;
}
