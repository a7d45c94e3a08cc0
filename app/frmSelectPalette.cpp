// The palette previews of the chart-definition dialog: the colour ramp over the
// whole grid's depth range and over the current area's, each with a depth scale,
// or a notice when the chart has no area yet.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <cstdio>

#include "app/DialogControls.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "core/uDepth.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Image.h"

namespace torva {

namespace {

QFont PaletteFont()
{
    QFont font("Courier New", 8);
    // If Courier New is not installed, the hint makes Qt pick a typewriter face, so the padded
    // numbers from Label5 still line up.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// Resizes an image; a changed picture starts in the form's colour.
void SizeImage(TImage* image, int width, int height)
{
    // A picture that already has this size keeps its pixels, so a caller that needs an empty
    // surface must clear it itself.
    if (image->Picture().width() == width && image->Picture().height() == height)
        return;
    image->resize(width, height);
    image->SetPictureSize(width, height);
    image->Picture().fill(ToQColor(ButtonFaceColour()));
}

// The ramp colour of a depth as a brush: pure white would read as no colour.
TColor RampColour(bool Rainbow, uint8_t HueOrBands, uint16_t Depth, uint16_t Max)
{
    uint8_t r = 0, g = 0, b = 0;
    const tChartObj& chart = *CurrentChart;
    if (Rainbow)
        tVectorDepthObj::RainbowColour(Depth, Max, chart.Reverse != 0, HueOrBands, r, g, b, chart.Gradation());
    else
        tVectorDepthObj::HueColour(Depth, Max, chart.Reverse != 0, HueOrBands, r, g, b, chart.Gradation());
    const TColor colour = RGBColour(r, g, b);
    return colour == 0x00FFFFFF ? 0x00FFFFFE : colour;
}

// Pads to five characters, which the largest 16-bit depth, 65535, just fills.
std::string Label5(int depth)
{
    char text[16];
    std::snprintf(text, sizeof text, "%5d", depth);
    return text;
}

// The largest depth of the open grid, 0 without one.
uint16_t OpenGridMaxDepth(bool InView)
{
    return GridMaxDepth ? GridMaxDepth(InView) : 0;
}

} // namespace

// The radio group chooses between rainbow and hue, but the hue comes from CurrentChart, so the
// chart must already hold the new scheme when this runs.
void TSelectFrm::DrawPalettes()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int scheme = rgColour->ItemIndex();
    if (scheme == 3 || scheme == 4) {
        DrawGlobalRainbowPalette();
        DrawLocalRainbowPalette();
    } else {
        DrawGlobalPalette(uint8_t(CurrentChart->ColourScheme + 1));
        DrawLocalPalette(uint8_t(CurrentChart->ColourScheme + 1));
    }
    // Qt stacks override cursors; without this matching call the wait cursor would stay.
    QApplication::restoreOverrideCursor();
}

void TSelectFrm::DrawGlobalPalette(uint8_t Hue)
{
    DrawPalette(true, false, Hue);
}

void TSelectFrm::DrawGlobalRainbowPalette()
{
    // Item 4 passes 1 and item 3 passes 2, in the parameter that otherwise carries the hue.
    DrawPalette(true, true, rgColour->ItemIndex() == 4 ? 1 : 2);
}

void TSelectFrm::DrawLocalPalette(uint8_t Hue)
{
    DrawPalette(false, false, Hue);
}

void TSelectFrm::DrawLocalRainbowPalette()
{
    DrawPalette(false, true, rgColour->ItemIndex() == 4 ? 1 : 2);
}

// Draws depth 0 at the top and the maximum at the bottom, with the rightmost 50 pixels kept for
// the depth scale. The local palette needs an area; without one it ends in the notice.
void TSelectFrm::DrawPalette(bool Global, bool Rainbow, uint8_t HueOrBands)
{
    const tChartObj& chart = *CurrentChart;
    TImage* image = Global ? imgGlobal : imgLocal;
    QLabel* depthsLabel = Global ? lblGlobalDepths : lblLocalDepths;
    const TColor formColour = ButtonFaceColour();

    if (!Global) {
        if (chart.Area->IsEmpty()) {
            DrawNoAreaText();
            return;
        }
        ClearLocalPalette();
    }

    int th = 0;
    {
        TCanvas canvas(&image->Picture());
        canvas.SetFont(PaletteFont());
        th = canvas.TextHeight("A");
    }
    // Half a text line stays free above and below the ramp so that the end labels fit. With a
    // 212-pixel image and th 12, h is 200 and the ramp runs from 6 to 206. The local ramp also
    // takes its height from imgGlobal, so both come out equally tall.
    const int h = imgGlobal->height() - th;
    if (!Global || Rainbow)
        SizeImage(image, image->width(), th + h);
    const int w = image->width(), ht = image->height();

    TCanvas canvas(&image->Picture());
    canvas.SetFont(PaletteFont());
    if (!Rainbow) {
        canvas.SetBrushColor(formColour);
        if (Global)
            canvas.FillRect(0, 0, w, ht);
        else
            canvas.FillRect(w - 50, 0, w, ht);
    }
    // Placed after SizeImage, because the label hangs below an image whose height may just have
    // changed.
    depthsLabel->move(depthsLabel->x(), image->y() + image->height() + depthsLabel->height() / 4);
    // Brings back the label that DrawNoAreaText hid.
    if (!Global && !Rainbow)
        depthsLabel->show();

    const uint16_t max = OpenGridMaxDepth(!Global);
    // Without a grid, or a grid without depths, there is no ramp to draw.
    if (max > 0) {
        // With max 5000, h 200 and th 12, depth 2500 lands at 6 + 100 = 106. The division relies
        // on the max > 0 test above.
        auto y = [&](int d) { return th / 2 + int(double(d) / max * h); };
        int step = 1000;
        // Keeps the number of labels moderate: a maximum of 3200 gives a step of 500 and seven
        // labels, 0 to 3000; a maximum of 499 gives 50 and ten labels.
        if (!Global)
            step = max >= 5000 ? 1000 : max >= 2000 ? 500 : max >= 500 ? 100 : max >= 100 ? 50 : 10;
        // The test for a zero band also protects the modulo in the loop.
        const bool discrete = chart.DiscreteGradation != 0 && chart.DiscreteBand != 0;
        // The counter is an int because a 16-bit one would wrap at a maximum of 65535 and the loop
        // would not end.
        for (int d = 0; d <= max; ++d) {
            // With a band of 500, just 0, 500, 1000 and so on are painted, and each fill reaches
            // down to the next. The skip passes over the scale marks too.
            if (Global && discrete && d % chart.DiscreteBand != 0)
                continue;
            const TColor colour = RampColour(Rainbow, HueOrBands, uint16_t(d), max);
            // Deep local ramps draw one line per depth. The other case fills from the depth down
            // to the ramp's end and lets deeper colours paint over the rest, which leaves no gaps
            // when a depth spans several pixels: 100 depths over 200 pixels take two each.
            const bool line = !Global && max > 500 && (Rainbow || !discrete);
            if (line) {
                canvas.SetPenColor(colour);
                canvas.MoveTo(0, y(d));
                canvas.LineTo(w - 50, y(d));
            } else {
                canvas.SetBrushColor(colour);
                canvas.FillRect(0, y(d), w - 50, ht - th / 2);
            }
            if (d % step == 0) {
                // Pen and brush are set again because the ramp step above has left one of them in
                // the ramp colour.
                canvas.SetPenColor(0);
                canvas.SetBrushColor(formColour);
                canvas.SetFontColor(0);
                canvas.MoveTo(w - 48, y(d));
                canvas.LineTo(w - 42, y(d));
                canvas.TextOut(w - 40, y(d) - th / 2, Label5(d));
            }
        }
    }
    canvas.Release();
    image->update();
    // Shows the palette; input waits: a field's exit draws the palettes while the
    // click that left the field is being delivered, and its release must not pass it.
    if (Global && !Rainbow)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Makes the image as wide as the notice's first line plus the 8-pixel indent used by
// DrawNoAreaText, then wipes it. The explicit fill is needed because SizeImage leaves a picture of
// unchanged size alone.
void TSelectFrm::ClearLocalPalette()
{
    int th = 0, width = 0;
    {
        TCanvas canvas(&imgLocal->Picture());
        canvas.SetFont(PaletteFont());
        th = canvas.TextHeight("A");
        width = canvas.TextWidth(LoadStr(65231)) + 8;
    }
    SizeImage(imgLocal, width, 20 * NoticeLineStep() + th);
    TCanvas canvas(&imgLocal->Picture());
    canvas.SetBrushColor(ButtonFaceColour());
    canvas.FillRect(0, 0, imgLocal->width(), imgLocal->height());
    canvas.Release();
    imgLocal->update();
}

int TSelectFrm::NoticeLineStep() const
{
    const int size = PaletteFont().pointSize();
    const QScreen* screen = this->screen();
    const int dpi = screen != nullptr ? int(screen->logicalDotsPerInch()) : 96;
    // The step is 8 at 96 dpi, or when no screen is known, and 9 at other densities.
    return dpi != 96 ? size + 1 : size;
}

void TSelectFrm::DrawNoAreaText()
{
    const int step = NoticeLineStep();
    int th = 0;
    {
        TCanvas canvas(&imgLocal->Picture());
        canvas.SetFont(PaletteFont());
        th = canvas.TextHeight("A");
    }
    SizeImage(imgLocal, imgLocal->width(), 20 * step + th);
    lblLocalDepths->hide();
    TCanvas canvas(&imgLocal->Picture());
    canvas.SetFont(PaletteFont());
    canvas.SetBrushColor(ButtonFaceColour());
    canvas.SetFontColor(0);
    // Row numbers count in steps, not in text lines: at a step of 8, row 1 starts at pixel 8 and
    // row 4 at 32. Consecutive entries are at least two rows apart to leave room for the text.
    const std::pair<int, int> lines[] = {{1, 65231}, {4, 65200},  {6, 65201}, {8, 65202},
                                         {10, 65203}, {12, 65204}, {14, 65205}};
    for (const auto& [row, id] : lines)
        canvas.TextOut(8, row * step, LoadStr(id));
    canvas.Release();
    imgLocal->update();
}

} // namespace torva
