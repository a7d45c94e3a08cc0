#pragma once
// What the vector plotting draws on: the map window's drawing target, or in tests a
// recorder. Coordinates are canvas pixels (drawing-target offsets included).
#include <cstdint>

namespace torva {

class TCanvas;

class tVectorCanvas {
public:
    virtual ~tVectorCanvas() = default;
    // A solid pen of one pixel in Colour (00BBGGRR).
    virtual void SetPen(uint32_t Colour) = 0;
    virtual void MoveTo(int32_t X, int32_t Y) = 0;
    // A line from the current point up to (X, Y).
    virtual void LineTo(int32_t X, int32_t Y) = 0;
    // One pixel in the pen colour.
    virtual void SetPixel(int32_t X, int32_t Y) = 0;
    // Point symbol 1..40 centred at (X, Y), at its screen size.
    virtual void Symbol(int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour) = 0;
    // Drawing on the printer's canvas (dots one pixel apart there).
    virtual bool IsPrinter() const = 0;
};

// Draws on a GDI-model canvas.
class tTargetVectorCanvas : public tVectorCanvas {
public:
    tTargetVectorCanvas(TCanvas& canvas, bool printer) : canvas_(canvas), printer_(printer) {}
    void SetPen(uint32_t Colour) override;
    void MoveTo(int32_t X, int32_t Y) override;
    void LineTo(int32_t X, int32_t Y) override;
    void SetPixel(int32_t X, int32_t Y) override;
    void Symbol(int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour) override;
    bool IsPrinter() const override { return printer_; }

private:
    TCanvas& canvas_;
    bool printer_;
    uint32_t colour_ = 0;
};

}  // namespace torva
