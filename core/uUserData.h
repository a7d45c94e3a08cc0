#pragma once
// The object behind a point layer kept in a text file (island list, place-name
// list, the user's own files): its fields and the ten user-data slots. The settings
// store creates the slots; reading, plotting and querying a file belong to the data
// layer, which works on these records (see docs/seams.md).
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <sstream>
#include <memory>
#include <string>

namespace torva {

class tUserData {
public:
    tUserData();
    virtual ~tUserData();
    tUserData(const tUserData&) = delete;
    tUserData& operator=(const tUserData&) = delete;

    std::string FileName;         // path of the file; empty: the slot holds no file
    // The stored path of a slot whose file was missing at start-up (an unplugged
    // drive): the slot stays hidden and empty, the path stays in the settings.
    std::string MissingFileName;
    uint32_t Colour = 0;          // symbol and pen colour (00BBGGRR)
    uint8_t Symbol = 0;           // symbol number 1..40
    uint8_t IsOpen = 0;           // the file is open
    std::istringstream TextFile;  // the open file's bytes
    uint8_t ErrorShown = 0;       // the bad-line message was shown for this object
    double Lat = 0;               // position of the current record, degrees
    double Lon = 0;
    uint8_t LabelPosition = 0;    // label placement 0..9 of the current record
    std::string Label;            // label of the current record
    // The query answer panel, owned by the map window; none until used. It clears
    // itself when the window frees it, and the record frees it with itself.
    QPointer<QWidget> LabelPanel;
};

inline constexpr int UserDataSlotCount = 10;

// The ten user-data slots, indexed 1..10 (element 0 is unused and stays empty).
// Filled by tRegObj's constructor and kept for the life of the program.
extern std::array<std::unique_ptr<tUserData>, UserDataSlotCount + 1> UserDataFiles;

} // namespace torva
