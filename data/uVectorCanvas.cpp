/*
 * Forwards each plotting call to a GDI-model canvas, with SetPen also keeping the colour because
 * SetPixel has to hand it to the canvas explicitly.
 */
#include "data/uVectorCanvas.h"

#include "core/Symbols.h"
#include "platform/Canvas.h"

namespace torva {

void tTargetVectorCanvas::SetPen(uint32_t Colour)
{
    // Before the first SetPen this is 0, so SetPixel would draw in black.
    colour_ = Colour;
    canvas_.SetPenColor(Colour);
    canvas_.SetPenStyle(TPenStyle::psSolid);
    canvas_.SetPenWidth(1);
}

void tTargetVectorCanvas::MoveTo(int32_t X, int32_t Y)
{
    canvas_.MoveTo(X, Y);
}

void tTargetVectorCanvas::LineTo(int32_t X, int32_t Y)
{
    canvas_.LineTo(X, Y);
}

void tTargetVectorCanvas::SetPixel(int32_t X, int32_t Y)
{
    canvas_.SetPixel(X, Y, colour_);
}

void tTargetVectorCanvas::Symbol(int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour)
{
    DrawSymbol(canvas_, X, Y, Symbol, Colour, false, 0, 0);  // screen size: no resolutions used
}

}  // namespace torva
