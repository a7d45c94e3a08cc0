#pragma once
// The line-style and symbol pickers, each created for one run.
#include <cstdint>
#include <optional>

class QWidget;

namespace torva {

// The line-style picker (TfrmLineStyle) owned by `Owner`, preset to `Style`: the
// chosen style on OK, nothing on Cancel.
std::optional<uint8_t> AskLineStyle(QWidget* Owner, uint8_t Style);
// The symbol picker (TfrmSymbolStyle) owned by `Owner`, preset to `Symbol`.
std::optional<uint8_t> AskSymbol(QWidget* Owner, uint8_t Symbol);

} // namespace torva
