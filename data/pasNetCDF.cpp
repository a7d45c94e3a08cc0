/*
 * Wraps the netCDF C library so that failures arrive as exceptions instead of status codes. Each
 * wrapper passes its library call through Checked, which records the status in the shared NcStatus
 * and lets CheckNcStatus raise if it is not 0. Names and attributes take a further step through
 * ReadName and ReadAtt, which provide the buffers the library writes into. File ids come from
 * NcOpen or NcCreate and are valid until NcClose.
 */
#include "data/pasNetCDF.h"

#include <cstdio>
#include <string>
#include <type_traits>

namespace torva {

// Counts and ids are handed to the library as its own int.
static_assert(std::is_same_v<int32_t, int>);

int32_t NcStatus = 0;

void CheckNcStatus()
{
    if (NcStatus == 0)
        return;
    // snprintf cuts a longer message to fit and still ends it with a NUL.
    char text[512];
    std::snprintf(text, sizeof text, "NetCDF error: %s", nc_strerror(NcStatus));
    throw EnetCDFError(text);
}

namespace {

// The status is stored before the check, so NcStatus still holds the failing code when the
// exception is caught. A normal return is therefore 0.
int32_t Checked(int status)
{
    NcStatus = status;
    CheckNcStatus();
    return NcStatus;
}

// Reads a name the library writes into a buffer of at most NC_MAX_NAME characters.
template <typename Call>
int32_t ReadName(std::string& name, Call call)
{
    // NC_MAX_NAME does not count the terminating NUL, hence the extra character.
    char buffer[NC_MAX_NAME + 1] = {};
    // If the call fails the exception leaves here, and the caller's name keeps its old value.
    Checked(call(buffer));
    name.assign(buffer);
    return NcStatus;
}

// Reads every value of an attribute, sized by its real length.
template <typename T, typename Call>
int32_t ReadAtt(int32_t ncid, int32_t varid, const std::string& name, std::vector<T>& values, Call call)
{
    size_t len = 0;
    // The length must be known before the buffer is made; a missing attribute already raises here.
    NcInqAttLen(ncid, varid, name, len);
    // An empty attribute still gets one element, so the library receives a real pointer. The
    // resize below then brings the result back to no values.
    values.assign(len > 0 ? len : 1, T{});
    Checked(call(values.data()));
    values.resize(len);
    return NcStatus;
}

} // namespace

// Returns the new id, not the status as most wrappers do, so the result must be kept for the later
// calls and for NcClose.
int32_t NcOpen(const std::string& path, int32_t mode)
{
    int ncid = 0;
    Checked(nc_open(path.c_str(), mode, &ncid));
    return ncid;
}

int32_t NcCreate(const std::string& path, int32_t cmode)
{
    int ncid = 0;
    Checked(nc_create(path.c_str(), cmode, &ncid));
    return ncid;
}

int32_t NcClose(int32_t ncid) { return Checked(nc_close(ncid)); }

int32_t NcInqNDims(int32_t ncid, int32_t& ndims)
{
    return Checked(nc_inq_ndims(ncid, &ndims));
}

int32_t NcInqDimName(int32_t ncid, int32_t dimid, std::string& name)
{
    return ReadName(name, [&](char* b) { return nc_inq_dimname(ncid, dimid, b); });
}

int32_t NcInqDimLen(int32_t ncid, int32_t dimid, size_t& len)
{
    return Checked(nc_inq_dimlen(ncid, dimid, &len));
}

int32_t NcInqNVars(int32_t ncid, int32_t& nvars)
{
    return Checked(nc_inq_nvars(ncid, &nvars));
}

int32_t NcInqVarName(int32_t ncid, int32_t varid, std::string& name)
{
    return ReadName(name, [&](char* b) { return nc_inq_varname(ncid, varid, b); });
}

int32_t NcInqVarType(int32_t ncid, int32_t varid, nc_type& type)
{
    return Checked(nc_inq_vartype(ncid, varid, &type));
}

int32_t NcInqVarNDims(int32_t ncid, int32_t varid, int32_t& ndims)
{
    return Checked(nc_inq_varndims(ncid, varid, &ndims));
}

// Asks for the dimension count first and sizes the vector from it. A scalar variable has 0
// dimensions and gives an empty vector.
int32_t NcInqVarDimId(int32_t ncid, int32_t varid, std::vector<int>& dimids)
{
    int32_t n = 0;
    NcInqVarNDims(ncid, varid, n);
    dimids.assign(static_cast<size_t>(n), 0);
    return Checked(nc_inq_vardimid(ncid, varid, dimids.data()));
}

int32_t NcInqVarNAtts(int32_t ncid, int32_t varid, int32_t& natts)
{
    return Checked(nc_inq_varnatts(ncid, varid, &natts));
}

// Counts the attributes of the file itself, whereas NcInqVarNAtts counts those of one variable.
int32_t NcInqNAtts(int32_t ncid, int32_t& natts)
{
    return Checked(nc_inq_natts(ncid, &natts));
}

// Attribute numbers start at 0 and run to one less than the count. NC_GLOBAL as varid selects the
// file's own attributes.
int32_t NcInqAttName(int32_t ncid, int32_t varid, int32_t attnum, std::string& name)
{
    return ReadName(name, [&](char* b) { return nc_inq_attname(ncid, varid, attnum, b); });
}

int32_t NcInqAttType(int32_t ncid, int32_t varid, const std::string& name, nc_type& type)
{
    return Checked(nc_inq_atttype(ncid, varid, name.c_str(), &type));
}

int32_t NcInqAttLen(int32_t ncid, int32_t varid, const std::string& name, size_t& len)
{
    return Checked(nc_inq_attlen(ncid, varid, name.c_str(), &len));
}

int32_t NcGetAttText(int32_t ncid, int32_t varid, const std::string& name, std::string& text)
{
    // The characters are gathered in a vector first, so text changes only after the read
    // succeeded.
    std::vector<char> chars;
    ReadAtt(ncid, varid, name, chars, [&](char* v) { return nc_get_att_text(ncid, varid, name.c_str(), v); });
    text.assign(chars.begin(), chars.end());
    return NcStatus;
}

// As in the other numeric readers, the library converts from the stored type. A value that does
// not fit, such as 40000 read as a short, yields a range status and so raises.
int32_t NcGetAttShort(int32_t ncid, int32_t varid, const std::string& name, std::vector<int16_t>& values)
{
    return ReadAtt(ncid, varid, name, values, [&](int16_t* v) { return nc_get_att_short(ncid, varid, name.c_str(), v); });
}

int32_t NcGetAttInt(int32_t ncid, int32_t varid, const std::string& name, std::vector<int32_t>& values)
{
    return ReadAtt(ncid, varid, name, values, [&](int32_t* v) { return nc_get_att_int(ncid, varid, name.c_str(), v); });
}

// The width of long depends on the platform, 32 bits on Windows and 64 on most Unix systems, so
// the same file can raise a range error on one of them only.
int32_t NcGetAttLong(int32_t ncid, int32_t varid, const std::string& name, std::vector<long>& values)
{
    return ReadAtt(ncid, varid, name, values, [&](long* v) { return nc_get_att_long(ncid, varid, name.c_str(), v); });
}

int32_t NcGetAttFloat(int32_t ncid, int32_t varid, const std::string& name, std::vector<float>& values)
{
    return ReadAtt(ncid, varid, name, values, [&](float* v) { return nc_get_att_float(ncid, varid, name.c_str(), v); });
}

int32_t NcGetAttDouble(int32_t ncid, int32_t varid, const std::string& name, std::vector<double>& values)
{
    return ReadAtt(ncid, varid, name, values, [&](double* v) { return nc_get_att_double(ncid, varid, name.c_str(), v); });
}

// The index array needs one entry for each dimension of the variable, counted from 0.
int32_t NcGetVar1Short(int32_t ncid, int32_t varid, const size_t index[], int16_t& value)
{
    return Checked(nc_get_var1_short(ncid, varid, index, &value));
}

int32_t NcGetVar1Double(int32_t ncid, int32_t varid, const size_t index[], double& value)
{
    return Checked(nc_get_var1_double(ncid, varid, index, &value));
}

// The address of the single index serves as an array of one entry, so a variable with more
// dimensions would make the library read past it.
int32_t NcGetVar1Short(int32_t ncid, int32_t varid, size_t index, int16_t& value)
{
    return NcGetVar1Short(ncid, varid, &index, value);
}

int32_t NcGetVar1Double(int32_t ncid, int32_t varid, size_t index, double& value)
{
    return NcGetVar1Double(ncid, varid, &index, value);
}

// The caller's buffer must hold the product of the counts: {2, 3} writes 6 values, with the last
// dimension varying fastest.
int32_t NcGetVaraShort(int32_t ncid, int32_t varid, const size_t start[], const size_t count[], int16_t* values)
{
    return Checked(nc_get_vara_short(ncid, varid, start, count, values));
}

int32_t NcGetVaraDouble(int32_t ncid, int32_t varid, const size_t start[], const size_t count[], double* values)
{
    return Checked(nc_get_vara_double(ncid, varid, start, count, values));
}

// The id goes into a local first, so dimid is untouched when the definition fails.
int32_t NcDefDim(int32_t ncid, const std::string& name, size_t len, int32_t& dimid)
{
    int id = 0;
    Checked(nc_def_dim(ncid, name.c_str(), len, &id));
    dimid = id;
    return NcStatus;
}

// The order of dimids fixes the order of the entries in later index, start and count arrays.
int32_t NcDefVar(int32_t ncid, const std::string& name, nc_type xtype, int32_t ndims, const int dimids[], int32_t& varid)
{
    int id = 0;
    Checked(nc_def_var(ncid, name.c_str(), xtype, ndims, dimids, &id));
    varid = id;
    return NcStatus;
}

// The length is given explicitly and leaves out the NUL, so the stored attribute has exactly the
// characters of text.
int32_t NcPutAttText(int32_t ncid, int32_t varid, const std::string& name, const std::string& text)
{
    return Checked(nc_put_att_text(ncid, varid, name.c_str(), text.size(), text.data()));
}

// xtype is the type kept in the file, while values are long in memory; the library converts
// between them, and count is the number of values, not bytes.
int32_t NcPutAttLong(int32_t ncid, int32_t varid, const std::string& name, nc_type xtype, size_t count, const long values[])
{
    return Checked(nc_put_att_long(ncid, varid, name.c_str(), xtype, count, values));
}

int32_t NcPutAttDouble(int32_t ncid, int32_t varid, const std::string& name, nc_type xtype, size_t count, const double values[])
{
    return Checked(nc_put_att_double(ncid, varid, name.c_str(), xtype, count, values));
}

// The library wants a pointer, so the address of the by-value parameter is passed; it need only
// last for this call.
int32_t NcPutVar1Short(int32_t ncid, int32_t varid, const size_t index[], int16_t value)
{
    return Checked(nc_put_var1_short(ncid, varid, index, &value));
}

int32_t NcPutVar1Long(int32_t ncid, int32_t varid, const size_t index[], long value)
{
    return Checked(nc_put_var1_long(ncid, varid, index, &value));
}

int32_t NcPutVar1Double(int32_t ncid, int32_t varid, const size_t index[], double value)
{
    return Checked(nc_put_var1_double(ncid, varid, index, &value));
}

} // namespace torva
