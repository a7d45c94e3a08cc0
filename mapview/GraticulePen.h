#pragma once
// Pen, font and text background of a graticule drawing, set up for one drawing
// and taken back when it ends, also after a failure.
#include "core/uCanvas.h"
#include "platform/Canvas.h"

namespace torva {

class tChartObj;

// Pen width 1, the Graticule layer's style and colour (black when that is the
// background colour on a map without grid), pen mode copy; label font "Times New
// Roman" of GraticuleFontSize points at the resolution of the target's text (the
// printer's on a page); transparent text background.
class GraticulePen {
public:
    GraticulePen(TCanvas& Canvas, const tCanvasClass& Target, const tChartObj& Chart);
    ~GraticulePen();
    GraticulePen(const GraticulePen&) = delete;
    GraticulePen& operator=(const GraticulePen&) = delete;

    TColor Colour() const { return colour_; }

    // The colour the graticule is drawn in.
    static TColor ColourOf(const tChartObj& Chart);

private:
    TCanvas& canvas_;
    TBrushStyle brush_;
    TColor colour_;
};

} // namespace torva
