#include "data/uZValues.h"

#include <netcdf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/pasNetCDF.h"
#include "data/uVirtualGrid.h"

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

tZValues::tZValues(int32_t NcId, int32_t VarId, int32_t Type)
{
    if (!HoldsNumbers(Type))
        throw EnetCDFError("z holds " + NcTypeName(Type) + " values, not numbers; only numeric depths can be read");
    shortZ_ = Type == NC_SHORT;
    for (const char* name : {"_FillValue", "missing_value"}) {
        nc_type type = NC_NAT;
        if (nc_inq_atttype(NcId, VarId, name, &type) != NC_NOERR || !HoldsNumbers(type))
            continue;
        std::vector<double> values;
        NcGetAttDouble(NcId, VarId, name, values);
        marks_.insert(marks_.end(), values.begin(), values.end());
    }
    storedAsMetres_ = shortZ_ && std::all_of(marks_.begin(), marks_.end(), [](double m) { return m == GridNoData; });
}

bool tZValues::IsNoData(double Stored) const
{
    if (std::isnan(Stored) || (shortZ_ && Stored == GridNoData))
        return true;
    return std::find(marks_.begin(), marks_.end(), Stored) != marks_.end();
}

bool tZValues::ToMetres(double Stored, int16_t& Metres) const
{
    if (IsNoData(Stored)) {
        Metres = GridNoData;
        return true;
    }
    const double metres = std::nearbyint(Stored);
    if (!(metres >= -Reach && metres <= Reach))
        return false;
    Metres = static_cast<int16_t>(metres);
    return true;
}

size_t tZValues::ToMetres(const double* Stored, size_t Count, int16_t* Metres) const
{
    for (size_t i = 0; i < Count; ++i)
        if (!ToMetres(Stored[i], Metres[i]))
            return i;
    return Count;
}

} // namespace torva
