#include "data/uZValues.h"

#include <netcdf.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>
#include <utility>

#include "data/pasNetCDF.h"
#include "data/uVirtualGrid.h"
#include "platform/NumberText.h"

namespace torva {

namespace {

bool HoldsNumbers(int32_t Type)
{
    switch (Type) {
    case NC_BYTE:
    case NC_SHORT:
    case NC_INT:
    case NC_FLOAT:
    case NC_DOUBLE:
    case NC_UBYTE:
    case NC_USHORT:
    case NC_UINT:
    case NC_INT64:
    case NC_UINT64:
        return true;
    default:
        return false;
    }
}

// The smallest and largest value of an integer type (as doubles); nothing for the
// floating-point types.
std::optional<std::pair<double, double>> IntegerSpan(int32_t Type)
{
    switch (Type) {
    case NC_BYTE: return std::pair{-128.0, 127.0};
    case NC_UBYTE: return std::pair{0.0, 255.0};
    case NC_SHORT: return std::pair{-32768.0, 32767.0};
    case NC_USHORT: return std::pair{0.0, 65535.0};
    case NC_INT: return std::pair{-2147483648.0, 2147483647.0};
    case NC_UINT: return std::pair{0.0, 4294967295.0};
    case NC_INT64: return std::pair{-0x1p63, 0x1p63};
    case NC_UINT64: return std::pair{0.0, 0x1p64};
    default: return std::nullopt;
    }
}

// The value the netCDF library gives points never written when the variable has no
// "_FillValue". Every value of an 8-bit type is data (the netCDF conventions' rule
// for bytes).
std::optional<double> DefaultFill(int32_t Type)
{
    switch (Type) {
    case NC_SHORT: return NC_FILL_SHORT;
    case NC_USHORT: return NC_FILL_USHORT;
    case NC_INT: return NC_FILL_INT;
    case NC_UINT: return NC_FILL_UINT;
    case NC_INT64: return static_cast<double>(NC_FILL_INT64);
    case NC_UINT64: return static_cast<double>(NC_FILL_UINT64);
    case NC_FLOAT: return NC_FILL_FLOAT;
    case NC_DOUBLE: return NC_FILL_DOUBLE;
    default: return std::nullopt;
    }
}

// The values of numeric attribute Name of the variable; none when it is missing or
// holds no numbers.
std::vector<double> NumericAtt(int32_t NcId, int32_t VarId, const char* Name)
{
    nc_type type = NC_NAT;
    std::vector<double> values;
    if (nc_inq_atttype(NcId, VarId, Name, &type) == NC_NOERR && HoldsNumbers(type))
        NcGetAttDouble(NcId, VarId, Name, values);
    return values;
}

bool FloatHolds(double Value)
{
    return std::abs(Value) <= std::numeric_limits<float>::max();
}

} // namespace

std::string NcTypeName(int32_t Type)
{
    switch (Type) {
    case NC_CHAR:
        return "char";
    case NC_STRING:
        return "string";
    default:
        return "type " + std::to_string(Type);
    }
}

const char* const WithinDepths = "only depths and heights within -32767 .. 32767 m can be read";

bool RoundToMetres(double Value, int16_t& Metres)
{
    const double metres = std::nearbyint(Value);
    if (!(metres >= -tZValues::Reach && metres <= tZValues::Reach))
        return false;
    Metres = static_cast<int16_t>(metres);
    return true;
}

tZValues::tZValues(int32_t NcId, int32_t VarId, int32_t Type)
    : type_(Type)
{
    if (!HoldsNumbers(Type))
        throw EnetCDFError("z holds " + NcTypeName(Type) + " values, not numbers; only numeric depths can be read");
    shortZ_ = Type == NC_SHORT;
    const std::vector<double> fill = NumericAtt(NcId, VarId, "_FillValue");
    for (double v : fill)
        AddMark(v);
    for (double v : NumericAtt(NcId, VarId, "missing_value"))
        AddMark(v);
    if (fill.empty())
        if (const std::optional<double> v = DefaultFill(Type))
            AddMark(*v);

    // "valid_range" stands for both limits; the two others are read without it. A
    // limit that is no number limits nothing.
    const auto limit = [this](const std::vector<double>& values, size_t index, double& to) {
        if (index < values.size() && !std::isnan(values[index]))
            to = AsStored(values[index]);
    };
    const std::vector<double> range = NumericAtt(NcId, VarId, "valid_range");
    if (range.size() == 2) {
        limit(range, 0, validMin_);
        limit(range, 1, validMax_);
    } else {
        limit(NumericAtt(NcId, VarId, "valid_min"), 0, validMin_);
        limit(NumericAtt(NcId, VarId, "valid_max"), 0, validMax_);
    }

    // A short "z" is taken as it is when every 16-bit depth is valid and one value at
    // most is without data besides GridNoData.
    std::vector<double> others;
    std::copy_if(marks_.begin(), marks_.end(), std::back_inserter(others), [](double m) { return m != GridNoData; });
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    storedAsMetres_ = shortZ_ && validMin_ <= -Reach && validMax_ >= Reach && others.size() <= 1;
    alsoNoData_ = storedAsMetres_ && !others.empty() ? static_cast<int16_t>(others.front()) : GridNoData;
}

double tZValues::AsStored(double Value) const
{
    if (type_ == NC_FLOAT && FloatHolds(Value))
        return static_cast<float>(Value);
    return Value;
}

void tZValues::AddMark(double Value)
{
    if (std::isnan(Value))
        return; // NaN is without data anyway
    if (const auto span = IntegerSpan(type_)) {
        if (Value != std::trunc(Value) || Value < span->first || Value > span->second)
            return;
    } else if (type_ == NC_FLOAT && !FloatHolds(Value) && std::isfinite(Value)) {
        return;
    }
    marks_.push_back(AsStored(Value));
}

bool tZValues::IsNoData(double Stored) const
{
    if (std::isnan(Stored) || (shortZ_ && Stored == GridNoData))
        return true;
    const double value = AsStored(Stored);
    if (value < validMin_ || value > validMax_)
        return true;
    return std::find(marks_.begin(), marks_.end(), value) != marks_.end();
}

bool tZValues::ToMetres(double Stored, int16_t& Metres) const
{
    if (IsNoData(Stored)) {
        Metres = GridNoData;
        return true;
    }
    return RoundToMetres(Stored, Metres);
}

size_t tZValues::ToMetres(const double* Stored, size_t Count, int16_t* Metres) const
{
    for (size_t i = 0; i < Count; ++i)
        if (!ToMetres(Stored[i], Metres[i]))
            return i;
    return Count;
}

std::string tZValues::ValueText(double Stored) const
{
    if (type_ == NC_FLOAT && FloatHolds(Stored))
        return ShortestText(static_cast<float>(Stored));
    return ShortestText(Stored);
}

} // namespace torva
