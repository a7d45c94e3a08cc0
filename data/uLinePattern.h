#pragma once
// The dash and dot patterns of vector lines: a small state machine carried along a
// whole polyline (pen up or down, pixels of the current dash or gap already covered,
// last point), fed one segment at a time.
#include <cstdint>

namespace torva {

// What the patterns draw on.
class tPatternCanvas {
public:
    virtual ~tPatternCanvas() = default;
    virtual void MoveTo(int32_t X, int32_t Y) = 0;
    virtual void LineTo(int32_t X, int32_t Y) = 0;
    // Sets one pixel in the pen colour.
    virtual void SetPixel(int32_t X, int32_t Y) = 0;
    // Dots are one pixel apart on the printer, two elsewhere.
    virtual bool IsPrinter() const = 0;
};

class tLinePattern {
public:
    static constexpr int32_t DashLength = 3;  // pixels of one dash and of one gap

    // A new line at (X, Y): pen up (the line starts with a gap), carry 0.
    void Start(int32_t X, int32_t Y);
    // 3-pixel dashes and gaps from the last point to (X, Y).
    void DashSegment(tPatternCanvas& canvas, int32_t X, int32_t Y);
    // Single pixels, every other step, from the last point to (X, Y).
    void DotSegment(tPatternCanvas& canvas, int32_t X, int32_t Y);

    bool PenDown = false;
    int32_t Carry = 0;  // pixels of the current dash or gap already covered, 0..2
    int32_t LastX = 0;
    int32_t LastY = 0;
};

}  // namespace torva
