#pragma once
// Damaged vector tiles met while drawing: each is left out, and one message per
// drawing names how many there were and the first ("<n> damaged tiles left out,
// first <name>: <reason>"). Outside a drawing a damaged tile is reported at once
// ("Vector Data file damaged : <name> (<reason>)").
#include <string>

namespace torva {

// Notes one damaged tile (or reports it at once outside a drawing).
void NoteDamagedTile(const std::string& Name, const std::string& Reason);

// One drawing: tiles noted while the outermost scope lives are reported as it ends.
class DamagedTileReport {
public:
    DamagedTileReport();
    ~DamagedTileReport();
    DamagedTileReport(const DamagedTileReport&) = delete;
    DamagedTileReport& operator=(const DamagedTileReport&) = delete;
};

} // namespace torva
