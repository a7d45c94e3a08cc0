// Plotting a point file: a symbol and, when the line asks for it, a label per point.
#include "core/Symbols.h"
#include "core/TextResolution.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "data/uUserDataLayer.h"

namespace torva {
namespace {

constexpr TColor LabelColour = 0x00000000; // black, a new canvas's font colour

void DrawLabel(TCanvas& Canvas, int32_t X, int32_t Y, uint8_t Placement, const std::string& Label)
{
    if (Placement < 1 || Placement > 9)
        return;
    Canvas.SetBrushStyle(TBrushStyle::bsClear);
    const int32_t H = Canvas.TextHeight("A");
    const int32_t W = Canvas.TextWidth(Label);
    const int32_t WX = Canvas.TextWidth(Label + "X");
    const int32_t w = Canvas.TextWidth("X");
    const int column = (Placement - 1) % 3; // left of, centred on, right of the point
    const int row = (Placement - 1) / 3;    // above, level with, below the point
    const int32_t left = column == 0 ? X - WX : column == 1 ? X - W / 2 : X + w;
    const int32_t top = row == 0 ? Y - H : row == 1 ? Y - H / 2 : Y + H / 2;
    Canvas.TextOut(left, top, Label);
}

} // namespace

bool tUserDataLayer::ReadPointInArea(double& Lon)
{
    const tAreaDefObj& area = *CurrentChart->Area;
    while (ReadRecord()) {
        Lon = PlotLongitude(area, data_.Lon);
        if (area.Contains(data_.Lat, Lon))
            return true;
    }
    return false;
}

bool tUserDataLayer::ReadPixelInArea(QPoint& Pixel)
{
    double lon = 0;
    if (!ReadPointInArea(lon))
        return false;
    int32_t x = 0;
    int32_t y = 0;
    CurrentProjection->LatLonToScreen(lon, data_.Lat, x, y);
    Pixel = {x, y};
    return true;
}

void tUserDataLayer::Plot()
{
    IMapWindow* map = MapWindow();
    if (map == nullptr || CurrentChart == nullptr || !CurrentChart->Area || CurrentProjection == nullptr)
        return;
    tCanvasClass& target = map->DrawTarget();
    TCanvas* canvas = target.GetCanvas();
    if (canvas == nullptr)
        return;
    const bool printing = map->Printing();
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetPenColor(data_.Colour);
    // The labels have their own font, the one a new canvas starts with, in black,
    // whatever an earlier layer (feature names, graticule labels) left on the canvas.
    canvas->SetFont(FontOnTarget(TCanvas::DefaultFont(), target));
    canvas->SetFontColor(LabelColour);

    const tUserDataPass pass(*this);
    QPoint pixel;
    while (ReadPixelInArea(pixel)) {
        const int32_t x = pixel.x() + target.GetXOffset();
        const int32_t y = pixel.y() + target.GetYOffset();
        DrawSymbol(*canvas, x, y, data_.Symbol, data_.Colour, printing);
        DrawLabel(*canvas, x, y, data_.LabelPosition, data_.Label);
    }
}

} // namespace torva
