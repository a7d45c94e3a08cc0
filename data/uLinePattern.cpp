/*
 * Splits polylines into dashes or dots on a vector canvas. Start must come first; each segment
 * then begins at the point the previous one ended on and inherits its pen state, so the pattern
 * runs on unbroken around corners. Dashes also inherit Carry, which dots leave alone.
 */
#include "data/uLinePattern.h"

#include <cmath>
#include <cstdlib>

#include "platform/Checked.h"

namespace torva {

void tLinePattern::Start(int32_t X, int32_t Y)
{
    PenDown = false;
    Carry = 0;
    LastX = X;
    LastY = Y;
}

void tLinePattern::DashSegment(tVectorCanvas& canvas, int32_t X, int32_t Y)
{
    const double dX = double(X) - LastX;
    const double dY = double(Y) - LastY;
    double length = std::sqrt(dX * dX + dY * dY);
    // A repeated point leaves the pattern untouched and would otherwise divide by zero.
    if (length == 0) return;
    const double ux = dX / length;
    const double uy = dY / length;
    auto draw = [&](int32_t x, int32_t y) { PenDown ? canvas.LineTo(x, y) : canvas.MoveTo(x, y); };
    // From (0,0) to (7,0) after Start: move to 3, line to 6, move to 7, leaving Carry 1. The next
    // gap then ends after 2 more pixels.
    if (Round(length) + Carry >= DashLength) {
        double ax = 0, ay = 0;
        do {
            const int32_t step = DashLength - Carry;
            ax += step * ux;
            ay += step * uy;
            draw(CheckedAdd(LastX, Round(ax)), CheckedAdd(LastY, Round(ay)));
            length -= step;
            Carry = 0;
            PenDown = !PenDown;
        } while (length >= DashLength);
    }
    if (length > 0) {
        draw(X, Y);
        const int32_t covered = Round(length) + Carry;
        // A remainder of 2.8 rounds to a full 3: the pen must flip here, since Carry returns to 0.
        if (covered == DashLength) PenDown = !PenDown;
        Carry = covered % DashLength;
    }
    LastX = X;
    LastY = Y;
}

void tLinePattern::DotSegment(tVectorCanvas& canvas, int32_t X, int32_t Y)
{
    // 64 bits, because the difference of two int32_t values can overflow 32.
    const int64_t dX = int64_t{X} - LastX;
    const int64_t dY = int64_t{Y} - LastY;
    if (dX == 0 && dY == 0) return;
    // Steps along the longer axis; the other coordinate follows the slope.
    const bool alongY = std::llabs(dY) > std::llabs(dX);
    const int64_t major = alongY ? dY : dX;
    const int64_t minor = alongY ? dX : dY;
    const int64_t from = alongY ? LastY : LastX;
    const int64_t to = alongY ? Y : X;
    const int64_t base = alongY ? LastX : LastY;
    // Dividing by the absolute length keeps the minor axis's sign. From (0,0) to (6,3) off the
    // printer, the slope 0.5 gives pixels (2,1) and (6,3).
    const double slope = minor == 0 ? 0.0 : double(minor) / double(std::llabs(major));
    const int64_t stride = canvas.IsPrinter() ? 1 : 2;
    const int64_t step = major > 0 ? stride : -stride;
    for (int64_t m = from; step > 0 ? m < to : m > to;) {
        m += step;
        const int64_t n = base + Round64(double(std::llabs(m - from)) * slope);
        PenDown = !PenDown;
        if (!PenDown) continue;
        if (alongY)
            canvas.SetPixel(Narrow<int32_t>(n), Narrow<int32_t>(m));
        else
            canvas.SetPixel(Narrow<int32_t>(m), Narrow<int32_t>(n));
    }
    LastX = X;
    LastY = Y;
}

}  // namespace torva
