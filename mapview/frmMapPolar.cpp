// The map window's polar graticule: parallels as circles round the pole with
// labels beside the central meridian, meridians as rays with labels on the rim
// (unzoomed) or on the map's edges (zoomed); and the polar outline.
#include <QCoreApplication>
#include <QFont>
#include <cmath>

#include "core/TextResolution.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "mapview/GraticulePen.h"
#include "mapview/frmMap.h"
#include "platform/Checked.h"
#include "platform/MenuItems.h"

namespace torva {

namespace {

// GraticuleEast cleared while the labels are placed, so that the projection's
// inverse gives longitudes in -180..180; put back on every exit.
class LongitudesWest {
public:
    explicit LongitudesWest(tChartObj& chart) : chart_(chart), saved_(chart.GraticuleEast)
    {
        chart_.GraticuleEast = 0;
        // The projection is updated after the flag changes so that its conversions follow the new
        // setting; the destructor does the same after putting the saved value back.
        CurrentProjection->UpdateView();
    }
    ~LongitudesWest()
    {
        chart_.GraticuleEast = saved_;
        if (CurrentProjection)
            CurrentProjection->UpdateView();
    }
    LongitudesWest(const LongitudesWest&) = delete;
    LongitudesWest& operator=(const LongitudesWest&) = delete;

private:
    tChartObj& chart_;
    uint8_t saved_;
};

// Degrees between neighbouring lines. Both values are used as divisors in DrawPolarGraticule, so
// neither may be zero.
struct PolarSpacing {
    int32_t Meridians;
    int32_t Parallels;
};

// The first checked item wins, so the order of the tests matters. With none of them checked,
// meridians come every 10 degrees and parallels every 2.
PolarSpacing PolarSpacingFromMenu()
{
    const IMenuItems& menu = MenuItems();
    if (menu.Checked("GraticuleFractional") || menu.Checked("Graticule1Degree"))
        return {1, 1};
    if (menu.Checked("Graticule2Degrees"))
        return {2, 2};
    if (menu.Checked("Graticule5Degrees"))
        return {5, 5};
    if (menu.Checked("Graticule10Degrees"))
        return {10, 5};
    if (menu.Checked("Graticule20Degrees"))
        return {20, 5};
    return {10, 2};
}

// The result is a divisor in CreateRotatedFont, so an unset resolution falls back to 96.
int ScreenPpi(const tCanvasClass& target)
{
    // The target keeps the screen's resolution, also while printing.
    return target.GetPixelsPerInchY() > 0 ? target.GetPixelsPerInchY() : 96;
}

} // namespace

// Sets the label font and records the angle. The font itself stays unturned: RotatedTextOut turns
// the painter by rotatedAngle_. Text widths and heights measured after this call are therefore
// those of level text in the label font.
void TMapFrm::CreateRotatedFont(int32_t Angle)
{
    TCanvas* canvas = DrawTarget().GetCanvas();
    if (!canvas || !CurrentChart)
        return;
    // Only the first call keeps the canvas font. A second call before RestoreRotatedFont would
    // otherwise save the label font as the one to put back.
    if (!rotated_)
        keptFont_ = canvas->Font();
    const tCanvasClass& target = DrawTarget();
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    // A cell of GraticuleFontSize screen pixels, at the same size on a printed page.
    const int cell = Trunc(static_cast<double>(CurrentChart->GraticuleFontSize) * TextPixelsPerInchY(target) /
                           ScreenPpi(target));
    // Qt accepts only pixel sizes above zero. As an example, size 12 with 600 text pixels per inch
    // on a 96 ppi screen gives 12 * 600 / 96 = 75.
    font.setPixelSize(std::max(1, cell));
    font.setWeight(this->font().bold() && !this->font().italic() && !this->font().underline() &&
                           !this->font().strikeOut()
                       ? QFont::Bold
                       : QFont::Normal);
    canvas->SetFont(font);
    rotatedAngle_ = Angle;
    rotated_ = true;
}

// Does nothing unless a label font is set, so the guard in DrawPolarGraticule can call it again
// after a normal restore.
void TMapFrm::RestoreRotatedFont()
{
    if (!rotated_)
        return;
    if (TCanvas* canvas = DrawTarget().GetCanvas())
        canvas->SetFont(keptFont_);
    rotated_ = false;
    rotatedAngle_ = 0;
    if (CurrentChart) {
        QFont own = font();
        own.setPointSize(std::max<int>(1, CurrentChart->GraticuleFontSize));
        setFont(own);
    }
    // Event handlers can run here, between two labels, while the graticule is still partly drawn.
    QCoreApplication::processEvents();
}

// X and Y are map pixels without the target's offsets, which are added here; callers must not add
// them first.
void TMapFrm::RotatedTextOut(int32_t X, int32_t Y, const std::string& Text)
{
    TCanvas* canvas = DrawTarget().GetCanvas();
    if (!canvas)
        return;
    const int x = X + DrawTarget().GetXOffset();
    const int y = Y + DrawTarget().GetYOffset();
    if (rotatedAngle_ % 360 == 0) {
        canvas->TextOut(x, y, Text);
        return;
    }
    QPainter& p = canvas->Painter();
    // Moving the origin to the anchor makes the text turn about its own starting point. At 90
    // degrees it runs up the screen from there, at 270 down, and at 180 to the left and upside
    // down.
    p.save();
    p.translate(x, y);
    p.rotate(-rotatedAngle_); // counter-clockwise on the screen
    canvas->TextOut(0, 0, Text);
    p.restore();
}

void TMapFrm::MeridianLabelOut(const char* Edge, int32_t X, int32_t Y)
{
    RotatedTextOut(X, Y, polar_.Text);
    // The hook gets the edge name, the longitude and the position before the offsets are added.
    if (OnPolarLabel)
        OnPolarLabel(Edge, polar_.L, X, Y);
}

// True when the point lies on the equator's side of the inner limit, where the meridians end. The
// side labels and the top label are dropped when their anchor fails this test.
bool TMapFrm::BeyondInnerLimit(int32_t X, int32_t Y)
{
    double lon = 0, lat = 0;
    CurrentProjection->ScreenToLatLon(X, Y, lon, lat);
    return polar_.North ? lat < polar_.NorthLimit : lat > polar_.SouthLimit;
}

// Solves y = m * x + b for the bottom edge. The slope must not be zero, which LabelZoomedMeridian
// ensures by handling level rays before it calls any edge routine.
void TMapFrm::PlaceBottomLabel()
{
    TCanvas& c = *DrawTarget().GetCanvas();
    CreateRotatedFont(0);
    const int wA = c.TextWidth("A"), hA = c.TextHeight("A");
    const tPolarLabel& s = polar_;
    const int32_t y = s.H - hA;
    const int32_t base = Trunc((s.H - s.b) / s.m);
    // The label stands beside the ray, not on it: either half an "A" to the right of the crossing,
    // or to the left by its own width and half an "A".
    const int32_t x = (s.L > s.M || s.L < s.M - 270) ? base + wA / 2 : base - c.TextWidth(s.Text) - wA / 2;
    MeridianLabelOut("bottom", x, y);
    RestoreRotatedFont();
}

// The text runs upwards, with its height filling the strip from x to the right edge. The ray meets
// that edge at W * m + b.
void TMapFrm::PlaceRightLabel()
{
    TCanvas& c = *DrawTarget().GetCanvas();
    CreateRotatedFont(90);
    const int wA = c.TextWidth("A"), hA = c.TextHeight("A");
    const tPolarLabel& s = polar_;
    const int32_t x = s.W - hA;
    const int32_t edge = Trunc(s.W * s.m + s.b);
    // Text grows upwards from y. For a ray going down from the pole it starts one "A" above the
    // crossing; otherwise it starts far enough below to end one "A" under it.
    const int32_t y = s.CY < s.Y ? edge - wA : edge + c.TextWidth(s.Text) + wA;
    if (BeyondInnerLimit(x, y))
        MeridianLabelOut("right", x, y);
    RestoreRotatedFont();
}

void TMapFrm::PlaceLeftLabel()
{
    TCanvas& c = *DrawTarget().GetCanvas();
    CreateRotatedFont(270);
    const int wA = c.TextWidth("A"), hA = c.TextHeight("A");
    const tPolarLabel& s = polar_;
    const int32_t x = hA;
    // The ray crosses x = 0 at y = b, and the text runs downwards. To stand above the crossing it
    // must start higher by its whole width plus half an "A".
    const int32_t y = (s.CX < s.X && s.CY < s.Y) ? Trunc(s.b) - c.TextWidth(s.Text) - wA / 2 : Trunc(s.b) + wA;
    if (BeyondInnerLimit(x, y))
        MeridianLabelOut("left", x, y);
    RestoreRotatedFont();
}

void TMapFrm::PlaceTopLabel()
{
    TCanvas& c = *DrawTarget().GetCanvas();
    CreateRotatedFont(180);
    const int wA = c.TextWidth("A"), hA = c.TextHeight("A");
    const tPolarLabel& s = polar_;
    int32_t x = 0, y = 0;
    // Upside-down text runs left from x. With M = 0, meridian 120 starts a text width and an "A"
    // right of the crossing and so ends to its right, while -120 starts at the crossing and lies
    // to its left.
    if (s.L > s.M + 90 || s.L < s.M - 180) {
        x = Trunc(-s.b / s.m) + c.TextWidth(s.Text + "A");
        y = hA;
    } else if (s.L < s.M - 90) {
        x = Trunc(-s.b / s.m);
        y = hA;
    } else {
        x = hA;
        y = Trunc(s.b) + wA;
    }
    if (BeyondInnerLimit(x, y))
        MeridianLabelOut("top", x, y);
    RestoreRotatedFont();
}

// Picks the edge for one meridian's label. DrawPolarGraticule must have set L, Text, the outer end
// X, Y and the centre CX, CY in polar_ beforehand; the slope m and intercept b are filled in here
// for the edge routines.
void TMapFrm::LabelZoomedMeridian()
{
    tPolarLabel& s = polar_;
    TCanvas& c = *DrawTarget().GetCanvas();
    // A meridian running from a pole above the map upwards, or from a pole below
    // it downwards, never crosses the map: it gets no label (else it would sit on
    // the label of the meridian opposite).
    if ((s.CY < 0 && s.Y <= s.CY) || (s.CY > s.H && s.Y >= s.CY))
        return;
    // An upright ray has no finite slope, so it is settled by its longitude. Another meridian
    // whose end merely rounds to the same pixel column gets no label.
    if (s.X == s.CX) {
        if (s.L == s.M && s.CY < s.H) {
            CreateRotatedFont(0);
            MeridianLabelOut("bottom", s.X + c.TextWidth("A") / 2, s.H - c.TextHeight("A"));
            RestoreRotatedFont();
        } else if (s.L == s.M + 180 || s.L == s.M - 180) {
            CreateRotatedFont(180);
            MeridianLabelOut("top", s.X + c.TextWidth("A") / 2 + c.TextWidth(s.Text), c.TextHeight("A"));
            RestoreRotatedFont();
        }
        return;
    }
    // A level ray has slope zero, and the crossings below divide by the slope, so it must leave
    // here.
    if (s.Y == s.CY) {
        if (s.L == s.M - 90) {
            CreateRotatedFont(270);
            MeridianLabelOut("left", c.TextHeight("A"), s.Y + c.TextWidth("A") / 2);
            RestoreRotatedFont();
        } else if (s.L == s.M + 90 || s.L == s.M - 270) {
            CreateRotatedFont(90);
            MeridianLabelOut("right", s.W - c.TextHeight("A"), s.Y - c.TextWidth("A") / 2);
            RestoreRotatedFont();
        }
        return;
    }
    // With the centre at (200, -100) and the outer end at (500, 800), m = 900 / 300 = 3 and b =
    // 800 - 1500 = -700. On a map 600 high and 800 wide the bottom crossing is 1300 / 3, rounded
    // to 433, so the bottom label fits.
    s.m = static_cast<double>(s.Y - s.CY) / (s.X - s.CX);
    s.b = s.Y - s.m * s.X;
    const int32_t xb = Round((s.H - s.b) / s.m);
    const int32_t xt = Round(-s.b / s.m);
    const bool bottomFits = 0 < xb && xb < s.W;

    // The edge routines for a pole inside the map's height, lower half.
    auto lowerHalf = [&] {
        if (bottomFits)
            PlaceBottomLabel();
        else if (s.CX > s.W)
            PlaceLeftLabel();
        else if (s.CX < 0)
            PlaceRightLabel();
        else if (s.North ? s.CX > s.X : s.CX < s.X)
            PlaceLeftLabel();
        else
            PlaceRightLabel();
    };

    if (s.CY > s.H) {
        if (s.North ? (s.CY > s.Y && 0 < s.X && s.X < s.W) : s.CY > s.Y)
            PlaceTopLabel();
        else if (s.North ? s.CX > s.W : s.CX > s.X)
            PlaceLeftLabel();
        else
            PlaceRightLabel();
    } else if (s.CY < 0) {
        if (bottomFits)
            PlaceBottomLabel();
        else if (s.North ? s.CX < 0 : s.CX > s.X)
            PlaceLeftLabel();
        else
            PlaceRightLabel();
    } else {
        // Brings L to the same turn as M across the 180 degree line. With M = 150, L = -170
        // becomes 190, which lies within 60 to 240 and so counts as the lower half.
        double a = s.L;
        if (s.M > 90 && s.L < 0)
            a = s.L + 360;
        else if (s.M < -90 && s.L > 90)
            a = s.L - 360;
        const bool lower = s.M - 90 <= a && a <= s.M + 90;
        if (!lower && 0 < xt && xt < s.W)
            PlaceTopLabel();
        else
            lowerHalf();
    }
}

// Draws each meridian's label and then its line, and the parallels last. Line ends get the
// target's offsets here, while label positions are passed on without them because RotatedTextOut
// adds them.
void TMapFrm::DrawPolarGraticule()
{
    TCanvas* canvas = DrawTarget().GetCanvas();
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    if (!canvas || !CurrentChart || !CurrentChart->Area || !polar)
        return;
    tChartObj& chart = *CurrentChart;
    const tAreaDefObj& area = *chart.Area;
    const tCanvasClass& target = DrawTarget();
    const int xo = target.GetXOffset();
    const int yo = target.GetYOffset();

    const PolarSpacing spacing = PolarSpacingFromMenu();
    GraticulePen pen(*canvas, target, chart);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    // Locals are destroyed in reverse order, so the font guard declared below acts before the
    // longitude setting is put back.
    LongitudesWest west(chart);
    struct FontBack {
        TMapFrm& frm;
        ~FontBack() { frm.RestoreRotatedFont(); }
    } fontBack{*this};

    try {
        const bool north = polar->IsNorth != 0;
        const double M = polar->GetCentreLon();
        const double south = area.GetSouth(), northLat = area.GetNorth();
        const double westLon = area.GetWest(), eastLon = area.GetEast();
        // Capping at 89 stops the meridians a degree short of the pole, where they would all run
        // together.
        const int32_t northLimit = std::min(89, Round(northLat));
        const int32_t southLimit = std::max(-89, Round(south));
        const double outer = north ? south : northLat;
        const int32_t inner = north ? northLimit : southLimit;
        const bool zoomed = area.HasPrevious();
        polar_ = tPolarLabel();
        polar_.M = M;
        polar_.North = north;
        polar_.NorthLimit = northLimit;
        polar_.SouthLimit = southLimit;
        polar_.W = target.GetWidth();
        polar_.H = target.GetHeight();

        // Meridians.
        for (int32_t L = Trunc(westLon + 1e-10); L <= Trunc(eastLon + 1e-10); ++L) {
            // The remainder is zero for multiples on both sides of zero, so -20 passes a spacing
            // of 10 just as 20 does.
            if (L % spacing.Meridians != 0)
                continue;
            const std::string text = std::to_string(L);
            if (!zoomed) {
                int32_t x0 = 0, y0 = 0;
                // Finds half the label's width as an angle, so that the label can be centred on
                // its ray. With M = 30 and the shifted rim point at longitude 26, d is -2 and the
                // label for 60 starts at 58.
                CurrentProjection->LatLonToScreen(M, outer, x0, y0);
                CreateRotatedFont(0);
                const int w = canvas->TextWidth(text);
                RestoreRotatedFont();
                double lambda = 0, lat = 0;
                double d = 0;
                if (M < 0) {
                    CurrentProjection->ScreenToLatLon(x0 + w, y0, lambda, lat);
                    d = (M - lambda) / 2;
                } else {
                    CurrentProjection->ScreenToLatLon(x0 - w, y0, lambda, lat);
                    d = (lambda - M) / 2;
                }
                // Finer spacings still draw their meridians on the unzoomed map, but only
                // multiples of ten are labelled.
                if (L % 10 == 0) {
                    int32_t x = 0, y = 0;
                    CurrentProjection->LatLonToScreen(L + d, outer, x, y);
                    CreateRotatedFont(north ? L - Trunc(M) : 360 - L - Trunc(M));
                    polar_.L = L;
                    polar_.Text = text;
                    MeridianLabelOut("rim", x, y);
                    RestoreRotatedFont();
                }
            } else {
                // Everything LabelZoomedMeridian reads for this meridian must be set before the
                // call, since polar_ still holds the previous meridian's values.
                polar_.L = L;
                polar_.Text = text;
                CurrentProjection->LatLonToScreen(L, outer, polar_.X, polar_.Y);
                polar_.CX = polar->GetCentreX();
                polar_.CY = polar->GetCentreY();
                LabelZoomedMeridian();
            }
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            CurrentProjection->LatLonToScreen(L, outer, x1, y1);
            CurrentProjection->LatLonToScreen(L, inner, x2, y2);
            canvas->MoveTo(xo + x1, yo + y1);
            canvas->LineTo(xo + x2, yo + y2);
        }

        // Parallels.
        const int halfX = canvas->TextWidth("X") / 2;
        const int halfY = canvas->TextHeight("X") / 2;
        const int32_t first = Round(outer + 1e-10);
        const int32_t dir = north ? 1 : -1;
        for (int32_t P = first; north ? P <= inner : P >= inner; P += dir) {
            if (P % spacing.Parallels != 0)
                continue;
            // The circle is drawn as one-degree chords, starting and ending a whole degree further
            // out, so that fractional bounds are covered: 20.5 ends at 21.
            for (int32_t lm = Trunc(westLon) - 1; lm <= Trunc(eastLon) + 1; ++lm) {
                int32_t x = 0, y = 0;
                CurrentProjection->LatLonToScreen(lm, P, x, y);
                if (lm == Trunc(westLon) - 1)
                    canvas->MoveTo(xo + x, yo + y);
                else
                    canvas->LineTo(xo + x, yo + y);
            }
            // A parallel on the area's outer edge, or rounded to just beyond it, is drawn but not
            // labelled.
            if (north ? P > south : P < northLat) {
                int32_t x = 0, y = 0;
                CurrentProjection->LatLonToScreen(M, P, x, y);
                canvas->TextOut(xo + x + halfX, yo + y - halfY, std::to_string(P));
            }
        }
    } catch (const ERangeError&) {
        // Ends the graticule quietly; the guards put the chart and canvas back.
    }
}

// Paints a ring in the background colour from the area's outer edge to a whole degree outside it,
// covering what was drawn there.
void TMapFrm::DrawPolarOutline()
{
    TCanvas* canvas = DrawTarget().GetCanvas();
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    if (!canvas || !CurrentChart || !CurrentChart->Area || !polar)
        return;
    CurrentProjection->UpdateView();
    const tAreaDefObj& area = *CurrentChart->Area;
    const bool north = polar->IsNorth != 0;
    const double limit = north ? area.GetSouth() : area.GetNorth();
    // A northern map with its south bound at 55.5 is covered down to Trunc(54.5) = 54.
    const int32_t outer = north ? Trunc(area.GetSouth() - 1) : Trunc(area.GetNorth() + 1);
    const int xo = DrawTarget().GetXOffset();
    const int yo = DrawTarget().GetYOffset();
    canvas->SetPenColor(CurrentChart->Background);
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(CurrentChart->Background);
    canvas->SetBrushStyle(TBrushStyle::bsSolid);
    // Each quadrilateral spans one degree, so its straight sides stay close to the curve; the last
    // one, 180 to 181, repeats the first.
    for (int32_t k = -180; k <= 180; ++k) {
        QPoint q[4];
        const double lons[4] = {double(k), double(k), double(k + 1), double(k + 1)};
        const double lats[4] = {limit, double(outer), double(outer), limit};
        for (int i = 0; i < 4; ++i) {
            int32_t x = 0, y = 0;
            CurrentProjection->LatLonToScreen(lons[i], lats[i], x, y);
            q[i] = QPoint(xo + x, yo + y);
        }
        canvas->Polygon(q, 4);
    }
}

} // namespace torva
