#include "export/uSegmentConversion.h"

#include <QCoreApplication>
#include <filesystem>

#include "export/uArraySpace.h"
#include "export/uSegmentFormat.h"
#include "platform/Messages.h"

namespace torva {

void ReadSegmentForConversion(tTextReader& In, int32_t& Code, std::vector<double>& Lat, std::vector<double>& Lon)
{
    int32_t n = 0;
    ReadSegmentHeader(In.ReadLine(), Code, n);
    if (n > ExportArraySpace) {
        In.Close();
        TerminateProgram(InsufficientArraySpaceText(true));
    }
    Lat.assign(static_cast<size_t>(n), 0.0);
    Lon.assign(static_cast<size_t>(n), 0.0);
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) ReadPointLine(In.ReadLine(), Lat[i], Lon[i]);
}

void DeleteConvertedSegmentFile(const std::string& Name)
{
    QCoreApplication::processEvents();
    std::error_code ec;
    if (std::filesystem::exists(Name, ec) && !std::filesystem::remove(Name, ec))
        ShowMessage(Name + " failed to delete");
}

} // namespace torva
