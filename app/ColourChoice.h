#pragma once
// The colour commands' use of the main window's colour dialog ColorDialog1.
#include <cstdint>
#include <optional>

namespace torva {

// Which colours the dialog offers: solid colours only, any colour, or what the
// previous run left.
enum class TColourOptions { Solid, None, Kept };

// Runs ColorDialog1 loaded with `Colour`: the chosen colour on OK, nothing on Cancel.
std::optional<uint32_t> AskColour(uint32_t Colour, TColourOptions Options);

// AskColour, storing a chosen colour that differs from `Colour`: true when stored.
bool ChangeColour(uint32_t& Colour, TColourOptions Options);

} // namespace torva
