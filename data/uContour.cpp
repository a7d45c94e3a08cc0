/*
 * Finds the contour with a point nearest the last click and keeps it as QueryContour.
 * FindContourAtPoint ends the previous query, opens the tile under the given position and measures
 * the points of nearby cells in screen pixels. It notes only where the best line lies, then reads
 * that line a second time into Points. The installed IContourQueryWindow supplies the click and
 * runs the blink timer until FreeQueryContour ends the query.
 */
#include "data/uContour.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/uVector.h"
#include "platform/Colour.h"
#include "platform/Checked.h"
#include "platform/Messages.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {

tContourObj* QueryContour = nullptr;

namespace {

IContourQueryWindow*& InstalledWindow()
{
    static IContourQueryWindow* window = nullptr;
    return window;
}

}  // namespace

IContourQueryWindow* ContourQueryWindow()
{
    return InstalledWindow();
}

void InstallContourQueryWindow(IContourQueryWindow* window)
{
    InstalledWindow() = window;
}

tContourObj::tContourObj()
{
    Trace("tContourObj.Create");
}

tContourObj::~tContourObj()
{
    Trace("tContourObj.Destroy");
    // The QPointer is null once the label has been deleted elsewhere, by its parent widget or by
    // FreeQueryContour, and deleting null does nothing.
    delete DepthLabel.data();
}

// The parameter hides the member of the same name, which stays the line's own colour for restoring
// it. Points must hold Count entries by now, as only Count is tested before Points[0] is read.
void tContourObj::Draw(uint32_t Colour)
{
    IMapWindow* window = MapWindow();
    if (!window || Count == 0) return;
    TCanvas& canvas = *window->DrawTarget().GetCanvas();
    // Copied in Colour, one pixel wide as plotted, whatever pen a line tool or the
    // zoom box keeps on the map (a not-XOR pen would show neither colour).
    const TPenKept kept(canvas);
    canvas.SetPenMode(TPenMode::pmCopy);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(Colour);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.MoveTo(Points[0].x(), Points[0].y());
    for (size_t k = 1; k < Points.size(); ++k) canvas.LineTo(Points[k].x(), Points[k].y());
}

void FreeQueryContour()
{
    if (!QueryContour) return;
    if (IContourQueryWindow* window = ContourQueryWindow()) window->SetBlinkTimer(false);
    QueryContour->Draw(QueryContour->Colour);
    delete QueryContour->DepthLabel.data();
    delete QueryContour;
    // Cleared before events are processed, so a handler running there finds no query instead of a
    // freed object.
    QueryContour = nullptr;
    QCoreApplication::processEvents();
}

void tPlotVectorFile::FindContourAtPoint(double Lat, double Lon)
{
    FreeQueryContour();
    IContourQueryWindow* host = ContourQueryWindow();
    IMapWindow* window = MapWindow();
    if (!host || !window) return;

    // Adding 90 and 360 first makes truncation act as a floor for negative degrees. Latitude 43.5
    // gives 13 - 9 = 4, and -5 gives 8 - 9 = -1.
    const int32_t latTile = Trunc((Lat + 90) / 10) - 9;
    const int32_t lonTile = Trunc((Lon + 360) / 10) - 36;
    const std::string& directory =
        MenuItems().Checked("IBCMMap") ? RegObj->IBCMDirectory : RegObj->BathymetryDirectory;
    if (!OpenTile(TilePath(directory, lonTile, latTile), lonTile, false)) return;
    // Its destructor runs on each return below and also when something throws.
    tTileCloser closeAtEnd(*this);
    ReadHeader();
    MakeCellGrid();

    // The 3 x 3 block of cells around the clicked one, inside the tile.
    const int32_t row = Trunc(Lat + 90) - 90 - 10 * latTile;
    const int32_t column = Trunc(Lon + 360) - 360 - 10 * lonTile;
    // Latitude 43.5 is row 133 - 90 - 40 = 3, so rows 2 to 4 are searched; at the tile's edge the
    // block shrinks.
    LatCellLo = std::clamp(row - 1, 0, LatCells - 1);
    LatCellHi = std::clamp(row + 1, 0, LatCells - 1);
    LonCellLo = std::clamp(column - 1, 0, LonCells - 1);
    LonCellHi = std::clamp(column + 1, 0, LonCells - 1);

    tProjectionObj& projection = *CurrentProjection;
    const QPoint mouse = host->MousePoint();
    const tChartObj& chart = *CurrentChart;
    const uint8_t lastEntry = Narrow<uint8_t>(chart.Depths->DepthCount);

    auto found = std::make_unique<tContourObj>();
    int64_t foundOffset = 0;
    double best = 99999999.9;
    for (int32_t g = 0; g < GroupCount; ++g) {
        if (!SelectStyle(static_cast<uint8_t>(g), lastEntry, false)) continue;
        ReadCellDirectory(g);
        for (int32_t c = LonCellLo; c <= LonCellHi; ++c)
            for (int32_t r = LatCellLo; r <= LatCellHi; ++r) {
                if (!SeekCell(c, r)) continue;
                int64_t offset = 0;  // words from the start of the cell's list
                uint16_t count = 0;
                while (ReadRecordHeader(count)) {
                    for (uint16_t k = 0; k < count; ++k) {
                        double lat, lon;
                        ReadPoint(c, r, lat, lon);
                        int32_t x, y;
                        projection.LatLonToScreen(lon, lat, x, y);
                        // Widened to 64 bits before subtracting, since a point far off the screen
                        // could overflow 32.
                        const double dx = double(int64_t{x} - mouse.x());
                        const double dy = double(int64_t{y} - mouse.y());
                        const double squares = dx * dx + dy * dy;
                        const double d = squares == 0 ? 0.0 : std::sqrt(squares);
                        // The distance is to the line's points, not to the segments between them;
                        // on a tie the first one found stays.
                        if (d < best) {
                            best = d;
                            found->FileName = FileName;
                            found->Column = c;
                            found->Row = r;
                            found->Count = count;
                            foundOffset = offset;
                            found->Colour = PenColour;
                            found->Style = PenStyle;
                            found->Group = g;
                        }
                    }
                    // A record is one header word and one word per point. After records of 5 and 3
                    // points the next starts at word 10.
                    offset += int64_t{count} + 1;
                }
            }
    }
    if (found->Count == 0) {
        found.reset();
        QCoreApplication::processEvents();
        return;
    }
    // Count is 16 bits wide and can reach 65535. Returning here frees the object through its
    // unique_ptr and leaves no query.
    if (found->Count > tContourObj::MaxPoints) {
        ShowMessage("Contour plotting error : Total size of Contour data exceeds maximum permitted");
        return;
    }

    // The search may have gone on to later groups, so the found line's own directory is loaded
    // again before CellOffsets is used. The factor 4 turns words into bytes: word 10 lies 40 bytes
    // into the list.
    ReadCellDirectory(found->Group);
    Stream->Seek((int64_t{CellOffsets[found->Column][found->Row]} + foundOffset) * 4);
    uint16_t count = 0;
    // Reading the header again moves the stream on to the first point.
    ReadRecordHeader(count);
    found->Points.resize(found->Count);
    for (QPoint& p : found->Points) {
        double lat, lon;
        ReadPoint(found->Column, found->Row, lat, lon);
        int32_t x, y;
        projection.LatLonToScreen(lon, lat, x, y);
        p = QPoint(x, y);
    }

    auto* label = new QLabel(host->MapImageParent());
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    // The depth is a caption on the map: the pointer over it is the map's (a right
    // press there ends the query like anywhere else).
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(chart.QueryContourText));
    label->setPalette(palette);
    label->setText(ToQString(std::to_string(Codes[static_cast<size_t>(found->Group)])));
    // The label needs its final size before the edge test. On an image 800 wide, a click at 780
    // with a label 40 wide puts it at 760.
    label->adjustSize();
    int left = mouse.x(), top = mouse.y();
    if (left + label->width() > window->MapImageWidth()) left = window->MapImageWidth() - label->width();
    if (top + label->height() > window->MapImageHeight()) top = window->MapImageHeight() - label->height();
    label->move(left, top);
    label->show();
    found->DepthLabel = label;

    // Set only when the object is complete; the timer starts last, once there is a line to blink.
    QueryContour = found.release();
    QueryContour->Draw(chart.QueryContourLine.Colour);
    host->SetBlinkTimer(true);
}

}  // namespace torva
