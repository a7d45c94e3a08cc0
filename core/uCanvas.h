#pragma once
// The drawing target: the canvas every layer draws on, with the size of its drawing
// area, its resolution and the area's origin on the canvas. On screen it describes a
// window's image; while printing its owner points it at the printer's canvas.
#include <cstdint>

#include "platform/Canvas.h"

namespace torva {

class tCanvasClass {
public:
    // The canvas drawn on (not owned).
    void SetCanvas(TCanvas* Value) { Canvas = Value; }
    TCanvas* GetCanvas() const { return Canvas; }

    // Sizes, resolutions and offsets are 16-bit: a value that does not fit raises
    // the range error.
    void SetWidth(int Value);
    uint16_t GetWidth() const { return Width; }
    void SetHeight(int Value);
    uint16_t GetHeight() const { return Height; }
    void SetPixelsPerInchX(int Value);
    uint16_t GetPixelsPerInchX() const { return PixelsPerInchX; }
    void SetPixelsPerInchY(int Value);
    uint16_t GetPixelsPerInchY() const { return PixelsPerInchY; }
    // Origin of the drawing area on the canvas, added to every X and Y drawn.
    void SetXOffset(int Value);
    uint16_t GetXOffset() const { return XOffset; }
    void SetYOffset(int Value);
    uint16_t GetYOffset() const { return YOffset; }

private:
    TCanvas* Canvas = nullptr;
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint16_t PixelsPerInchX = 0;
    uint16_t PixelsPerInchY = 0;
    uint16_t XOffset = 0;
    uint16_t YOffset = 0;
};

} // namespace torva
