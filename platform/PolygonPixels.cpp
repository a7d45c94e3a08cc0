#include "platform/PolygonPixels.h"

#include <cstdint>

namespace torva {
namespace {

// The sign of A * B - C * D for differences of 32-bit coordinates: each magnitude is
// below 2^32, so each product's magnitude fits 64 unsigned bits exactly.
int SignOfDifference(int64_t A, int64_t B, int64_t C, int64_t D)
{
    const auto magnitude = [](int64_t v) { return static_cast<uint64_t>(v < 0 ? -v : v); };
    const int signP = (A == 0 || B == 0) ? 0 : ((A < 0) != (B < 0) ? -1 : 1);
    const int signQ = (C == 0 || D == 0) ? 0 : ((C < 0) != (D < 0) ? -1 : 1);
    if (signP != signQ)
        return signP > signQ ? 1 : -1;
    if (signP == 0)
        return 0;
    const uint64_t p = magnitude(A) * magnitude(B);
    const uint64_t q = magnitude(C) * magnitude(D);
    if (p == q)
        return 0;
    return (p > q) == (signP > 0) ? 1 : -1;
}

} // namespace

bool PolygonHoldsPixel(const std::vector<QPoint>& Points, QPoint Pixel, Qt::FillRule Rule)
{
    if (Points.size() < 3)
        return false;
    const int64_t x = Pixel.x();
    const int64_t y = Pixel.y();
    int crossings = 0; // crossings at or left of the pixel
    int winding = 0;
    QPoint from = Points.back();
    for (const QPoint& to : Points) {
        QPoint top = from;
        QPoint bottom = to;
        int direction = 1;
        if (bottom.y() < top.y()) {
            std::swap(top, bottom);
            direction = -1;
        }
        from = to;
        if (y < top.y() || y >= bottom.y())
            continue;
        // The crossing lies at or left of x: top.x + (y - top.y) * dx / dy <= x.
        const int64_t dx = int64_t(bottom.x()) - top.x();
        const int64_t dy = int64_t(bottom.y()) - top.y();
        if (SignOfDifference(y - top.y(), dx, x - top.x(), dy) <= 0) {
            ++crossings;
            winding += direction;
        }
    }
    return Rule == Qt::OddEvenFill ? (crossings % 2) != 0 : winding != 0;
}

} // namespace torva
