#pragma once
// The values of a grid's "z" as metres: how a stored value of any numeric type becomes
// the grid's signed 16-bit value, with NaN, "_FillValue", "missing_value", the type's
// default fill and values outside "valid_min", "valid_max" or "valid_range" as points
// without data (GridNoData).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace torva {

class tZValues {
public:
    // The rule of variable VarId (of netCDF type Type) of the open file NcId. Raises
    // EnetCDFError (not naming the file) when the type holds no numbers.
    tZValues(int32_t NcId, int32_t VarId, int32_t Type);

    // The stored values are the grid's values as they are, but for AlsoNoData: "z" is
    // short, every value within -32767 .. 32767 is valid, and it marks no value but
    // GridNoData and AlsoNoData as without data.
    bool StoredAsMetres() const { return storedAsMetres_; }
    // The one short value besides GridNoData that is without data where the values
    // are taken as they are (GridNoData when there is none).
    int16_t AlsoNoData() const { return alsoNoData_; }
    // Stored is a value the file marks as without data (NaN, a "_FillValue" or
    // "missing_value" value, the type's default fill when there is no "_FillValue",
    // a value outside the valid range; GridNoData in a short "z"). Compared in z's
    // own type: a double 1e34 marks the float 1e34.
    bool IsNoData(double Stored) const;
    // Stored in metres, rounded to whole metres, into Metres; GridNoData for a value
    // without data. False for any other value beyond -32767 .. 32767 m.
    bool ToMetres(double Stored, int16_t& Metres) const;
    // Count values; returns the index of the first value beyond 16 bits (Count when
    // there is none). The values before it are converted.
    size_t ToMetres(const double* Stored, size_t Count, int16_t* Metres) const;
    // The stored value as z's type holds it ("1e+34" for a float, not its double).
    std::string ValueText(double Stored) const;

    // Largest value a depth or height can have.
    static constexpr double Reach = 32767;

private:
    // Value as z's type holds it: a float z's nearest float; other types as it is.
    double AsStored(double Value) const;
    // Adds Value as a mark when z's type can hold it (a whole number within an
    // integer type's span, a finite value within a float's).
    void AddMark(double Value);

    int32_t type_ = 0;
    std::vector<double> marks_;
    double validMin_ = -std::numeric_limits<double>::infinity();
    double validMax_ = std::numeric_limits<double>::infinity();
    bool shortZ_ = false;
    bool storedAsMetres_ = false;
    int16_t alsoNoData_ = 0;
};

// Why a value beyond 16 bits is refused: "only depths and heights within ...".
extern const char* const WithinDepths;

// Value rounded to whole metres (halves to even), into Metres; false beyond
// -32767 .. 32767 m. The one rounding of the header's extremes and of the values.
bool RoundToMetres(double Value, int16_t& Metres);

// The name of a netCDF type ("char", "string", "type 13").
std::string NcTypeName(int32_t Type);

} // namespace torva
