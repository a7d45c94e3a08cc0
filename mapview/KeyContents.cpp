// What the key shows: the colour bars of the gridded data, the depth-contour rows
// and one row per displayed layer; measured first, then drawn.
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include "core/Symbols.h"
#include "core/uChart.h"
#include "core/uDepth.h"
#include "core/uFullScreen.h"
#include "data/uVector.h"
#include "mapview/GraticulePen.h"
#include "mapview/KeyDock.h"
#include "platform/Checked.h"
#include "platform/MenuItems.h"

namespace torva {

namespace {

constexpr TColor Black = 0x00000000;
constexpr TColor White = 0x00FFFFFF;
// Rows sit at multiples of this height, and the captions start 8 above the row's line, half of it,
// to be centred on the line.
constexpr int32_t RowHeight = 16;
constexpr int32_t GridColumnWidth = 150;
constexpr int32_t UserDataSlots = 10;

// Pads to five characters so that the numbers of a column line up: 200 becomes two blanks and 200.
// The longest int32_t takes 11 characters, so text has room for any value.
std::string Format5d(int32_t Value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%5d", static_cast<int>(Value));
    return text;
}

std::string DepthCaption(uint16_t Code)
{
    return Format5d(Code) + " m";
}

// Gives 0 while GridMaxDepth is not set. DrawKeyContents reads a 0 for the view as no depths at
// all and leaves out the depth bar, the contours, the coastline and the other rows that depend on
// it.
uint16_t ViewMaxDepth(bool InView)
{
    return GridMaxDepth ? GridMaxDepth(InView) : 0;
}

// Style 0 and values above 5 draw solid. Style 5 draws no line, yet the entry keeps its row and
// caption.
TPenStyle PenStyleFrom(uint8_t Style)
{
    switch (Style) {
    case 1: return TPenStyle::psDash;
    case 2: return TPenStyle::psDot;
    case 3: return TPenStyle::psDashDot;
    case 4: return TPenStyle::psDashDotDot;
    case 5: return TPenStyle::psClear;
    default: return TPenStyle::psSolid;
    }
}

// The ice layer (1..15) of table entry i, or 0 when the entry lies beyond the named
// ice layers.
int IceLayerOf(const tVectorDepthObj& Depths, int i)
{
    // The ice entries follow the depth entries in the table: with a DepthCount of 20, entry 21 is
    // layer 1 and entry 20 gives 0.
    const int k = i - Depths.DepthCount;
    return k >= 1 && k <= IceLayerCount ? k : 0;
}

// The user data file's menu caption without its leading "&".
std::string UserDataCaption(int Slot)
{
    const std::string caption = MenuItems().Caption("DisplayUser" + std::to_string(Slot));
    // The first character goes whatever it is. The test for an empty caption is needed because
    // substr(1) throws on an empty string.
    return caption.empty() ? caption : caption.substr(1);
}

// Which ice groups have a displayed code.
struct IceGroups {
    bool Group1 = false;
    bool Group2 = false;
};

// Finds out which of the two combined ice rows, Ice[14] and Ice[15], are needed when the ice codes
// are not shown separately. The measuring and the drawing pass both call it, so they agree on the
// rows.
IceGroups DisplayedIceGroups(const tVectorDepthObj& Depths)
{
    IceGroups groups;
    const int last = std::min<int>(Depths.Count(), MaxDepthEntries - 1);
    for (int i = Depths.DepthCount + 1; i <= last; ++i) {
        const tDepthObj& item = Depths.Items[static_cast<size_t>(i)];
        if (!item.IsDisplayed() || item.Code < FirstIceCode)
            continue;
        const uint8_t group = TrackLineClass(item.Code);
        groups.Group1 |= group == 1;
        groups.Group2 |= group == 2;
    }
    return groups;
}

// What every part of one drawing reads of the drawing target: the canvas, the
// origin, the text height, half of it as measured at creation, the mark colour.
struct KeyMeasures {
    // The target must have a canvas, as it is dereferenced here; DrawKeyContents tests that first.
    // The text height is that of the font the canvas has at this moment.
    KeyMeasures(const tCanvasClass& Target, uint8_t HalfText, TColor Background)
        : Canvas(*Target.GetCanvas()), OX(Target.GetXOffset()), OY(Target.GetYOffset()),
          TH(Canvas.TextHeight("A")), Half(HalfText), Mark(KeyMarkColour(Background))
    {
    }
    // Canvas has to stay declared before TH: members are initialised in the order of declaration,
    // and TH is measured through Canvas.
    TCanvas& Canvas;
    int32_t OX, OY, TH, Half;
    TColor Mark;
};

// The table is read from entry 1 up to and including this one. The cap keeps the index below
// MaxDepthEntries even if Count() is larger.
int LastTableEntry(const tVectorDepthObj& Depths)
{
    return std::min<int>(Depths.Count(), MaxDepthEntries - 1);
}

// A colour bar from x 16 to 100: the values First to Last in steps of Step (+1 or -1)
// lie at rows YOf(value) that grow from value to value. Each value fills from its row
// down to the next value's row (the last one down to Bottom), as if every value had
// painted its row and all below it over the earlier ones: solid bands at any scale of
// the printer, where one line per value would leave the page showing between them.
// The brush is left clear.
template <class Row, class Colour>
void FillBar(const KeyMeasures& M, int32_t First, int32_t Last, int32_t Step, int32_t Bottom, Row YOf,
             Colour ColourOf)
{
    // The loop ends on reaching Last exactly, which serves both directions; Step must lead from
    // First to Last or it would not end.
    for (int32_t v = First;; v += Step) {
        const bool last = v == Last;
        const int32_t y = YOf(v);
        const int32_t below = last ? Bottom : std::min<int32_t>(YOf(v + Step), Bottom);
        // A value on the same row as its successor paints nothing, so the last of the values
        // sharing a row gives the colour.
        if (below > y) {
            M.Canvas.SetBrushColor(ColourOf(v));
            M.Canvas.FillRect(M.OX + 16, M.OY + y, M.OX + 100, M.OY + below);
        }
        if (last)
            break;
    }
    M.Canvas.SetBrushStyle(TBrushStyle::bsClear);
}

} // namespace

TColor KeyMarkColour(TColor Background)
{
    return Background == Black ? White : Black;
}

// Keeps the number of depth marks small: a Max of 4500 gives steps of 500 and ten marks from 0 to
// 4500, while 5000 gives steps of 1000 and six marks.
int32_t KeyDepthStep(int32_t Max)
{
    if (Max >= 5000)
        return 1000;
    if (Max >= 2000)
        return 500;
    if (Max >= 500)
        return 100;
    if (Max >= 100)
        return 50;
    return 10;
}

TColor KeyDepthColour(uint16_t D, uint16_t Max, uint8_t Scheme, bool Reverse)
{
    uint8_t r = 0, g = 0, b = 0;
    switch (Scheme) {
    case 3: tVectorDepthObj::RainbowColour(D, Max, Reverse, 2, r, g, b); break;
    case 4: tVectorDepthObj::RainbowColour(D, Max, Reverse, 1, r, g, b); break;
    default: tVectorDepthObj::HueColour(D, Max, Reverse, static_cast<uint8_t>(Scheme + 1), r, g, b); break;
    }
    const TColor colour = RGBColour(r, g, b);
    // TKeyImage makes each pixel in the colour of the picture's lower-left corner see-through. On
    // a white background a pure white band would turn into a hole in the bar, so it is made one
    // step off white.
    return colour == White ? 0x00FFFFFE : colour;
}

// Moves on before computing, so the first row after row_ = 0 lies 16 below the target's offset.
// Whoever starts a new column of entries has to set row_ back to 0.
int32_t TKeyDockFrm::NextRow()
{
    ++row_;
    return DrawTarget->GetYOffset() + RowHeight * row_;
}

// A layer that is not visible uses up no row, so the callers need no test of their own and the
// rows match those counted in the measuring pass. The 64 wide sample starts at 8 and the caption
// at 88, both from column_.
void TKeyDockFrm::DrawKeyLineEntry(const tLineObj& Layer, const std::string& Caption)
{
    if (!Layer.Visible)
        return;
    TCanvas& c = *DrawTarget->GetCanvas();
    const int32_t x = DrawTarget->GetXOffset() + column_;
    c.SetPenColor(Layer.Colour);
    c.SetPenStyle(PenStyleFrom(Layer.Style));
    const int32_t y = NextRow();
    c.MoveTo(x + 8, y);
    c.LineTo(x + 72, y);
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.TextOut(x + 88, y - 8, Caption);
}

void TKeyDockFrm::DrawKeySymbolEntry(const tLineObj& Layer, const std::string& Caption)
{
    if (!Layer.Visible)
        return;
    TCanvas& c = *DrawTarget->GetCanvas();
    const int32_t x = DrawTarget->GetXOffset() + column_;
    const int32_t y = NextRow();
    // 40 is the middle of the line samples, which run from 8 to 72, so symbols and lines are
    // centred on each other.
    DrawSymbol(c, x + 40, y, Layer.Style, Layer.Colour, false);
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.TextOut(x + 88, y - 8, Caption);
}

// Draws the upper block of the grid column, either a box in the one land colour or a height scale.
// LandBlockHeight must already be set for the same choice of chart.Land.Visible.
void TKeyDockFrm::DrawLandBar()
{
    const tChartObj& chart = *CurrentChart;
    const KeyMeasures m(*DrawTarget, HalfTextHeight, chart.Background);
    TCanvas& c = m.Canvas;
    const int32_t ox = m.OX, oy = m.OY, TH = m.TH, Half = m.Half;
    const TColor mark = m.Mark;
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.SetPenStyle(TPenStyle::psSolid);
    if (chart.Land.Visible) {
        // One land colour: a filled box.
        const int32_t top = 2 * Half + TH;
        const int32_t bottom = LandBlockHeight - Half;
        c.SetBrushColor(chart.Land.Colour);
        c.FillRect(ox + 16, oy + top, ox + 101, oy + bottom);
        c.SetPenColor(mark);
        c.SetBrushStyle(TBrushStyle::bsClear);
        c.Rectangle(ox + 16, oy + top, ox + 101, oy + bottom + 1);
        return;
    }
    // Land shaded by height, 5000 m at the top.
    const int k = DrawTarget->GetPixelsPerInchX() == 96 ? 5 : 6;
    const auto yOf = [&](int32_t H) {
        return Narrow<uint16_t>(TH + 2 * Half + static_cast<int32_t>(Trunc((5000 - H) / 8000.0 * 40 * k)));
    };
    // A row that several heights share shows the lowest of them.
    FillBar(m, 5000, 0, -1, yOf(0) + 1, yOf, [](int32_t H) {
        uint8_t r = 0, g = 0, b = 0;
        tVectorDepthObj::LandColour(static_cast<uint16_t>(H), r, g, b);
        return RGBColour(r, g, b);
    });
    c.SetPenColor(mark);
    // The top mark reads >4000 and has no tick, as the bar above the 4000 mark stands for greater
    // heights too.
    for (const int32_t H : {5000, 4000, 3000, 2000, 1000, 500, 0}) {
        const int32_t y = oy + yOf(H);
        if (H != 5000) {
            c.MoveTo(ox + 100, y);
            c.LineTo(ox + 108, y);
        }
        c.TextOut(ox + 110, y - TH / 2, H == 5000 ? ">4000" : Format5d(H));
    }
    c.Rectangle(ox + 16, oy + TH + 2 * Half, ox + 101, oy + yOf(0) + 1);
}

// Fills the grid column below the land block, so LandBlockHeight and clientHeight_ must be final
// before the call. The bar stretches with the window: more layer rows beside it make it longer.
void TKeyDockFrm::DrawContinuousDepthBar()
{
    const tChartObj& chart = *CurrentChart;
    const KeyMeasures m(*DrawTarget, HalfTextHeight, chart.Background);
    TCanvas& c = m.Canvas;
    const int32_t ox = m.OX, oy = m.OY, TH = m.TH, Half = m.Half;
    const TColor mark = m.Mark;
    // The scale ends at the whole grid's maximum or at the chart's own depth range; the view's
    // maximum, which decides whether the bar is drawn, plays no part here.
    const int32_t Max = chart.UseGlobalDepths ? ViewMaxDepth(false) : chart.DepthRange->GetMaxDepth();
    // A range without depth has no bar (the scale would divide by zero).
    if (Max <= 0)
        return;
    // The sum leaves half a text height free at the lower edge, as Y0 + barHeight is clientHeight_
    // - Half. With a text height of 14, Half 7 and a window sized by the bars, the bar is 407
    // high.
    const int32_t barHeight = clientHeight_ - (TH + LandBlockHeight + 2 * Half);
    const int32_t Y0 = TH + LandBlockHeight + Half;
    const auto yOf = [&](int32_t D) {
        return Narrow<uint16_t>(Y0 + static_cast<int32_t>(Trunc(double(D) / Max * barHeight)));
    };
    const int32_t bottom = Narrow<uint16_t>(clientHeight_ - Half);
    const int32_t step = KeyDepthStep(Max);
    FillBar(m, 0, Max, 1, bottom, yOf, [&](int32_t D) {
        return KeyDepthColour(static_cast<uint16_t>(D), static_cast<uint16_t>(Max), chart.ColourScheme,
                              chart.Reverse != 0);
    });
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetPenColor(mark);
    // The marks are multiples of step, so the last one can lie above the bar's end: a Max of 5400
    // has its last mark at 5000.
    for (int32_t D = 0; D <= Max; D += step) {
        const int32_t y = oy + yOf(D);
        c.MoveTo(ox + 100, y);
        c.LineTo(ox + 108, y);
        c.TextOut(ox + 110, y - TH / 2, Format5d(D));
    }
    c.Rectangle(ox + 16, oy + Y0, ox + 101, oy + yOf(Max) + 1);
    c.SetBrushColor(chart.Background);
}

// Works in two passes over the same chart: the first counts rows and the widest caption, from
// which the window gets its size, and the second draws. Each condition in one pass has its
// counterpart in the other, so a new kind of row must be added to both, or the window no longer
// fits the rows.
void TKeyDockFrm::DrawKeyContents()
{
    if (!CurrentChart || !DrawTarget->GetCanvas())
        return;
    const tChartObj& chart = *CurrentChart;
    const tVectorDepthObj& depths = *chart.Depths;
    const KeyMeasures m(*DrawTarget, HalfTextHeight, chart.Background);
    TCanvas& c = m.Canvas;
    const int32_t ox = m.OX, oy = m.OY, TH = m.TH, Half = m.Half;
    const uint16_t viewMax = ViewMaxDepth(true);
    const bool gridShown = chart.GridDataDisplay != 0;
    const int last = LastTableEntry(depths);

    // Measuring pass.
    int32_t depthRows = 0;
    int32_t layerRows = 0;
    int32_t widest = 0;
    // The width depends on the canvas font, so the font must be the one used for drawing.
    const auto countLayer = [&](const std::string& caption) {
        ++layerRows;
        widest = std::max(widest, c.TextWidth(caption));
    };
    const auto countIce = [&](bool separate) {
        for (int i = 1; i <= last; ++i) {
            const tDepthObj& item = depths.Items[static_cast<size_t>(i)];
            const int k = IceLayerOf(depths, i);
            // The layer's visibility is tested here because this pass only counts; in the drawing
            // pass DrawKeyLineEntry makes that test.
            if (separate && item.IsDisplayed() && item.Code >= FirstIceCode && k &&
                chart.Ice[static_cast<size_t>(k)].Visible)
                countLayer(IceCodeNames[static_cast<size_t>(k)]);
        }
        if (!separate) {
            const IceGroups groups = DisplayedIceGroups(depths);
            if (groups.Group1 && chart.Ice[14].Visible)
                countLayer(IceCodeNames[14]);
            if (groups.Group2 && chart.Ice[15].Visible)
                countLayer(IceCodeNames[15]);
        }
    };
    // The rows counted are the rows drawn below, so that the window fits them.
    const uint16_t maxD = chart.UseGlobalDepths ? ViewMaxDepth(false) : viewMax;
    if (viewMax > 0) {
        if (chart.BathymetryDisplay) {
            for (int i = 1; i <= last; ++i) {
                const tDepthObj& item = depths.Items[static_cast<size_t>(i)];
                // The same three conditions select the rows in the drawing pass. A contour at maxD
                // itself is left out: with 3000 the 3000 m contour gets no row.
                if (item.IsDisplayed() && item.Code < FirstIceCode && item.Code < maxD)
                    ++depthRows;
            }
        }
        if (chart.BathymetryDisplay || gridShown) {
            if (chart.BathymetryOverlay.Visible)
                countLayer("Depth contours");
            if (chart.Unselected.Visible)
                countLayer("Unselected contours");
        }
        // The grid's colour bars are something to show whatever the contour switch.
        if (gridShown)
            depthRows = std::max(depthRows, 1);
        if (chart.CoastlineDisplay) {
            countLayer("Coastline");
            countIce(chart.SeparateIceCodes != 0);
        }
        if (!chart.IsIBCM()) {
            if (chart.Trackline2.Visible)
                countLayer("Tracklines");
            if (chart.Trackline3.Visible && chart.UseTORVATracklines)
                countLayer("Survey Boxes");
            if (chart.Trackline4.Visible && chart.UseTORVATracklines)
                countLayer("Isolated Soundings");
        }
        if (chart.Feature1.Visible)
            countLayer("Undersea Features");
        if (chart.Feature2.Visible)
            countLayer("Islands");
    }
    if (chart.Feature3.Visible)
        countLayer("Place Names");
    if (chart.Graticule.Visible)
        countLayer("Graticule");
    for (int i = 1; i <= UserDataSlots; ++i)
        if (chart.UserData[static_cast<size_t>(i)].Visible)
            countLayer(UserDataCaption(i));

    // Column start and block heights.
    int32_t X = 0;
    int32_t H1 = 0;
    // Single contour rows appear only without the grid and without the overlay; a visible overlay
    // is represented by the one row Depth contours and needs no column of its own.
    const bool contourRows = !gridShown && chart.BathymetryDisplay && !chart.BathymetryOverlay.Visible && viewMax > 0;
    if (gridShown) {
        X = GridColumnWidth;
        const int k = DrawTarget->GetPixelsPerInchX() == 96 ? 5 : 6;
        // The height has to fit a byte. With a text height of 14 and Half 7, the plain box needs
        // 112 and the height scale at 96 pixels per inch 14 + 21 + 125 = 160.
        LandBlockHeight = chart.Land.Visible ? Narrow<uint8_t>(16 * Half)
                                             : Narrow<uint8_t>(TH + 3 * Half + static_cast<int32_t>(Trunc(25.0 * k)));
        H1 = LandBlockHeight + Half + (viewMax > 0 ? 2 * TH + 400 : 0);
    } else if (contourRows) {
        // One caption serves for the width of the column, as a padded code and its unit have seven
        // characters for any uint16_t. The 96 are 88 up to the caption and 8 after it.
        X = c.TextWidth(DepthCaption(depths.Items[std::min<size_t>(depths.DepthCount, MaxDepthEntries - 1)].Code)) + 96;
        // 13 more than the last row's line leaves room for the lower half of its caption: five
        // rows give 93.
        H1 = depthRows * RowHeight + 13;
    }
    const int32_t W = layerRows > 0 ? widest + 96 : 0;
    const int32_t H2 = layerRows > 0 ? layerRows * RowHeight + 13 : 0;

    // FormClose takes the canvas away from DrawTarget, so nothing may be drawn after it.
    if (depthRows == 0 && layerRows == 0) {
        FormClose();
        return;
    }

    // Window size: one column of depth rows, or two when a tall contour list would
    // take more than half the screen.
    bool twoColumns = false;
    if (!printing_) {
        clientWidth_ = X + W;
        if (H1 > H2) {
            clientHeight_ = H1;
            if (!gridShown) {
                RefreshWorkArea();
                const tScreenMetrics metrics = ScreenMetrics();
                const int32_t outerHeight = clientHeight_ + metrics.CaptionHeight + 2 * metrics.DialogFrameY;
                // The comparison uses the outer height, with caption and frame. 41 rows need a
                // client height of 669 in one column; in two, the first takes 21 rows and the
                // height falls to 349.
                if (WorkAreaHeight() / 2 < outerHeight) {
                    twoColumns = true;
                    clientHeight_ = ((depthRows + 1) / 2) * RowHeight + 13;
                    clientWidth_ = 2 * X + W;
                }
            }
        } else {
            clientHeight_ = H2;
        }
        SetKeyClientSize(clientWidth_, clientHeight_);
    } else {
        // A page takes over the size the key has on the screen; PrintKey has already scaled the
        // painter for it.
        clientWidth_ = KeyPanel->width();
        clientHeight_ = KeyPanel->height();
    }
    // Running the event loop lets the resize take effect, but the window can also close in it, so
    // closed_ is tested before the canvas is used again.
    QCoreApplication::processEvents();
    if (closed_)
        return;
    if (!printing_) {
        // The canvas paints on KeyImage's picture and must let go of it before the picture changes
        // size.
        KeyCanvas().Release();
        KeyImage->SetPictureSize(KeyPanel->width(), KeyPanel->height());
    }
    const TColor mark = m.Mark;
    // The fill also sets the lower-left pixel, whose colour TKeyImage shows as see-through. That
    // is why a panel colour chosen later appears behind the key without a new drawing.
    c.SetBrushColor(PanelColour());
    c.FillRect(ox, oy, ox + clientWidth_, oy + clientHeight_);
    // Captions in the mark colour of the current background.
    c.SetFontColor(mark);

    // Drawing pass.
    row_ = 0;
    column_ = 0;
    int32_t layerColumn = X;
    if (gridShown) {
        c.SetBrushStyle(TBrushStyle::bsClear);
        if (!chart.Land.Visible) {
            const std::string header = "Height in Metres";
            c.TextOut(ox + (GridColumnWidth - c.TextWidth(header)) / 2, oy + Half, header);
        } else {
            const std::string header = "Land";
            // 117 is 16 + 101, the left and right edge of the land box, so the header is centred
            // over the box and not over the whole column.
            c.TextOut(ox + (117 - c.TextWidth(header)) / 2, oy + Half, header);
        }
        if (viewMax > 0) {
            const std::string header = "Depth in Metres";
            c.TextOut(ox + (GridColumnWidth - c.TextWidth(header)) / 2, oy + LandBlockHeight, header);
        }
        DrawLandBar();
        if (viewMax > 0) {
            DrawContinuousDepthBar();
            // The layer entries start again at the top, to the right of the bars.
            row_ = 0;
            column_ = layerColumn = GridColumnWidth;
            DrawKeyLineEntry(chart.Unselected, "Unselected contours");
            DrawKeyLineEntry(chart.BathymetryOverlay, "Depth contours");
        }
    } else if (viewMax > 0 && chart.BathymetryDisplay) {
        if (!chart.BathymetryOverlay.Visible) {
            // The first column takes the odd row: of five rows it gets three, and the fourth
            // becomes row 1 of the second column.
            const int32_t firstColumnRows = (depthRows + 1) / 2;
            int32_t drawn = 0;
            for (int i = 1; i <= last; ++i) {
                const tDepthObj& item = depths.Items[static_cast<size_t>(i)];
                if (!item.IsDisplayed() || item.Code >= FirstIceCode || item.Code >= maxD)
                    continue;
                ++drawn;
                c.SetPenColor(item.Colour);
                c.SetPenStyle(PenStyleFrom(item.PenStyle));
                const bool second = twoColumns && drawn > firstColumnRows;
                const int32_t x = ox + (second ? X : 0);
                const int32_t y = oy + RowHeight * (second ? drawn - firstColumnRows : drawn);
                // The sample is drawn twice, one pixel apart, which makes a contour look heavier
                // than the layer lines.
                c.MoveTo(x + 8, y - 1);
                c.LineTo(x + 72, y - 1);
                c.MoveTo(x + 8, y);
                c.LineTo(x + 72, y);
                c.SetPenStyle(TPenStyle::psSolid);
                c.SetBrushStyle(TBrushStyle::bsClear);
                c.TextOut(x + 88, y - 8, DepthCaption(item.Code));
            }
            // Without a single contour row the column is given up: the layer entries move to the
            // left edge and, on the screen, the window shrinks to their width. The picture changes
            // size again, so the canvas is released first.
            if (drawn == 0) {
                X = 0;
                twoColumns = false;
                if (!printing_) {
                    clientWidth_ = W;
                    SetKeyClientSize(clientWidth_, clientHeight_);
                    c.Release();
                    KeyImage->SetPictureSize(KeyPanel->width(), KeyPanel->height());
                }
            }
            row_ = 0;
            column_ = layerColumn = twoColumns ? 2 * X : X;
            DrawKeyLineEntry(chart.Unselected, "Unselected contours");
        } else {
            column_ = layerColumn;
            DrawKeyLineEntry(chart.Unselected, "Unselected contours");
            DrawKeyLineEntry(chart.BathymetryOverlay, "Depth contours");
        }
    }
    // From here on the entries share one column, also when no contour part was drawn above.
    column_ = layerColumn;

    if (viewMax > 0 && chart.CoastlineDisplay) {
        // Samples in the colours the map draws with: the coastline code's, the graticule's.
        tLineObj coastline;
        coastline.Colour = CoastlineCodeColour(chart.Coastline, chart.Background);
        coastline.Style = 0;
        // CoastlineDisplay alone decides on this row, in the measuring pass too, so the sample is
        // always marked visible.
        coastline.Visible = 1;
        DrawKeyLineEntry(coastline, "Coastline");
        if (chart.SeparateIceCodes) {
            for (int i = 1; i <= last; ++i) {
                const tDepthObj& item = depths.Items[static_cast<size_t>(i)];
                const int k = IceLayerOf(depths, i);
                // An entry beyond the named ice layers has k = 0 and gets no row, just as it was
                // not counted.
                if (item.IsDisplayed() && item.Code >= FirstIceCode && k)
                    DrawKeyLineEntry(chart.Ice[static_cast<size_t>(k)], IceCodeNames[static_cast<size_t>(k)]);
            }
        } else {
            const IceGroups groups = DisplayedIceGroups(depths);
            if (groups.Group1)
                DrawKeyLineEntry(chart.Ice[14], IceCodeNames[14]);
            if (groups.Group2)
                DrawKeyLineEntry(chart.Ice[15], IceCodeNames[15]);
        }
    }
    if (viewMax > 0) {
        if (!chart.IsIBCM()) {
            DrawKeyLineEntry(chart.Trackline2, "Tracklines");
            if (chart.UseTORVATracklines) {
                DrawKeyLineEntry(chart.Trackline3, "Survey Boxes");
                DrawKeySymbolEntry(chart.Trackline4, "Isolated Soundings");
            }
        }
        DrawKeySymbolEntry(chart.Feature1, "Undersea Features");
        DrawKeySymbolEntry(chart.Feature2, "Islands");
    }
    DrawKeySymbolEntry(chart.Feature3, "Place Names");
    // Works on a copy, so the colour that GraticulePen would draw with replaces the stored one
    // only for this sample.
    tLineObj graticule = chart.Graticule;
    graticule.Colour = GraticulePen::ColourOf(chart);
    DrawKeyLineEntry(graticule, "Graticule");
    // User data, like place names and the graticule, does not depend on viewMax and is listed even
    // where the view has no depths.
    for (int i = 1; i <= UserDataSlots; ++i)
        DrawKeySymbolEntry(chart.UserData[static_cast<size_t>(i)], UserDataCaption(i));
    // A page stays open: the print job goes on after the key.
    if (!printing_) {
        // The canvas lets go of the picture before the repaint, which update() only requests and
        // paintEvent carries out later.
        c.Release();
        KeyImage->update();
    }
}

} // namespace torva
