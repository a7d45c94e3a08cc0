#pragma once
// The web addresses behind the eight items of Help > WWW Homepages, read once from
// the settings section "HomePage" (each value an address without "http://"; an
// absent value keeps its built-in default).
#include <cstdint>
#include <string>
#include <vector>

namespace torva {

class tHomePage {
public:
    // Stores the menu positions of the home-page submenu (top-level menu
    // `MenuIndex`, its item `SubMenuIndex`) and reads the eight addresses.
    tHomePage(uint8_t MenuIndex, uint8_t SubMenuIndex);
    ~tHomePage();
    tHomePage(const tHomePage&) = delete;
    tHomePage& operator=(const tHomePage&) = delete;

    // The address at position Index; empty for a position outside the list.
    std::string getHomePage(int Index) const;
    // Appends an address to the list.
    void setHomePage(const std::string& Address);
    // Takes a string and does nothing.
    void GetHomePages(const std::string& Value);

    uint8_t MenuIndex() const { return menuIndex_; }
    uint8_t SubMenuIndex() const { return subMenuIndex_; }
    int Count() const { return static_cast<int>(addresses_.size()); }

private:
    uint8_t menuIndex_;
    uint8_t subMenuIndex_;
    std::vector<std::string> addresses_;
};

// Value names and default addresses of the list, in submenu order.
struct tHomePageEntry {
    const char* Name;
    const char* Address;
};
extern const tHomePageEntry HomePageDefaults[8];

// The one list, created and freed by the main window.
extern tHomePage* HomePage;

} // namespace torva
