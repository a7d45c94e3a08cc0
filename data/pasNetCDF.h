#pragma once
// Every call into the netCDF library goes through one of these wrappers: each keeps
// the library's status in NcStatus and raises EnetCDFError on any failure, so a
// wrapper either returns after success or raises.
#include <netcdf.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace torva {

// A failing netCDF call ("NetCDF error: " and the library's text), or a file this
// program cannot read as a grid. Carries only its message.
class EnetCDFError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Status of the last library call made through a wrapper; 0 is success.
extern int32_t NcStatus;

// Raises EnetCDFError with "NetCDF error: %s" (nc_strerror of NcStatus) when
// NcStatus is not 0.
void CheckNcStatus();

// Open and create return the file id; every other wrapper returns the status, which
// is 0 whenever it returns at all.
int32_t NcOpen(const std::string& path, int32_t mode);
int32_t NcCreate(const std::string& path, int32_t cmode);
int32_t NcClose(int32_t ncid);

int32_t NcInqNDims(int32_t ncid, int32_t& ndims);
int32_t NcInqDimName(int32_t ncid, int32_t dimid, std::string& name);
int32_t NcInqDimLen(int32_t ncid, int32_t dimid, size_t& len);
int32_t NcInqNVars(int32_t ncid, int32_t& nvars);
int32_t NcInqVarName(int32_t ncid, int32_t varid, std::string& name);
int32_t NcInqVarType(int32_t ncid, int32_t varid, nc_type& type);
int32_t NcInqVarNDims(int32_t ncid, int32_t varid, int32_t& ndims);
// Fills `dimids` with all of the variable's dimension ids (sized by the library's
// own count, so no caller buffer can be overrun).
int32_t NcInqVarDimId(int32_t ncid, int32_t varid, std::vector<int>& dimids);
int32_t NcInqVarNAtts(int32_t ncid, int32_t varid, int32_t& natts);
int32_t NcInqNAtts(int32_t ncid, int32_t& natts);
int32_t NcInqAttName(int32_t ncid, int32_t varid, int32_t attnum, std::string& name);
int32_t NcInqAttType(int32_t ncid, int32_t varid, const std::string& name, nc_type& type);
int32_t NcInqAttLen(int32_t ncid, int32_t varid, const std::string& name, size_t& len);

// Attribute values are read with the attribute's real length (nc_inq_attlen): the
// result holds every value, the text every character (no terminating NUL added).
int32_t NcGetAttText(int32_t ncid, int32_t varid, const std::string& name, std::string& text);
int32_t NcGetAttShort(int32_t ncid, int32_t varid, const std::string& name, std::vector<int16_t>& values);
int32_t NcGetAttInt(int32_t ncid, int32_t varid, const std::string& name, std::vector<int32_t>& values);
int32_t NcGetAttLong(int32_t ncid, int32_t varid, const std::string& name, std::vector<long>& values);
int32_t NcGetAttFloat(int32_t ncid, int32_t varid, const std::string& name, std::vector<float>& values);
int32_t NcGetAttDouble(int32_t ncid, int32_t varid, const std::string& name, std::vector<double>& values);

int32_t NcGetVar1Short(int32_t ncid, int32_t varid, const size_t index[], int16_t& value);
int32_t NcGetVar1Double(int32_t ncid, int32_t varid, const size_t index[], double& value);
// One value of a one-dimensional variable.
int32_t NcGetVar1Short(int32_t ncid, int32_t varid, size_t index, int16_t& value);
int32_t NcGetVar1Double(int32_t ncid, int32_t varid, size_t index, double& value);
int32_t NcGetVaraShort(int32_t ncid, int32_t varid, const size_t start[], const size_t count[], int16_t* values);
int32_t NcGetVaraDouble(int32_t ncid, int32_t varid, const size_t start[], const size_t count[], double* values);

int32_t NcDefDim(int32_t ncid, const std::string& name, size_t len, int32_t& dimid);
int32_t NcDefVar(int32_t ncid, const std::string& name, nc_type xtype, int32_t ndims, const int dimids[], int32_t& varid);
int32_t NcPutAttText(int32_t ncid, int32_t varid, const std::string& name, const std::string& text);
int32_t NcPutAttLong(int32_t ncid, int32_t varid, const std::string& name, nc_type xtype, size_t count, const long values[]);
int32_t NcPutAttDouble(int32_t ncid, int32_t varid, const std::string& name, nc_type xtype, size_t count, const double values[]);
int32_t NcPutVar1Short(int32_t ncid, int32_t varid, const size_t index[], int16_t value);
int32_t NcPutVar1Long(int32_t ncid, int32_t varid, const size_t index[], long value);
int32_t NcPutVar1Double(int32_t ncid, int32_t varid, const size_t index[], double value);

} // namespace torva
