/*
 * Cuts the groups of one open vector tile to the chart's area and writes the pieces as text
 * segments. For each selected group, ExportFile picks the writer and the code to write, then feeds
 * the cells' records point by point to a clipper, whose callback passes the pieces to
 * WriteSegment. The writers are shared through ExportTextFiles and have to be open before the
 * pass, which neither opens nor commits them.
 */
#include "export/uExportFile.h"

#include <algorithm>

#include "core/uChart.h"
#include "data/uVector.h"
#include "export/uArraySpace.h"
#include "export/uExportTextFiles.h"
#include "export/uSegmentFormat.h"
#include "platform/Messages.h"

namespace torva {

namespace {

constexpr int32_t LastIceGroupCode = 22220;
constexpr int32_t FirstSpecialCode = 22222;
constexpr int32_t LastSpecialCode = 22224;

// The ExportTextFiles entry of a group's code in an ordered export; -1 when the
// table has no entry of that code.
int TargetIndex(int32_t Code, const tVectorDepthObj& Depths)
{
    const int count = Depths.Count();
    // The special sets follow the depth entries 0..count: with a count of 10, code 22222 gives 11
    // and 22224 gives 13. OpenTempFiles opens its files at the same indices, so both must change
    // together.
    if (Code >= FirstSpecialCode && Code <= LastSpecialCode) return count + (Code - FirstSpecialCode) + 1;
    // Entry 0 comes on top of the count, hence the inclusive bound; if a code occurs twice, the
    // first entry wins.
    for (int k = 0; k <= count && k < MaxDepthEntries; ++k)
        if (Depths.Items[static_cast<size_t>(k)].Code == Code) return k;
    return -1;
}

// Stops the tile: a run went beyond the array space.
struct tArraySpaceExceeded {};

} // namespace

int32_t SegmentCode(int32_t GroupCode, bool SeparateIceCodes)
{
    if (GroupCode < FirstIceCode || GroupCode > LastIceGroupCode || SeparateIceCodes) return GroupCode;
    return TrackLineClass(static_cast<uint16_t>(GroupCode));
}

void WriteSegment(tTextWriter& Out, int32_t Code, const tSegmentPoints& Points, double LonShift)
{
    // The header holds the number of points, so a piece must be complete before its first line is
    // written.
    Out.WriteLine(SegmentHeaderLine(Code, static_cast<int32_t>(Points.Lat.size())));
    for (size_t i = 0; i < Points.Lat.size(); ++i) Out.WriteLine(SegmentPointLine(Points.Lat[i], Points.Lon[i] + LonShift));
}

bool ExportFile(tPlotVectorFile& Reader, bool Ordered, bool AllCodes, bool WithCoastline)
{
    tChartObj& chart = *CurrentChart;
    const tAreaDefObj& area = *chart.Area;
    const tVectorDepthObj& depths = *chart.Depths;

    Reader.ReadHeader();
    Reader.SetCellRange();
    Reader.MakeCellGrid();
    const uint16_t lastEntry = AllCodes ? depths.Count() : depths.DepthCount;

    for (int32_t g = 0; g < Reader.GroupCount; ++g) {
        // The last entry is passed as a byte, so it is capped at 255; a plain cast would turn 256
        // into 0.
        const bool selected = Reader.SelectStyle(static_cast<uint8_t>(g), static_cast<uint8_t>(std::min<int>(lastEntry, 255)),
                                                 WithCoastline);
        if (!selected || Reader.DrawUnselected() != 0) continue;
        Reader.ReadCellDirectory(g);

        const int32_t groupCode = Reader.Codes[static_cast<size_t>(g)];
        // A group whose code has no open file (the road did not collect that code)
        // is not written.
        tTextWriter* out = ExportTextWriter(Ordered ? TargetIndex(groupCode, depths) : 0);
        if (out == nullptr) continue;
        const int32_t code = SegmentCode(groupCode, chart.SeparateIceCodes != 0);
        const double shift = AreaLongitudeShift(area.GetWest(), chart.GraticuleEast != 0);

        // A new clipper per group keeps runs of different codes apart. It cuts in unshifted
        // longitudes, and the shift is added only on writing.
        tRecordClipper clipper(area.GetSouth(), area.GetWest(), area.GetNorth(), area.GetEast(), ExportArraySpace,
                               [&](const tSegmentPoints& points) { WriteSegment(*out, code, points, shift); });
        try {
            for (int32_t column = Reader.LonCellLo; column <= Reader.LonCellHi; ++column)
                for (int32_t row = Reader.LatCellLo; row <= Reader.LatCellHi; ++row) {
                    if (!Reader.SeekCell(column, row)) continue;
                    uint16_t count = 0;
                    while (Reader.ReadRecordHeader(count)) {
                        clipper.BeginRecord();
                        for (uint16_t i = 0; i < count; ++i) {
                            double lat = 0, lon = 0;
                            Reader.ReadPoint(column, row, lat, lon);
                            // The exception leaves all the nested loops at once. Pieces already
                            // written stay in the writer, which ExportArea then drops without a
                            // commit.
                            if (!clipper.AddPoint(lat, lon)) throw tArraySpaceExceeded{};
                        }
                        clipper.EndRecord();
                    }
                }
        } catch (const tArraySpaceExceeded&) {
            ShowMessage(InsufficientArraySpaceText(false));
            return false;
        }
    }
    return true;
}

} // namespace torva
