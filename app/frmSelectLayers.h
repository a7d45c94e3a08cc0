#pragma once
// What the chart-definition dialog reaches beyond the chart: the chart-sheet set and
// the layer objects of undersea features, islands and place names. These belong to
// layers that are built later; each is a hook here, empty until that layer installs
// it, and the dialog works without them (no sheet names, no layer objects).
#include <functional>
#include <string>
#include <vector>

namespace torva {

class tLineObj;

struct TSelectSheet {
    std::string Name; // without a trailing "*"
    double North = 0;
    double South = 0;
    double West = 0;
    double East = 0;
};

struct TSelectLayerHooks {
    // Sheets 1..(count - continuation count) of the active sheet set, in order.
    std::function<std::vector<TSelectSheet>()> Sheets;
    // Makes sheet `Index` (1-based, 0 none) the set's current sheet and the only one
    // the sheet menu marks.
    std::function<void(int Index)> SetCurrentSheet;
    // Creates (true) or frees (false) the undersea-feature object.
    std::function<void(bool Shown)> SwitchFeatures;
    // Creates the island / place-name list with the layer's symbol and colour, or
    // frees it.
    std::function<void(bool Shown, const tLineObj& Layer)> SwitchIslands;
    std::function<void(bool Shown, const tLineObj& Layer)> SwitchPlaceNames;
};

// The installed hooks; the layers set their members at start-up, tests install fakes.
TSelectLayerHooks& SelectLayerHooks();

// The sheets of the active set (none while no set is installed).
std::vector<TSelectSheet> SelectSheets();

} // namespace torva
