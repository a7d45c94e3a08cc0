// Contour lines of the relief grid over one 10-degree tile, by marching squares.
#pragma once

#include "ReliefGrid.h"
#include "vectile/VecTileWriter.h"

#include <span>
#include <vector>

namespace torva::demo {

using Polyline = std::vector<vectile::GeoPoint>;

// The lines of each level (metres; give levels between whole metres, such as 0.5)
// over the tile whose south-west corner is (10 x latTile, 10 x lonTile) degrees,
// sampling every `step` grid points (a divisor of the tile's grid points). Lines are
// joined across grid cells and end on the tile's edge or close on themselves.
std::vector<std::vector<Polyline>> ContourTile(const ReliefGrid& relief, int lonTile, int latTile, int step,
                                               std::span<const double> levels);

}  // namespace torva::demo
