#pragma once
// The dash and dot patterns of vector lines: a small state machine carried along a
// whole polyline (pen up or down, pixels of the current dash or gap already covered,
// last point), fed one segment at a time.
#include <cstdint>

#include "data/uVectorCanvas.h"

namespace torva {

class tLinePattern {
public:
    static constexpr int32_t DashLength = 3;  // pixels of one dash and of one gap

    // A new line at (X, Y): pen up (the line starts with a gap), carry 0.
    void Start(int32_t X, int32_t Y);
    // 3-pixel dashes and gaps from the last point to (X, Y).
    void DashSegment(tVectorCanvas& canvas, int32_t X, int32_t Y);
    // Single pixels, every other step, from the last point to (X, Y); the steps are
    // one pixel on the printer, two elsewhere.
    void DotSegment(tVectorCanvas& canvas, int32_t X, int32_t Y);

    bool PenDown = false;
    int32_t Carry = 0;  // pixels of the current dash or gap already covered, 0..2
    int32_t LastX = 0;
    int32_t LastY = 0;
};

}  // namespace torva
