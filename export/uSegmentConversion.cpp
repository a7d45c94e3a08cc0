/*
 * Supplies the steps shared by writers that convert a segment file: reading one segment into
 * parallel latitude and longitude arrays, gathering a bounding box and deleting the file. A writer
 * calls ReadSegmentForConversion until the end of the file, adds the arrays to a tBoundingBox and
 * finally passes that box to HeaderBox. Its reader should be closed before
 * DeleteConvertedSegmentFile is called.
 */
#include "export/uSegmentConversion.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>

#include "core/uChart.h"
#include "export/uClip.h"
#include "export/uSegmentFormat.h"
#include "platform/Messages.h"

namespace torva {

void tBoundingBox::Add(double Lat, double Lon)
{
    // The first point sets all four edges; comparing it with the initial zeros would stretch the
    // box to 0, 0.
    if (empty_) {
        west_ = east_ = Lon;
        south_ = north_ = Lat;
        empty_ = false;
        return;
    }
    west_ = std::min(west_, Lon);
    east_ = std::max(east_, Lon);
    south_ = std::min(south_, Lat);
    north_ = std::max(north_, Lat);
}

void tBoundingBox::Add(const std::vector<double>& Lat, const std::vector<double>& Lon)
{
    for (size_t i = 0; i < Lat.size() && i < Lon.size(); ++i) Add(Lat[i], Lon[i]);
}

tBoundingBox HeaderBox(const tBoundingBox& Shapes)
{
    // With no shapes and no chart area the empty box is returned, and its four edges read as 0.
    if (!Shapes.Empty() || CurrentChart == nullptr || CurrentChart->Area == nullptr) return Shapes;
    const tAreaDefObj& area = *CurrentChart->Area;
    const double shift = AreaLongitudeShift(area.GetWest(), CurrentChart->GraticuleEast != 0);
    tBoundingBox box;
    box.Add(area.GetSouth(), area.GetWest() + shift);
    box.Add(area.GetNorth(), area.GetEast() + shift);
    return box;
}

void ReadSegmentForConversion(tTextReader& In, int32_t& Code, std::vector<double>& Lat, std::vector<double>& Lon)
{
    int32_t n = 0;
    ReadSegmentHeader(In.ReadLine(), Code, n);
    // assign resizes and overwrites, so the same vectors can serve segment after segment without
    // keeping points of a longer one.
    Lat.assign(static_cast<size_t>(n), 0.0);
    Lon.assign(static_cast<size_t>(n), 0.0);
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) ReadPointLine(In.ReadLine(), Lat[i], Lon[i]);
}

bool SegmentFileEmpty(const std::string& Name)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(Name, ec);
    return ec || size == 0;
}

std::string EmptyExportText(const std::string& Output)
{
    return "The chart area holds no vector data; " + Output + " is empty";
}

void DeleteConvertedSegmentFile(const std::string& Name)
{
    QCoreApplication::processEvents();
    std::error_code ec;
    // A file that does not exist is skipped without a message.
    if (std::filesystem::exists(Name, ec) && !std::filesystem::remove(Name, ec))
        ShowMessage(Name + " failed to delete");
}

} // namespace torva
