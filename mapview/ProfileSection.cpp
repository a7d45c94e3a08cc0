// The profile window's section and axes: sampling the grid along the rubber segment,
// the coloured section, the height axes, the sea-level line and the vertex labels.
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/uChart.h"
#include "core/uGreatCircle.h"
#include "core/uLanguage.h"
#include "core/uProjection.h"
#include "data/uGridColours.h"
#include "data/uVirtualGrid.h"
#include "mapview/KeyDock.h"
#include "mapview/frmProfile.h"
#include "mapview/uProfile.h"
#include "platform/Checked.h"
#include "platform/Image.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"

namespace torva {

// Optional formatter called with longitude and latitude, filling the longitude text first and the
// latitude text second. While it is empty, positions are shown as plain numbers with four
// decimals.
std::function<void(double, double, std::string&, std::string&)> ProfileLatLonText;

namespace {

constexpr int NauticalMilesText = 65214; // "Nautical Miles"
constexpr TColor White = 0x00FFFFFF;

TColor Background()
{
    return CurrentChart ? CurrentChart->Background : White;
}

std::string TrimLeft(const std::string& Text)
{
    const size_t first = Text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : Text.substr(first);
}

// Latitude text first, longitude second, leading blanks removed.
void PositionLines(double Lon, double Lat, std::string& First, std::string& Second)
{
    std::string lonText, latText;
    if (ProfileLatLonText) {
        ProfileLatLonText(Lon, Lat, lonText, latText);
    } else {
        lonText = FormatFixed(Lon, 9, 4);
        latText = FormatFixed(Lat, 8, 4);
    }
    // The order turns round here: the formatter yields longitude first, the label shows latitude
    // first.
    First = TrimLeft(latText);
    Second = TrimLeft(lonText);
}

// CurrentProjection must exist; SampleSegment tests it before coming here.
QPoint ToScreen(double Lon, double Lat)
{
    int32_t x = 0, y = 0;
    CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
    return {x, y};
}

// Font and a solid copy pen in the mark colour of the background.
void UseMarkColour(TCanvas& c)
{
    const TColor mark = KeyMarkColour(Background());
    c.SetFontColor(mark);
    c.SetPenColor(mark);
    c.SetPenMode(TPenMode::pmCopy);
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetPenWidth(1);
}

// 0x00RRGGBB to 00BBGGRR.
TColor FromRgb(uint32_t Rgb)
{
    // Swaps the outer bytes and keeps the middle one: 0x112233 becomes 0x332211.
    return ((Rgb & 0xFF) << 16) | (Rgb & 0xFF00) | ((Rgb >> 16) & 0xFF);
}

// Samples the grid along the screen segment from (Lon0, Lat0) to (Lon1, Lat1) as the
// line's rubber segment: one sample a pixel appended, counted in SegSamples, until the
// line holds MaxSamples.
void SampleSegment(tProfileObj& Line, double Lon0, double Lat0, double Lon1, double Lat1)
{
    // Cleared before the early return, so that a full line or a missing projection leaves no
    // samples of an earlier rubber segment counted.
    Line.SegSamples = 0;
    if (Line.SampleCount() >= tProfileObj::MaxSamples || !CurrentProjection)
        return;
    const QPoint p1 = ToScreen(Lon1, Lat1);
    const QPoint p0 = ToScreen(Lon0, Lat0);
    // Widened before subtracting, so that the difference of two far-off screen points cannot
    // overflow int and the squares are formed in 64 bits.
    const int64_t dx = int64_t{p1.x()} - p0.x();
    const int64_t dy = int64_t{p1.y()} - p0.y();
    // The pixel length is also the sample count. A segment shorter than half a pixel gives 0,
    // which skips the loop and with it the division by L. For dx 3 and dy 4, L is 5 and the x
    // offsets are 0, 0.6, 1.2, 1.8 and 2.4: the start point is sampled, the end point is left to
    // the next segment.
    const int32_t L = Round(std::sqrt(double(dx * dx + dy * dy)));
    for (int32_t i = 1; i <= L; ++i) {
        // Counted before the value is stored, because samples are numbered from 1 and
        // SampleCount() must already name the new slot.
        ++Line.SegSamples;
        const int32_t x = static_cast<int32_t>(Trunc(p0.x() + double((i - 1) * dx) / L));
        const int32_t y = static_cast<int32_t>(Trunc(p0.y() + double((i - 1) * dy) / L));
        const int32_t value = GlobalGrid ? GlobalGrid->getPoint(x, y) : 0;
        // The grid holds heights, the line holds depths, hence the sign change: a height of -3200
        // is stored as 3200. The no-data mark is tested first, so it is not negated and taken for
        // a depth.
        Line.SampleAt(Line.SampleCount()) = value == GridNoData ? tProfileObj::NoData : Narrow<int16_t>(-value);
        if (Line.SampleCount() >= tProfileObj::MaxSamples)
            break;
    }
}

} // namespace

// Chooses a step from the range R, doubles it until ticks lie at least 1.25 text heights apart,
// then raises it to a minimum for that range. With R 6000, 70 metres a pixel and text 13 high, the
// gap needed is 1137.5 metres, so 250 doubles to 2000. At 15 metres a pixel 250 would do, and the
// minimum makes it 1000.
int32_t ProfileTickStep(int32_t R, double MetresPerPixel, int32_t TextHeight)
{
    int32_t S = R >= 5000 ? 250 : R >= 2000 ? 125 : R >= 500 ? 100 : R >= 100 ? 25 : 10;
    while (S < 1.25 * TextHeight * MetresPerPixel)
        S = CheckedMul(S, 2);
    const int32_t floor = R >= 5000 ? 1000 : R >= 2000 ? 500 : R >= 500 ? 100 : R >= 100 ? 50 : 0;
    return std::max(S, floor);
}

// V counts from 1, and NauticalMiles is the distance from the first vertex to V. With distances
// switched on, the first vertex and the last one of a finished line still show their position, so
// both ends of the profile can be located.
void ProfileVertexLabel(const tProfileObj& Line, int32_t V, double NauticalMiles, std::string& First,
                        std::string& Second)
{
    const bool distances = CurrentChart && CurrentChart->ProfileDistance;
    const bool lastOfFinished = Line.Finished && V == Line.Count;
    if (V > 1 && distances && !lastOfFinished) {
        First = FormatFixed(NauticalMiles, 10, 3);
        Second = LoadStr(NauticalMilesText);
    } else {
        PositionLines(Line.LonAt(V), Line.LatAt(V), First, Second);
    }
}

// The y is relative to the drawing's top; callers add the target's offset where there is one. With
// MaxHeight 200 and 10 metres a pixel, depth 300 lies 50 pixels below TopMargin.
int32_t TProfileFrm::SampleY(int32_t Depth) const
{
    return TopMargin + static_cast<int32_t>(Trunc((Depth + double(MaxHeight)) / MetresPerPixel));
}

// Draws the same scale at both sides. MaxHeight, MaxDepth and MetresPerPixel must already be set
// for the section, since the ticks are placed by the same formula as SampleY.
void TProfileFrm::DrawDepthAxis()
{
    TCanvas& c = *DrawTarget->GetCanvas();
    const int32_t x0 = DrawTarget->GetXOffset();
    const int32_t y0 = DrawTarget->GetYOffset();
    const int32_t W = DrawTarget->GetWidth();
    const int32_t R = Range();
    UseMarkColour(c);
    c.SetBrushStyle(TBrushStyle::bsClear);

    const int32_t axisEnd = TopMargin + 1 + static_cast<int32_t>(Trunc(R / MetresPerPixel));
    c.MoveTo(x0 + LeftMargin, y0 + TopMargin);
    c.LineTo(x0 + LeftMargin, y0 + axisEnd);
    c.MoveTo(x0 + W - LeftMargin, y0 + TopMargin);
    c.LineTo(x0 + W - LeftMargin, y0 + axisEnd);

    // The font size is set before anything is measured: the title's place, the tick step and the
    // label offsets all depend on it.
    QFont font = c.Font();
    font.setPointSize(DrawTarget->GetPixelsPerInchX() == 96 ? 8 : 9);
    c.SetFont(font);
    const std::string title = "Metres";
    const int32_t titleWidth = c.TextWidth(title);
    const int32_t titleY = TopMargin - static_cast<int32_t>(Trunc(1.5 * c.TextHeight("M")));
    // A title wider than the margin starts at the outer edge and runs inwards; a narrower one is
    // centred in its margin. With a margin of 50 and a title of 40 it begins 5 pixels from the
    // left edge and ends 5 from the right.
    if (titleWidth > LeftMargin) {
        c.TextOut(x0, y0 + titleY, title);
        c.TextOut(x0 + W - titleWidth, y0 + titleY, title);
    } else {
        c.TextOut(x0 + (LeftMargin - titleWidth) / 2, y0 + titleY, title);
        c.TextOut(x0 + W - (titleWidth + LeftMargin) / 2, y0 + titleY, title);
    }

    const int32_t S = ProfileTickStep(R, MetresPerPixel, c.TextHeight("A"));
    const int32_t halfX = c.TextHeight("X") / 2;
    // Division truncates towards zero, so ticks stay within the range and one falls on sea level.
    // MaxHeight 1200, MaxDepth 5400 and step 1000 give k from 1 down to -5, labelled 1000 to
    // -5000. Both ends have to fit in 8 bits.
    const int32_t kTop = Narrow<int8_t>(MaxHeight / S);
    const int32_t kBottom = Narrow<int8_t>(-(MaxDepth / S));
    for (int32_t k = kTop; k >= kBottom; --k) {
        const int32_t y = TopMargin + static_cast<int32_t>(Trunc((double(MaxHeight) - k * S) / MetresPerPixel));
        const std::string label = std::to_string(k * S);
        c.MoveTo(x0 + LeftMargin - TickLength / 2, y0 + y);
        c.LineTo(x0 + LeftMargin, y0 + y);
        c.TextOut(x0, y0 + y - halfX, label);
        c.MoveTo(x0 + W - LeftMargin, y0 + y);
        c.LineTo(x0 + W - LeftMargin + TickLength / 2, y0 + y);
        c.TextOut(x0 + W - LeftMargin + TickLength, y0 + y - halfX, label);
    }
    c.SetBrushStyle(TBrushStyle::bsSolid);
    if (!Printing)
        ProfileImage->update();
}

// Redraws the profile with (Lon, Lat) as the loose end of the line. The order matters: the samples
// must exist before the section is drawn, and the axis, sea-level line and labels go on top of it.
void TProfileFrm::UpdateProfile(double Lon, double Lat)
{
    if (!ProfileLine || !DrawTarget->GetCanvas())
        return;
    tProfileObj& line = *ProfileLine;
    // Also covers a line without vertices, for which no segment is sampled.
    line.SegSamples = 0;
    if (line.Count >= 1)
        SampleSegment(line, line.LonAt(line.Count), line.LatAt(line.Count), Lon, Lat);
    DrawSection();

    TCanvas& c = *DrawTarget->GetCanvas();
    const int32_t x0 = DrawTarget->GetXOffset();
    const int32_t y0 = DrawTarget->GetYOffset();
    const int32_t W = DrawTarget->GetWidth();
    const int32_t H = DrawTarget->GetHeight();
    if (!Printing) {
        c.SetBrushStyle(TBrushStyle::bsSolid);
        c.SetBrushColor(Background());
        // On the screen the section is painted down to the lower edge, so the label band is wiped
        // afterwards. The band spans the full width and can cut into the lowest tick labels, which
        // is why the axis is drawn again after it.
        c.FillRect(0, H - BottomMargin, W, H);
        DrawDepthAxis();
    }
    UseMarkColour(c);
    if (CurrentChart && CurrentChart->ProfileSeaLevel) {
        // Height 0 lies MaxHeight below the top of the scale, the same row as SampleY(0).
        const int32_t y = TopMargin + static_cast<int32_t>(Trunc(MaxHeight / MetresPerPixel));
        c.MoveTo(x0 + LeftMargin + 1, y0 + y);
        c.LineTo(x0 + W - LeftMargin, y0 + y);
    }
    DrawVertexLabels(Lon, Lat);
    if (!Printing)
        ProfileImage->update();
}

// Samples the segments between fixed vertices anew. Samples are taken per screen pixel, so they
// fit only the projection in force at the time of the call.
void TProfileFrm::SampleFixedSegments()
{
    if (!ProfileLine)
        return;
    tProfileObj& line = *ProfileLine;
    line.SampleTotal = 0;
    for (int32_t v = 1; v < line.Count; ++v) {
        SampleSegment(line, line.LonAt(v), line.LatAt(v), line.LonAt(v + 1), line.LatAt(v + 1));
        // Takes the segment just sampled into the fixed total, so that the next one is appended
        // behind it.
        line.SampleTotal = line.SampleCount();
    }
    // The last segment is already in SampleTotal; left in SegSamples it would be counted twice.
    line.SegSamples = 0;
}

// Builds the section in Image1, one column per sample: a colour scale is drawn in column 0,
// stretched over all columns and blanked above the surface. The result is then stretched to the
// width between the axes. Heights are already in target pixels and are not scaled.
void TProfileFrm::DrawSection()
{
    TCanvas& target = *DrawTarget->GetCanvas();
    const int32_t H = DrawTarget->GetHeight();
    const int32_t W = DrawTarget->GetWidth();
    const int32_t R = Range();
    const uint16_t samples = ProfileLine->SampleCount();
    // An image of width 0 would be a null image that cannot be painted on.
    const int32_t columns = std::max<int32_t>(1, samples);

    Image1 = QImage(columns, std::max(1, H), QImage::Format_RGB888);
    Image1.fill(Qt::white);
    {
        TCanvas work(&Image1);
        work.SetPenStyle(TPenStyle::psSolid);
        work.SetPenMode(TPenMode::pmCopy);
        // Column 0: the colour scale from the deepest level up to the highest.
        const tGridColours colours(*CurrentChart, MaxDepth);
        work.MoveTo(0, static_cast<int32_t>(Trunc(R / MetresPerPixel)) + TopMargin);
        // Going upwards, each line starts where the previous one ended, so the scale has no gaps
        // even where one metre covers several pixels.
        for (int32_t d = MaxDepth; d >= -int32_t{MaxHeight}; --d) {
            work.SetPenColor(FromRgb(colours(static_cast<int16_t>(-d))));
            work.LineTo(0, static_cast<int32_t>(Trunc((d + double(MaxHeight)) / MetresPerPixel)) + TopMargin - 1);
        }
        if (samples > 0) {
            work.Release();
            // A separate copy is the source, because the image is about to be painted over by its
            // own column.
            const QImage scale = Image1.copy(0, TopMargin, 1, std::max(1, H - TopMargin));
            {
                QPainter p(&Image1);
                p.drawImage(QRect(0, TopMargin, samples, H - TopMargin), scale);
            }
            // Blank each column above its surface; a column without data is blank.
            work.SetPenColor(Printing ? White : Background());
            for (int32_t i = 0; i < samples; ++i) {
                const int16_t sample = ProfileLine->SampleAt(i + 1);
                work.MoveTo(i, TopMargin);
                // SampleY fits unchanged because the image starts at the drawing's top. With
                // MaxHeight 100 and 10 metres a pixel, a sample of 300 blanks 40 rows below
                // TopMargin and leaves the colours beneath.
                work.LineTo(i, sample == tProfileObj::NoData ? Image1.height() : SampleY(sample));
            }
        }
        work.Release();
    }
    if (samples == 0)
        return;
    target.SetPenMode(TPenMode::pmCopy);
    if (!Printing) {
        // Starts one pixel further right than the axis, so the axis line is not painted over. The
        // rows above TopMargin are left out, whereas the printed image includes them and therefore
        // starts at the page offset itself.
        target.Painter().drawImage(QRect(LeftMargin + 1, TopMargin, W - 2 * LeftMargin - 1, H - TopMargin), Image1,
                                   QRect(0, TopMargin, samples, H - TopMargin));
    } else {
        target.Painter().drawImage(QRect(DrawTarget->GetXOffset() + LeftMargin, DrawTarget->GetYOffset(),
                                         W - 2 * LeftMargin, Image1.height()),
                                   Image1);
    }
}

void TProfileFrm::LabelOut(int32_t X, const std::string& First, const std::string& Second)
{
    TCanvas& c = *DrawTarget->GetCanvas();
    const int32_t x0 = DrawTarget->GetXOffset();
    const int32_t y0 = DrawTarget->GetYOffset();
    // Half a text height below the end of the scale, plus one pixel, keeps the label clear of a
    // tick label centred on the lowest level.
    const int32_t y1 = c.TextHeight("X") / 2 + 1 + TopMargin + static_cast<int32_t>(Trunc(Range() / MetresPerPixel));
    const int32_t y2 = y1 + c.TextHeight(First);
    // Centred on X, but not beyond the left edge: a text 60 wide at X 20 would start at -10 and is
    // moved to 0.
    c.TextOut(x0 + std::max(0, X - c.TextWidth(First) / 2), y0 + y1, First);
    c.TextOut(x0 + std::max(0, X - c.TextWidth(Second) / 2), y0 + y2, Second);
}

void TProfileFrm::DrawVertexLabels(double Lon, double Lat)
{
    TCanvas& c = *DrawTarget->GetCanvas();
    tProfileObj& line = *ProfileLine;
    const int32_t x0 = DrawTarget->GetXOffset();
    const int32_t y0 = DrawTarget->GetYOffset();
    const int32_t W = DrawTarget->GetWidth();
    const int32_t H = DrawTarget->GetHeight();
    const int32_t bottom = H - BottomMargin;
    const uint16_t samples = line.SampleCount();
    const bool waypoints = CurrentChart && CurrentChart->ProfileWaypoint;
    c.SetBrushStyle(TBrushStyle::bsClear);
    int32_t pixels = 0;
    double nauticalMiles = 0;
    for (int32_t v = 1; v <= line.Count; ++v) {
        if (v > 1) {
            // Running sums up to vertex v: pixels place the mark along the section, nautical miles
            // go into its text.
            pixels += line.SegmentPixels(v - 1);
            nauticalMiles += GreatCircleDistance(line.LatAt(v - 1), line.LonAt(v - 1), line.LatAt(v), line.LonAt(v));
        }
        std::string first, second;
        ProfileVertexLabel(line, v, nauticalMiles, first, second);
        // Without samples (all segments under half a pixel) every label stays at
        // the left axis.
        int32_t x = LeftMargin;
        // The vertex lies at its share of all samples, including the rubber segment's, so marks
        // shift while the loose end moves. With W 700, LeftMargin 50 and 150 of 600 samples before
        // it, x is 50 + 600 * 150 / 600 = 200.
        if (v > 1 && samples > 0)
            x = LeftMargin + static_cast<int32_t>(Trunc(double(W - 2 * LeftMargin) * pixels / samples));
        c.MoveTo(x0 + x, y0 + bottom + TickLength);
        // With waypoints on, the mark runs up through the whole section; otherwise it is only a
        // tick below it.
        c.LineTo(x0 + x, y0 + (waypoints ? TopMargin : bottom));
        LabelOut(x, first, second);
    }
    // The loose end is not a vertex yet. It belongs at the right axis, where the samples end, and
    // shows its position even when distances are switched on.
    if (!line.Finished) {
        c.MoveTo(x0 + W - LeftMargin, y0 + bottom);
        c.LineTo(x0 + W - LeftMargin, y0 + bottom + TickLength);
        std::string first, second;
        PositionLines(Lon, Lat, first, second);
        LabelOut(W - LeftMargin, first, second);
    }
    c.SetBrushStyle(TBrushStyle::bsSolid);
}

} // namespace torva
