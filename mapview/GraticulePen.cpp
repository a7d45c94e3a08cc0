/*
 * Sets the canvas up for graticule lines and labels on construction and puts the brush style back
 * on destruction; the pen and font settings stay on the canvas as set here.
 */
#include "mapview/GraticulePen.h"

#include <QFont>

#include "core/TextResolution.h"
#include "core/uChart.h"

namespace torva {

namespace {

// Stored pen styles 0..5 follow TPenStyle's order; anything else draws solid.
TPenStyle PenStyleOfLayer(uint8_t style)
{
    return style <= 5 ? static_cast<TPenStyle>(style) : TPenStyle::psSolid;
}

} // namespace

TColor GraticulePen::ColourOf(const tChartObj& Chart)
{
    // Lines in the background's own colour would vanish, so black replaces it unless grid data is
    // displayed.
    if (Chart.Graticule.Colour == Chart.Background && !Chart.GridDataDisplay)
        return 0x000000;
    return Chart.Graticule.Colour;
}

GraticulePen::GraticulePen(TCanvas& Canvas, const tCanvasClass& Target, const tChartObj& Chart)
    : canvas_(Canvas), brush_(Canvas.BrushStyle()), colour_(ColourOf(Chart))
{
    // brush_ already holds the earlier style, read in the initialiser list before this change.
    canvas_.SetBrushStyle(TBrushStyle::bsClear);
    canvas_.SetPenWidth(1);
    canvas_.SetPenStyle(PenStyleOfLayer(Chart.Graticule.Style));
    canvas_.SetPenMode(TPenMode::pmCopy);
    canvas_.SetPenColor(colour_);
    QFont font("Times New Roman");
    font.setPixelSize(FontPixels(Chart.GraticuleFontSize, Target));
    canvas_.SetFont(font);
    canvas_.SetFontColor(colour_);
}

GraticulePen::~GraticulePen()
{
    canvas_.SetBrushStyle(brush_);
}

} // namespace torva
