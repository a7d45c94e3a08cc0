#pragma once
// The values of a grid's "z" as metres: how a stored value of any numeric type becomes
// the grid's signed 16-bit value, with NaN, "_FillValue" and "missing_value" as points
// without data (GridNoData).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace torva {

class tZValues {
public:
    // The rule of variable VarId (of netCDF type Type) of the open file NcId. Raises
    // EnetCDFError (not naming the file) when the type holds no numbers.
    tZValues(int32_t NcId, int32_t VarId, int32_t Type);

    // The stored values are the grid's values as they are: "z" is short and marks no
    // value but GridNoData as without data.
    bool StoredAsMetres() const { return storedAsMetres_; }
    // Stored is a value the file marks as without data (NaN, a "_FillValue" or
    // "missing_value" value; GridNoData in a short "z").
    bool IsNoData(double Stored) const;
    // Stored in metres, rounded to whole metres, into Metres; GridNoData for a value
    // without data. False for any other value beyond -32767 .. 32767 m.
    bool ToMetres(double Stored, int16_t& Metres) const;
    // Count values; returns the index of the first value beyond 16 bits (Count when
    // there is none). The values before it are converted.
    size_t ToMetres(const double* Stored, size_t Count, int16_t* Metres) const;

    // Largest value a depth or height can have.
    static constexpr double Reach = 32767;

private:
    std::vector<double> marks_;
    bool shortZ_ = false;
    bool storedAsMetres_ = false;
};

// The name of a netCDF type ("char", "string", "type 13").
std::string NcTypeName(int32_t Type);

} // namespace torva
