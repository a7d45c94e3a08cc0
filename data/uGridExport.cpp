/*
 * Prepares a grid export: settles the output name, then opens a second grid object and cuts it to
 * the chart's area. An exporter asks GridExportTarget first, then Open, and calls SetUpRow before
 * reading that row through Value. Missing settings, a missing area or an empty window raise
 * ERunError, while a missing grid file or a refused replacement comes back as an empty result the
 * caller must check.
 */
#include "data/uGridExport.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "core/uFileUtils.h"
#include "platform/Checked.h"
#include "platform/Messages.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

bool Exists(const std::string& path)
{
    return QFileInfo::exists(ToQString(path));
}

std::string TextUpToNul(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

} // namespace

const tExport& ExportSettings()
{
    if (!ExportObj)
        throw ERunError("No export settings are defined");
    return *ExportObj;
}

// Nothing means the user declined; an empty string means no usable name was made, which the
// exports report as invalid. Callers must test for both.
std::optional<std::string> GridExportTarget(const std::string& Extension)
{
    const std::string name = MakeValidFileName(ExportSettings().GetGridFileName(), Extension);
    if (!name.empty() && Exists(name) &&
        MessageDlg(name + " already exists. Do you want to replace it ?", TMsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mbYes)
        return std::nullopt;
    return name;
}

std::unique_ptr<tGridExportSource> tGridExportSource::Open(const tNetCDFObj& Self)
{
    if (!CurrentChart || !CurrentChart->Area)
        throw ERunError("No chart area is defined");
    if (!Exists(Self.FileName)) {
        ShowMessage("The Gridded data file (" + QFileInfo(ToQString(Self.FileName)).fileName().toStdString() +
                    ") does not exist");
        return nullptr;
    }
    auto source = std::unique_ptr<tGridExportSource>(new tGridExportSource);
    // A separate object, so that the area, step and view limits set below leave Self's own
    // unchanged.
    source->grid_ = std::make_unique<tNetCDFObj>(Self.FileName);
    tNetCDFObj& grid = *source->grid_;
    grid.MaxDepthView = 0;
    grid.MaxHeightView = 0;
    grid.SetArea(*CurrentChart->Area);
    grid.Step = 1;
    source->cols_ = grid.ColCount() + 1;
    // Signed arithmetic lets a last row before the first give 0 or less, which the check below
    // catches.
    source->rows_ = static_cast<int32_t>(grid.LastRow) - static_cast<int32_t>(grid.FirstRow) + 1;
    // An area smaller than one grid cell: the netCDF file would get an unlimited
    // dimension and the text files a window of no points.
    if (source->cols_ < 1 || source->rows_ < 1)
        throw ERunError("The chart area holds no grid points to export");
    grid.fDataBitMap.SetSize(source->cols_, 1);
    return source;
}

double tGridExportSource::West() const
{
    return FirstCol() / PointsPerDegree() - 180;
}

double tGridExportSource::East() const
{
    // A pixel cell ends one column further on: at 60 points per degree, LastCol 659 gives 660 / 60
    // - 180 = -169. Under gridline registration LastCol 660 gives the same bound.
    return (Gridline() ? LastCol() : LastCol() + 1) / PointsPerDegree() - 180;
}

double tGridExportSource::South() const
{
    // Rows count southwards from 90 degrees north, so the larger row number gives the smaller
    // latitude.
    return 90 - (Gridline() ? LastRow() : LastRow() + 1) / PointsPerDegree();
}

double tGridExportSource::North() const
{
    return 90 - FirstRow() / PointsPerDegree();
}

void tGridExportSource::SetUpRow(int32_t Row)
{
    grid_->ReadRow(Narrow<uint16_t>(Row));
}

int16_t tGridExportSource::Value(int32_t k) const
{
    // In a grid of 21600 columns, k = 21600 reads element 0, which closes a full circle on its
    // starting meridian. Only that one position wraps.
    return grid_->RowBuffer[k == grid_->GetGridCols() ? 0 : static_cast<size_t>(k)];
}

void ExportTitleAndSource(const tNetCDFObj& Self, const tCDF& File, std::string& Title, std::string& Source)
{
    Title = Self.Title;
    Source = Self.Source;
    for (const tCDFAtt& att : File.GAtts) {
        if (att.AttType != NC_CHAR)
            continue;
        // The cut at the first NUL comes before the length limit, so padding after the text is
        // dropped. An empty attribute still replaces Self's text, and the last of several with the
        // same name wins.
        const std::string text = TextUpToNul(att.Text).substr(0, tCDF::MaxTextLength);
        if (att.Name == "title")
            Title = text;
        else if (att.Name == "source")
            Source = text;
    }
}

} // namespace torva
