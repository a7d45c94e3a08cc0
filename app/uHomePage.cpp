/*
 * Keeps the home-page addresses in the order of the defaults table, so a position in the submenu
 * is also the index into the list.
 */
#include "app/uHomePage.h"

#include "core/uDebug.h"
#include "platform/Settings.h"

namespace torva {

tHomePage* HomePage = nullptr;

const tHomePageEntry HomePageDefaults[8] = {
    {"TORVA", "www.gebco.net"},
    {"OKAL", "www.bodc.ac.uk/projects/data_management/international/gebco/"},
    {"IHO", "iho.int/en/"},
    {"IOC", "www.ioc.unesco.org"},
    {"SCAR", "www.scar.org"},
    {"WVS", "www.ngdc.noaa.gov/mgg/shorelines/"},
    {"GMT", "www.generic-mapping-tools.org"},
    {"Adobe", "get.adobe.com/reader/"},
};

tHomePage::tHomePage(uint8_t MenuIndex, uint8_t SubMenuIndex)
    : menuIndex_(MenuIndex), subMenuIndex_(SubMenuIndex)
{
    Trace("tHomePage.Create");
    const SettingsKey key;
    // Each entry appends exactly one address, stored or default, so an absent setting does not
    // shift the ones after it.
    for (const tHomePageEntry& entry : HomePageDefaults)
        setHomePage(key->Read("HomePage", entry.Name).value_or(entry.Address));
}

tHomePage::~tHomePage() { Trace("tHomePage.Destroy"); }

std::string tHomePage::getHomePage(int Index) const
{
    // Negative positions are refused before the cast, which would turn them into huge indexes.
    // With eight addresses, 7 is the last valid position and 8 gives an empty string.
    if (Index < 0 || Index >= Count())
        return {};
    return addresses_[static_cast<size_t>(Index)];
}

void tHomePage::setHomePage(const std::string& Address) { addresses_.push_back(Address); }

void tHomePage::GetHomePages(const std::string&) {}

} // namespace torva
