#pragma once
// The pixel test of a polygon region without building the region: a pixel (X, Y)
// belongs to the region of a closed polygon of integer points exactly when the
// region built from it (QRegion(polygon, Rule)) would hold it. A scan line Y meets
// the edges whose upper end lies at or above it and whose lower end lies below it
// (horizontal edges meet none); each edge puts its crossing on the first pixel at or
// right of the exact crossing, and the pixels from a crossing up to the next one
// belong to the region where the rule counts inside. The test takes time in
// proportion to the number of points, whatever the size of the polygon.
#include <QPoint>
#include <Qt>
#include <vector>

namespace torva {

// Fewer than three points hold nothing.
bool PolygonHoldsPixel(const std::vector<QPoint>& Points, QPoint Pixel, Qt::FillRule Rule);

} // namespace torva
