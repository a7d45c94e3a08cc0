#pragma once
// Reader of a netCDF file's header: the names and lengths of its dimensions, its
// global attributes and its one-dimensional variables with their attributes, copied
// into tables. The file stays open, read-only, until the object is freed. It can also
// create a new, empty file.
#include <cstdint>
#include <string>
#include <vector>

#include "data/pasNetCDF.h"

namespace torva {

struct tCDFDim {
    std::string Name;
    size_t Len = 0;
};

// One attribute; only the first value of a numeric attribute is kept, and at most
// the first 256 characters of a text.
struct tCDFAtt {
    std::string Name;
    uint8_t AttType = 0;  // netCDF type code: 1 byte, 2 char, 3 short, 4 int, 5 float, 6 double
    int8_t ByteValue = 0;
    std::string Text;
    int16_t ShortValue = 0;
    int32_t IntValue = 0;
    float FloatValue = 0;
    double DoubleValue = 0;
};

struct tCDFVar {
    std::string Name;
    int32_t DimId = -1;  // the variable's one dimension; -1 for a scalar
    int32_t NAtts = 0;
    std::vector<tCDFAtt> Atts;
    int32_t VarType = 0;
};

class tCDF {
public:
    static constexpr size_t MaxTextLength = 256;
    static constexpr int32_t MaxDims = 101;
    static constexpr int32_t MaxAtts = 2001;
    static constexpr int32_t MaxVars = 2001;

    // MakeNew false: opens Path read-only and reads the tables; a variable of more
    // than one dimension raises EnetCDFError("This version is set for single
    // dimension variables") after closing the file. MakeNew true: creates Path
    // (replacing it) and leaves the tables empty.
    tCDF(const std::string& Path, bool MakeNew);
    ~tCDF();
    tCDF(const tCDF&) = delete;
    tCDF& operator=(const tCDF&) = delete;

    // Closes the file now; a failing close raises EnetCDFError. The destructor
    // closes a file still open and ignores a failure there.
    void Close();

    int32_t NcId = 0;
    int32_t NDims = 0;
    int32_t NGAtts = 0;
    int32_t NVars = 0;
    std::vector<tCDFDim> Dims;
    std::vector<tCDFAtt> GAtts;
    std::vector<tCDFVar> Vars;

private:
    void ReadDimensions();
    void ReadGlobalAttributes();
    void ReadVariables();
    tCDFAtt ReadAttribute(int32_t VarId, int32_t Number);
    bool open_ = false;
};

} // namespace torva
