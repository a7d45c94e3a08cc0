// The sheets of the demo's main chart series, for the files that describe them.
#pragma once

#include <string>
#include <vector>

namespace torva::demo {

struct SheetSummary {
    std::string name;                   // "5.02"
    double west, south, east, north;    // east beyond 180 for a sheet across the meridian
};

// The main sheets of Atlas/TORVA.Dat in file order, their continuations left out.
std::vector<SheetSummary> MainSeriesSheets();

}  // namespace torva::demo
