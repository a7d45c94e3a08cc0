// Plotting of the vector tiles of the current area: the contour pass, the coastline
// pass (WVS and SCAR tiles at a chosen or automatic scale) and the trackline pass.
#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/uLinePattern.h"
#include "data/uVectorCanvas.h"
#include "data/uVector.h"
#include "data/uVectorScale.h"
#include "platform/Checked.h"
#include "platform/MenuItems.h"

namespace torva {

namespace {

// Restores a depth-code entry's enabled flag when the pass ends, however it ends.
class EnabledGuard {
public:
    // Holds a reference, so the entry must outlive the guard. The flag is saved here, which is why
    // the guard has to be made before the flag is changed.
    explicit EnabledGuard(tDepthObj& entry) : entry_(entry), saved_(entry.Enabled) {}
    ~EnabledGuard() { entry_.Enabled = saved_; }
    EnabledGuard(const EnabledGuard&) = delete;
    EnabledGuard& operator=(const EnabledGuard&) = delete;

private:
    tDepthObj& entry_;
    uint8_t saved_;
};

}  // namespace

// Runs up to three passes over the same tile range, each with its own directories and its own
// flags for Plot. Later passes draw over earlier ones: contours lie lowest, then the coastline,
// then tracklines.
void tPlotVectorFile::PlotArea()
{
    tChartObj& chart = *CurrentChart;
    const tAreaDefObj& area = *chart.Area;
    const tTileRange tiles = VectorTileRange(area.GetSouth(), area.GetWest(), area.GetNorth(), area.GetEast());
    IMenuItems& menu = MenuItems();
    // With this mark the coastline is taken from the contour tiles; the WVS and SCAR pass then
    // does not run, so the coastline is not plotted twice.
    const bool contourCoast = menu.Checked("NotWVSRes1");

    // Visits the tiles column by column, south to north in each column.
    auto eachTile = [&](auto&& visit) {
        for (int32_t lon = tiles.LonLo; lon <= tiles.LonHi; ++lon)
            for (int32_t lat = tiles.LatLo; lat <= tiles.LatHi; ++lat) visit(lon, lat);
    };
    auto plotTile = [this](const std::string& directory, int32_t lon, int32_t lat, bool special,
                           bool allCodes, bool includeCoast) {
        // A tile that does not open is skipped and the others are still plotted. The longitude
        // index is passed on unwrapped, so 18 stays 18 for a tile drawn past the 180th meridian.
        if (!OpenTile(TilePath(directory, lon, lat), lon, special)) return;
        Plot(allCodes, includeCoast);
    };

    if (chart.BathymetryDisplay || (chart.CoastlineDisplay && contourCoast)) {
        const std::string& directory =
            menu.Checked("IBCMMap") ? RegObj->IBCMDirectory : RegObj->BathymetryDirectory;
        const bool includeCoast = chart.CoastlineDisplay && contourCoast;
        eachTile([&](int32_t lon, int32_t lat) {
            plotTile(directory, lon, lat, false, contourCoast, includeCoast);
        });
    }

    if (chart.CoastlineDisplay && !contourCoast) {
        // Entry 0 is the coastline. It is enabled for this pass whatever the user chose, since
        // SelectStyle would otherwise draw it with the Unselected pen or not at all.
        tDepthObj& coastline = chart.Depths->Items[0];
        EnabledGuard restore(coastline);
        coastline.Enabled = 1;
        // The scale slots run 0..5 but the directory lists are indexed from 1, so full resolution
        // (slot 0) reads directory 1 and slot 5 reads directory 6.
        const size_t slot = static_cast<size_t>(CoastlineScale(area.LatSpan(), area.LonSpan())) + 1;
        eachTile([&](int32_t lon, int32_t lat) {
            plotTile(RegObj->WVSDirectory[slot], lon, lat, false, false, true);
            // SCAR tiles are matched against the whole depth-code list, WVS tiles only against its
            // leading part (see lastEntry in Plot).
            plotTile(RegObj->SCARDirectory[slot], lon, lat, false, true, true);
        });
    }

    if ((chart.Trackline2.Visible && !chart.IsIBCM()) || chart.Trackline3.Visible ||
        chart.Trackline4.Visible) {
        // Cleared once before the first tile, not for each tile, so that after the pass it holds
        // the codes met in the whole area.
        SpecialSetSeen.Clear();
        const std::string& directory =
            chart.UseTORVATracklines ? RegObj->TORVATracklineDirectory : RegObj->GeodasTracklineDirectory;
        eachTile([&](int32_t lon, int32_t lat) { plotTile(directory, lon, lat, true, false, false); });
    }
}

// Draws the tile that OpenTile has just opened: for each group that SelectStyle accepts, it walks
// the cells in range and the records of each cell. The tile is closed on every way out, exceptions
// included.
void tPlotVectorFile::Plot(bool AllCodes, bool IncludeCoast)
{
    tTileCloser closeAtEnd(*this);

    ReadHeader();
    SetCellRange();
    MakeCellGrid();

    IMapWindow& window = *MapWindow();
    tCanvasClass& target = window.DrawTarget();
    tTargetVectorCanvas targetCanvas(*target.GetCanvas(), window.Printing());
    // A canvas set from outside replaces the window's, but the offsets below still come from the
    // drawing target.
    tVectorCanvas& canvas = Canvas ? *Canvas : targetCanvas;
    const int32_t xOffset = target.GetXOffset();
    const int32_t yOffset = target.GetYOffset();
    tProjectionObj& projection = *CurrentProjection;
    const tChartObj& chart = *CurrentChart;
    // The last index SelectStyle may look at, inclusive; it caps the value to the table's size
    // itself.
    const uint8_t lastEntry = Narrow<uint8_t>(AllCodes ? chart.Depths->Count() : chart.Depths->DepthCount);

    // Each call takes the next point from the tile, so a record of n points needs exactly n calls.
    // One more or one less and the next record header would be read from the wrong place.
    auto toPixel = [&](int32_t column, int32_t row, int32_t& X, int32_t& Y) {
        double lat, lon;
        ReadPoint(column, row, lat, lon);
        projection.LatLonToScreen(lon, lat, X, Y);
        X = CheckedAdd(X, xOffset);
        Y = CheckedAdd(Y, yOffset);
    };

    tLinePattern pattern;
    for (int32_t g = 0; g < GroupCount; ++g) {
        // A refused group is left before its cell directory is read.
        if (!SelectStyle(static_cast<uint8_t>(g), lastEntry, IncludeCoast)) continue;
        ReadCellDirectory(g);
        canvas.SetPen(PenColour);
        for (int32_t column = LonCellLo; column <= LonCellHi; ++column)
            for (int32_t row = LatCellLo; row <= LatCellHi; ++row) {
                if (!SeekCell(column, row)) continue;
                uint16_t count = 0;
                while (ReadRecordHeader(count)) {
                    // Going on to toPixel here would consume the next record's header as if it
                    // were a point.
                    if (count == 0) continue;  // an empty record draws nothing
                    int32_t X, Y;
                    toPixel(column, row, X, Y);
                    if (count == 1) {  // an isolated sounding, in every tile set
                        canvas.Symbol(X, Y, chart.Trackline4.Style, chart.Trackline4.Colour);
                        continue;
                    }
                    // Set again for each line, so that the line does not depend on what a symbol
                    // drawn just before left on the canvas.
                    canvas.SetPen(PenColour);
                    // Solid lines use the canvas's own current point; dashed and dotted ones
                    // continue from the point kept in the pattern, which restarts with each
                    // record.
                    if (PenStyle == 0)
                        canvas.MoveTo(X, Y);
                    else
                        pattern.Start(X, Y);
                    for (uint16_t k = 1; k < count; ++k) {
                        // The point is read before the style is looked at: a style outside 0..4
                        // draws nothing, yet its points are still passed over.
                        toPixel(column, row, X, Y);
                        switch (PenStyle) {
                        case 0: canvas.LineTo(X, Y); break;
                        case 1: case 3: pattern.DashSegment(canvas, X, Y); break;
                        case 2: case 4: pattern.DotSegment(canvas, X, Y); break;
                        default: break;
                        }
                    }
                }
            }
    }
}

void tPlotVectorFile::SetCellRange()
{
    const tAreaDefObj& area = *CurrentChart->Area;
    SetCellRange(area.GetSouth(), area.GetWest(), area.GetNorth(), area.GetEast());
}

}  // namespace torva
