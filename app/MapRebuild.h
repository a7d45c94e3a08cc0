#pragma once
// The redraw most commands end in: with a map window open, mark a full rebuild and
// redraw (which, with automatic redraw off, only marks the redraw pending).
namespace torva {

// Does nothing without a map window.
void RebuildMap();

} // namespace torva
