/*
 * Wraps a netCDF id so that a status other than NC_NOERR becomes an exception, with -1 marking an
 * object that has no file to close.
 */
#include "NcFile.h"

#include <netcdf.h>

#include <stdexcept>
#include <utility>

namespace torva::demo {

void NcCheck(int status, const std::string& what)
{
    if (status != NC_NOERR)
        throw std::runtime_error(what + ": " + nc_strerror(status));
}

NcFile NcFile::OpenRead(const std::filesystem::path& path)
{
    int id = -1;
    NcCheck(nc_open(path.string().c_str(), NC_NOWRITE, &id), "cannot open " + path.string());
    return NcFile(id, path);
}

NcFile NcFile::Create(const std::filesystem::path& path)
{
    int id = -1;
    NcCheck(nc_create(path.string().c_str(), NC_CLOBBER, &id), "cannot create " + path.string());
    return NcFile(id, path);
}

NcFile::NcFile(NcFile&& other) noexcept
    : id_(std::exchange(other.id_, -1)), path_(std::move(other.path_))
{
}

NcFile::~NcFile()
{
    if (id_ >= 0)
        nc_close(id_);
}

void NcFile::Close()
{
    // The id is cleared before the close, so the destructor does not close it again if NcCheck
    // throws, and a second Close does nothing.
    const int id = std::exchange(id_, -1);
    if (id >= 0)
        NcCheck(nc_close(id), "cannot close " + path_.string());
}

}  // namespace torva::demo
