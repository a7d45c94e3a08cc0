/*
 * Copies the header of a netCDF file into the object's tables while the constructor runs:
 * dimensions, then global attributes, then variables with their own attributes. A count is checked
 * against its limit before a table is sized by it. The methods share NcId, and open_ records
 * whether that id still has to be closed. With MakeNew set, no table is read.
 */
#include "data/uCDF.h"

#include <new>
#include <string>

#include "core/uDebug.h"
#include "platform/InputFile.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

namespace {

// A count of the header beyond what the tables take: what the header holds and the limit.
void CheckCount(int32_t count, int32_t limit, const std::string& what)
{
    // A negative count is refused too: cast to size_t for resize or reserve, it would become an
    // enormous size. With a limit of 101, a count of 101 passes and 102 raises.
    if (count < 0 || count > limit)
        throw ERangeError("Range check error: the header holds " + std::to_string(count) + " " + what + ", more than the " +
                          std::to_string(limit) + " this program reads");
}

} // namespace

tCDF::tCDF(const std::string& Path, bool MakeNew)
{
    Trace("tCDF.Create");
    if (MakeNew) {
        NcId = NcCreate(Path, NC_CLOBBER);
        open_ = true;
        return;
    }
    // The library's opening of a named pipe would wait for a writer, and of a
    // device read without end.
    if (const std::string kind = NotAFile(Path); !kind.empty())
        throw EnetCDFError(Path + ": " + NotAFileReason(kind));
    NcId = NcOpen(Path, NC_NOWRITE);
    open_ = true;
    // The destructor does not run for an object whose constructor throws, so each handler below
    // closes the file itself.
    try {
        ReadDimensions();
        ReadGlobalAttributes();
        ReadVariables();
    } catch (const std::bad_alloc&) {
        nc_close(NcId);
        TerminateProgram("Out of memory");
    } catch (...) {
        nc_close(NcId);
        throw;
    }
}

tCDF::~tCDF()
{
    if (open_)
        nc_close(NcId);
    Trace("tCDF.Destroy");
}

void tCDF::Close()
{
    if (!open_)
        return;
    // Cleared before the call that may throw, so the destructor does not close the same id a
    // second time.
    open_ = false;
    NcClose(NcId);
}

void tCDF::ReadDimensions()
{
    NcInqNDims(NcId, NDims);
    CheckCount(NDims, MaxDims, "dimensions");
    Dims.resize(static_cast<size_t>(NDims));
    for (int32_t i = 0; i < NDims; ++i) {
        NcInqDimName(NcId, i, Dims[i].Name);
        NcInqDimLen(NcId, i, Dims[i].Len);
    }
}

// The number yields the name, and type and value are then asked for by that name. The type decides
// which one value field is filled; the others keep their zero or empty defaults.
tCDFAtt tCDF::ReadAttribute(int32_t VarId, int32_t Number)
{
    tCDFAtt att;
    NcInqAttName(NcId, VarId, Number, att.Name);
    nc_type type = 0;
    NcInqAttType(NcId, VarId, att.Name, type);
    att.AttType = static_cast<uint8_t>(type);
    switch (type) {
    case NC_BYTE: {
        std::vector<int16_t> v;
        NcGetAttShort(NcId, VarId, att.Name, v);
        // A numeric attribute may hold no values; the field then stays 0.
        if (!v.empty()) att.ByteValue = static_cast<int8_t>(v[0]);
        break;
    }
    case NC_CHAR:
        NcGetAttText(NcId, VarId, att.Name, att.Text);
        if (att.Text.size() > MaxTextLength) att.Text.resize(MaxTextLength);
        break;
    case NC_SHORT: {
        std::vector<int32_t> v;
        NcGetAttInt(NcId, VarId, att.Name, v);
        if (!v.empty()) att.ShortValue = static_cast<int16_t>(v[0]);
        break;
    }
    case NC_INT: {
        std::vector<long> v;
        NcGetAttLong(NcId, VarId, att.Name, v);
        if (!v.empty()) att.IntValue = static_cast<int32_t>(v[0]);
        break;
    }
    case NC_FLOAT: {
        std::vector<float> v;
        NcGetAttFloat(NcId, VarId, att.Name, v);
        if (!v.empty()) att.FloatValue = v[0];
        break;
    }
    case NC_DOUBLE: {
        std::vector<double> v;
        NcGetAttDouble(NcId, VarId, att.Name, v);
        if (!v.empty()) att.DoubleValue = v[0];
        break;
    }
    // Any other type code keeps its name and AttType but no value.
    default:
        break;
    }
    return att;
}

void tCDF::ReadGlobalAttributes()
{
    NcInqNAtts(NcId, NGAtts);
    CheckCount(NGAtts, MaxAtts, "global attributes");
    GAtts.reserve(static_cast<size_t>(NGAtts));
    for (int32_t i = 0; i < NGAtts; ++i)
        GAtts.push_back(ReadAttribute(NC_GLOBAL, i));
}

void tCDF::ReadVariables()
{
    NcInqNVars(NcId, NVars);
    CheckCount(NVars, MaxVars, "variables");
    Vars.resize(static_cast<size_t>(NVars));
    for (int32_t v = 0; v < NVars; ++v) {
        tCDFVar& var = Vars[v];
        nc_type type = 0;
        NcInqVarType(NcId, v, type);
        var.VarType = type;
        int32_t n = 0;
        NcInqVarNDims(NcId, v, n);
        // Tested before DimId is set, since a table entry has room for one dimension only.
        if (n > 1)
            throw EnetCDFError("This version is set for single dimension variables");
        std::vector<int> dimids;
        NcInqVarDimId(NcId, v, dimids);
        var.DimId = dimids.empty() ? -1 : dimids[0];
        // The name is read ahead of the attribute count because the message of a refused count
        // quotes it.
        NcInqVarName(NcId, v, var.Name);
        NcInqVarNAtts(NcId, v, var.NAtts);
        CheckCount(var.NAtts, MaxAtts, "attributes of " + var.Name);
        var.Atts.reserve(static_cast<size_t>(var.NAtts));
        for (int32_t a = 0; a < var.NAtts; ++a)
            var.Atts.push_back(ReadAttribute(v, a));
    }
}

} // namespace torva
