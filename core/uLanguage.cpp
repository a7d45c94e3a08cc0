/*
 * Finds user-interface texts by number in one map that is built on the first lookup and then stays
 * unchanged. LoadStr hands out references into it, so a lookup copies no text.
 */
#include "core/uLanguage.h"

#include <map>

namespace torva {

namespace {

// Building the map inside the function means it is ready even for a lookup made while other static
// objects are still being initialised.
const std::map<int, std::string>& Table()
{
    // The numbers have gaps: 65188 to 65199 and 65232 to 65236 have no entry. Leading blanks,
    // colons and ampersands belong to the texts and are returned unchanged.
    static const std::map<int, std::string> table = {
        {65184, "Kilometres"},
        {65185, "Save Key As"},
        {65186, "Save Profile As"},
        {65187, "Save Text As"},
        {65200, "   Without area"},
        {65201, "  information the"},
        {65202, "  maximum depth is"},
        {65203, "  not known, so a"},
        {65204, " palette cannot be"},
        {65205, "       shown"},
        {65206, "Exact Geographic Area Dialog"},
        {65207, "C&lear"},
        {65208, "Northern most latitude"},
        {65209, "Southern most latitude"},
        {65210, "Western most longitude"},
        {65211, "Eastern most longitude"},
        {65212, "Hemi"},
        {65213, "Distance"},
        {65214, "Nautical Miles"},
        {65215, "Statute Miles"},
        {65216, "&Auto Res."},
        {65217, "&Full Res."},
        {65218, "Invalid area selected : Unable to plot a chart"},
        {65219, "The data are being exported"},
        {65220, "Longitude"},
        {65221, "Latitude"},
        {65222, "Depth"},
        {65223, "Height"},
        {65224, "Save Map As"},
        {65225, "The zoom scale has been exceeded : Minimum size is 0.01 degrees"},
        {65226, "Northern latitude <= Southern latitude"},
        {65227, "Degrees"},
        {65228, "Minutes"},
        {65229, "Seconds"},
        {65230, "Decimal"},
        {65231, "No Area Information"},
        {65237, "&Ok"},
        {65238, "&Cancel"},
        {65239, "Colour Dialog failed to load"},
        {65240, "N"},
        {65241, "S"},
        {65242, "W"},
        {65243, "E"},
        {65244, "Sheet"},
        {65245, " : Select a Chart by Double Clicking the left mouse button in the area"},
        {65246, " : Select an area by clicking the left mouse button, moving the cursor, and clicking again"},
        {65247, " : Select an area by clicking the left mouse button at its centre"},
    };
    return table;
}

} // namespace

const std::string& LoadStr(int id)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    const auto& table = Table();
    auto it = table.find(id);
    // LoadStr(65237) gives "&Ok"; 65190 lies within the numbered range but gives the empty string.
    return it == table.end() ? empty : it->second;
}

} // namespace torva
