#include "data/uNetCDFObj.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/uArea.h"
#include "core/uDebug.h"
#include "data/uGridFileText.h"
#include "data/uNcLayout.h"
#include "data/uNcShortReader.h"
#include "data/uZValues.h"
#include "platform/Checked.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"

namespace torva {

namespace {

constexpr int32_t XRangeVar = 0;
constexpr int32_t ZRangeVar = 2;
constexpr int32_t SpacingVar = 3;

// Text of an attribute up to its first NUL.
std::string AttText(const tCDFAtt& att)
{
    return att.Text.substr(0, att.Text.find('\0'));
}

// Integer part of a quotient that should be whole, kept from falling one short by
// the rounding of a spacing stored in binary.
double WholePart(double value)
{
    return std::trunc(value + 1e-9);
}

// Why depths packed by Att (values Values of the depth variable Var) are refused.
std::string PackingText(const std::string& Var, const tCDFAtt& Att, const std::vector<double>& Values)
{
    std::ostringstream text;
    text << Var << " is packed with " << Att.Name;
    if (Att.AttType == NC_CHAR) {
        text << " \"" << AttText(Att) << "\"";
    } else {
        for (size_t i = 0; i < Values.size(); ++i)
            text << (i ? ", " : " ") << ShortestText(Values[i]);
    }
    text << "; only unpacked depths in metres can be read";
    return text.str();
}

} // namespace

tNetCDFObj::tNetCDFObj(const std::string& Path)
{
    Trace("tNetCDFObj.Create");
    // The library's texts and the header reader's limits do not name the file.
    try {
        Open(Path);
    } catch (const EnetCDFError& e) {
        throw EnetCDFError(GridFileText(Path, e.what()));
    } catch (const ERunError& e) {
        throw EnetCDFError(GridFileText(Path, e.what()));
    }
}

void tNetCDFObj::Open(const std::string& Path)
{
    std::error_code ec;
    if (std::filesystem::file_size(Path, ec) == 0 && !ec)
        throw EnetCDFError(Path + ": the file is empty");
    if (NcClassicHeaderRunsPastTheFile(Path))
        throw EnetCDFError(Path + " is damaged: its header does not fit the file");
    if (NcHdf5FileIsShort(Path))
        throw EnetCDFError(NcIncompleteText(Path));
    openedSize_ = std::filesystem::file_size(Path, ec);
    CDF = std::make_unique<tCDF>(Path, false);
    if (NcClassicFileIsShort(Path))
        throw EnetCDFError(NcIncompleteText(Path));
    RefusePackedDepths();
    const tCDFVar* last = CDF->Vars.empty() ? nullptr : &CDF->Vars.back();
    zReadable_ = last && last->DimId == 1;
    if (zReadable_) {
        zValues_ = std::make_unique<tZValues>(CDF->NcId, CDF->NVars - 1, last->VarType);
        RefuseValuesBeyond16Bits();
    }
    ReadHeader(Path);
    FileName = Path;

    ReadRegistration();
    spacingMinutes_ = GetSpacingMinutes();
    if (!(spacingMinutes_ > 0) || !std::isfinite(spacingMinutes_))
        throw EnetCDFError(Path + " has no usable grid spacing");
    const double ppd = WholePart(60.0 / spacingMinutes_);
    if (!(ppd >= 1 && ppd <= 65535))
        throw EnetCDFError(Path + " has no usable grid spacing");
    PointsPerDegree = static_cast<uint16_t>(ppd);
    const double cols = WholePart((ReadSideValue(XRangeVar, 1) - ReadSideValue(XRangeVar, 0)) * 60 / spacingMinutes_);
    if (!(cols >= 1 && cols <= 65535))
        throw EnetCDFError(Path + " has no usable longitude range");
    gridCols_ = static_cast<uint16_t>(cols);
    RowBuffer.assign(static_cast<size_t>(gridCols_) + 1, 0);

    if (zReadable_) {
        // Values that need converting go through the library.
        if (zValues_->StoredAsMetres())
            zReader_ = tNcShortReader::Open(Path, CDF->NVars - 1);
        rawRow_.assign(RowBuffer.size(), 0);
    }
}

tNetCDFObj::~tNetCDFObj() { Trace("tNetCDFObj.Destroy"); }

void tNetCDFObj::RefuseFileCutShort() const
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(FileName, ec);
    if (!ec && size < openedSize_)
        throw EnetCDFError(NcIncompleteText(FileName));
}

double tNetCDFObj::ReadSideValue(int32_t VarId, size_t Index) const
{
    if (VarId >= CDF->NVars || CDF->Vars[VarId].DimId != 0)
        return 0;
    int16_t value = 0;
    NcGetVar1Short(CDF->NcId, VarId, &Index, value);
    return value;
}

double tNetCDFObj::ReadZRange(size_t Index) const
{
    if (CDF->NVars <= ZRangeVar || CDF->Vars[ZRangeVar].DimId != 0)
        return std::nan("");
    double value = 0;
    NcGetVar1Double(CDF->NcId, ZRangeVar, &Index, value);
    return value;
}

bool tNetCDFObj::IsNoDataValue(double Value) const
{
    return zValues_ ? zValues_->IsNoData(Value) : std::isnan(Value) || Value == GridNoData;
}

void tNetCDFObj::RefuseValuesBeyond16Bits() const
{
    const double minimum = ReadZRange(0), maximum = ReadZRange(1);
    int16_t metres = 0;
    if (zValues_->ToMetres(minimum, metres) && zValues_->ToMetres(maximum, metres))
        return;
    throw EnetCDFError(CDF->Vars.back().Name + " ranges from " + ShortestText(minimum) + " to " + ShortestText(maximum) +
                       " (z_range); " + WithinDepths);
}

void tNetCDFObj::ReadHeader(const std::string& Path)
{
    if (CDF->NVars > ZRangeVar && CDF->Vars[ZRangeVar].DimId == 0) {
        // Values without data tell nothing of the depths or heights, nor do values
        // beyond 16 bits (refused by RefuseValuesBeyond16Bits where "z" is read).
        const auto known = [this](double v) -> int16_t {
            int16_t metres = 0;
            return IsNoDataValue(v) || !RoundToMetres(v, metres) ? 0 : metres;
        };
        const int16_t minimum = known(ReadZRange(0));
        const int16_t maximum = known(ReadZRange(1));
        // A minimum above sea level means the file holds no depth.
        MaxDepthFile = minimum > 0 ? 0 : static_cast<uint16_t>(-static_cast<int32_t>(minimum));
        if (maximum < 0) {
            // The grid scan, the chart dialog and its OK open the same file.
            ShowMessageOnce("Invalid maximum height (negative not allowed) " + std::to_string(maximum) + " in " + Path);
            MaxHeightFile = 0;
        } else {
            MaxHeightFile = static_cast<uint16_t>(maximum);
        }
    }
    for (const tCDFAtt& att : CDF->GAtts) {
        if (att.Name == "source")
            Source = AttText(att);
        else if (att.Name == "title")
            Title = AttText(att);
    }
}

void tNetCDFObj::RefusePackedDepths() const
{
    if (CDF->Vars.empty())
        return;
    const int32_t z = CDF->NVars - 1;
    for (const tCDFAtt& att : CDF->Vars.back().Atts) {
        const bool scale = att.Name == "scale_factor";
        if (!scale && att.Name != "add_offset")
            continue;
        // Any value but the identity would make the stored numbers other than metres.
        const double identity = scale ? 1.0 : 0.0;
        std::vector<double> values;
        if (att.AttType != NC_CHAR)
            NcGetAttDouble(CDF->NcId, z, att.Name, values);
        if (att.AttType == NC_CHAR || values.empty() ||
            std::any_of(values.begin(), values.end(), [identity](double v) { return v != identity; }))
            throw EnetCDFError(PackingText(CDF->Vars.back().Name, att, values));
    }
}

void tNetCDFObj::ReadRegistration()
{
    GridlineRegistered = 0;
    for (int32_t v = 0; v < CDF->NVars; ++v) {
        if (CDF->Vars[v].Name != "z")
            continue;
        for (const tCDFAtt& att : CDF->Vars[v].Atts) {
            if (att.Name != "node_offset")
                continue;
            std::vector<int32_t> value;
            NcGetAttInt(CDF->NcId, v, att.Name, value);
            GridlineRegistered = (!value.empty() && value[0] == 0) ? 1 : 0;
        }
    }
}

double tNetCDFObj::GetSpacingMinutes() const
{
    if (CDF->NVars <= SpacingVar || CDF->Vars[SpacingVar].DimId != 0)
        return 0.0;
    const size_t first = 0;
    double spacing = 0;
    NcGetVar1Double(CDF->NcId, SpacingVar, &first, spacing);
    return spacing * 60.0;
}

uint16_t tNetCDFObj::GetGridCols() const { return gridCols_; }

int32_t tNetCDFObj::RowLength() const
{
    return GridlineRegistered ? gridCols_ + 1 : gridCols_;
}

void tNetCDFObj::SetAreaBounds(double North, double South, double West, double East)
{
    const double p = PointsPerDegree;
    if (GridlineRegistered) {
        const double half = 1.0 / (2 * p);
        FirstRow = Narrow<uint16_t>(std::trunc((90 - North + half) * p));
        LastRow = Narrow<uint16_t>(std::trunc((90 - South + half) * p));
        FirstCol = Narrow<int32_t>(std::trunc((West + 180 + half) * p));
        LastCol = Narrow<int32_t>(std::trunc((East + 180 + half) * p));
    } else {
        FirstRow = Narrow<uint16_t>(std::trunc((90 - North) * p));
        LastRow = Narrow<uint16_t>(std::trunc((90 - South) * p) - 1);
        FirstCol = Narrow<int32_t>(std::trunc((West + 180) * p));
        LastCol = Narrow<int32_t>(std::trunc((East + 180) * p) - 1);
    }
    if (FirstCol < 0 || LastCol < 0)
        throw ERangeError();
}

void tNetCDFObj::SetArea(const tAreaDefObj& Area)
{
    SetAreaBounds(Area.GetNorth(), Area.GetSouth(), Area.GetWest(), Area.GetEast());
}

int16_t tNetCDFObj::NearestValue(double Lon, double Lat)
{
    if (!zReadable_ || PointsPerDegree == 0 || !std::isfinite(Lon) || !std::isfinite(Lat))
        return 0;
    // In node units, shifted so that a node's reach starts at its index: half a node
    // before it on a gridline grid, the cell itself on a pixel-registered one.
    // A position on the border of two nodes' reach (a pixel's middle on a map of one
    // pixel per cell) goes to the east or south one, as the drawing does; the small
    // excess keeps rounding from moving it back.
    const double p = PointsPerDegree;
    const double shift = (GridlineRegistered ? 0.5 : 0) + 1e-9;
    const double u = (90 - Lat) * p + shift;
    double v = (180 + Lon) * p + shift;
    const double lastCol = static_cast<double>(FirstCol) + ColCount();
    const double turn = 360 * p;
    if (v >= lastCol + 1 && v - turn >= FirstCol)
        v -= turn;
    else if (v < FirstCol && v + turn < lastCol + 1)
        v += turn;
    // The window's outer nodes also answer for positions up to half a node beyond
    // their reach (a pixel's middle at the map's edge lies up to half a pixel out).
    if (u < FirstRow - 0.5 || u >= LastRow + 1.5 || v < FirstCol - 0.5 || v >= lastCol + 1.5)
        return 0;
    const auto row = static_cast<int64_t>(std::clamp(std::floor(u), double(FirstRow), double(LastRow)));
    auto col = static_cast<int64_t>(std::clamp(std::floor(v), double(FirstCol), lastCol));
    const int32_t n = RowLength();
    if (col >= n)
        col -= gridCols_;
    if (col < 0 || col >= n)
        return 0;
    return ReadValue(static_cast<uint64_t>(row) * static_cast<uint64_t>(n) + static_cast<uint64_t>(col));
}

uint16_t tNetCDFObj::GetMaxDepth(bool InView) { return InView ? MaxDepthView : MaxDepthFile; }

uint16_t tNetCDFObj::GetMaxHeight(bool InView) { return InView ? MaxHeightView : MaxHeightFile; }

} // namespace torva
