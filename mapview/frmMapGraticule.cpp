// The map window's cylindrical graticule: parallels and meridians at a spacing
// chosen from the chart's setting and the area, labelled at the map's edges.
#include <QApplication>
#include <QFont>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "core/uProjection.h"
#include "mapview/GraticuleLabels.h"
#include "mapview/GraticulePen.h"
#include "mapview/frmMap.h"
#include "platform/Checked.h"
#include "platform/Cursors.h"
#include "platform/MenuItems.h"

namespace torva {

// Draws lines of latitude and longitude over the map, with their values at the map's edges.
// DrawGraticuleFrame shows the busy cursor, lets waiting events run, updates the projection's view
// and then picks the polar or the cylindrical drawing. The cylindrical one steps through each axis
// in whole fractions of a degree, asks the projection for the pixel and skips lines off the map.
// Positions come from CurrentProjection, so its view is updated before drawing starts.
void TMapFrm::DrawGraticuleFrame()
{
    QApplication::setOverrideCursor(ScreenCursor(crHourGlass));
    // The destructor puts the cursor back on the early return and on an exception too; Qt stacks
    // override cursors, so a missed restore would leave the hourglass showing.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    QCoreApplication::processEvents();
    // Tested after the events have run, because a handler may have changed these globals
    // meanwhile.
    if (!CurrentChart || !CurrentProjection)
        return;
    CurrentProjection->UpdateView();
    if (CurrentChart->Projection == 3)
        DrawPolarGraticule();
    else
        DrawGraticule();
}

void TMapFrm::DrawGraticule()
{
    TCanvas* canvas = DrawTarget().GetCanvas();
    if (!canvas || !CurrentChart || !CurrentChart->Area || !CurrentProjection)
        return;
    const tChartObj& chart = *CurrentChart;
    const tAreaDefObj& area = *chart.Area;
    const tCanvasClass& target = DrawTarget();
    const int xo = target.GetXOffset();
    const int yo = target.GetYOffset();
    const int w = target.GetWidth();
    const int h = target.GetHeight();

    GraticulePen pen(*canvas, target, chart);
    try {
        // Widening by a degree before truncating towards zero keeps the limits outside the area on
        // both sides of zero: a south of 10.5 gives 9, and -10.5 gives -11.
        const int32_t s0 = Trunc(area.GetSouth() - 1);
        const int32_t n0 = Trunc(area.GetNorth() + 1);
        const int32_t w0 = Trunc(area.GetWest() - 1);
        const int32_t e0 = Trunc(area.GetEast() + 1);
        const bool decimal = MenuItems().Checked("GraticuleFormatDD");
        const tGraticuleLabelContext context{chart.GraticuleFormat, area.LatSpan(), area.LonSpan()};

        // Parallels.
        const tGraticuleAxis lat = PrepareGraticuleAxis(
            GraticuleStepOf(chart.GraticuleScale, area.LatSpan()), decimal, area.LatSpan(), true);
        // The counter is in 1/Subdivisions of a degree, which keeps the step test in exact
        // integers. With 60 subdivisions and a step of 30, i = 90 is drawn at 1.5 degrees, and -90
        // passes the test as well.
        for (int32_t i = CheckedMul(s0, lat.Subdivisions); i <= CheckedMul(n0, lat.Subdivisions); ++i) {
            if (i % lat.Step != 0)
                continue;
            int32_t x = 0, y = 0;
            CurrentProjection->LatLonToScreen(0, static_cast<double>(i) / lat.Subdivisions, x, y);
            if (y < 0 || y > h - 1)
                continue;
            const std::string label = ParallelLabel(i, lat, context, LoadStr(65240), LoadStr(65241));
            const int lw = canvas->TextWidth(label);
            const int lh = canvas->TextHeight(label);
            // The line stops a label's width short of each side, so the text stays clear of it.
            canvas->MoveTo(xo + lw, yo + y);
            canvas->LineTo(xo + w - lw, yo + y);
            // A label that would be cut off at the top or bottom is left out, though its line is
            // drawn. With a text height of 12 and h = 400, labels appear for y from 7 to 393.
            if (lh / 2 < y && y + lh / 2 < h) {
                canvas->TextOut(xo, yo + y - lh / 2, label);
                canvas->TextOut(xo + w - lw, yo + y - lh / 2, label);
            }
        }

        // Meridians.
        const tGraticuleAxis lon = PrepareGraticuleAxis(
            GraticuleStepOf(chart.GraticuleScale, area.LonSpan()), decimal, area.LonSpan(), false);
        for (int32_t i = CheckedMul(w0, lon.Subdivisions); i <= CheckedMul(e0, lon.Subdivisions); ++i) {
            if (i % lon.Step != 0)
                continue;
            int32_t x = 0, y = 0;
            // On a cylindrical map a meridian has one x at any latitude, so the equator serves and
            // y is ignored.
            CurrentProjection->LatLonToScreen(static_cast<double>(i) / lon.Subdivisions, 0, x, y);
            if (x < 0 || x > w - 1)
                continue;
            const std::string label = MeridianLabel(i, lon, context, chart.GraticuleEast != 0,
                                                    LoadStr(65243), LoadStr(65242));
            const int lw = canvas->TextWidth(label);
            const int lh = canvas->TextHeight(label);
            canvas->MoveTo(xo + x, yo + lh);
            canvas->LineTo(xo + x, yo + h - lh);
            if (lw / 2 < x && x + lw / 2 < w) {
                canvas->TextOut(xo + x - lw / 2, yo + h - lh, label);
                canvas->TextOut(xo + x - lw / 2, yo, label);
            }
        }
    } catch (const ERangeError&) {
        // A value beyond its field ends the graticule quietly; what is drawn stays.
    }
}

} // namespace torva
