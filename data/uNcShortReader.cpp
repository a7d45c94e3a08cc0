/*
 * Reads runs of 16-bit values at offsets computed from the file's header. Open checks a variable's
 * type and extent before it hands descriptor, start and count to the reader, which owns the
 * descriptor until destruction. ReadRaw leaves the byte order to its caller.
 */
#include "data/uNcShortReader.h"

#include <fcntl.h>
#include <netcdf.h>
#include <unistd.h>

#include <cerrno>

#include "data/pasNetCDF.h"
#include "data/uNcLayout.h"
#include "platform/FileErrors.h"

namespace torva {

std::unique_ptr<tNcShortReader> tNcShortReader::Open(const std::string& Path, int32_t VarId)
{
    uint64_t fileSize = 0;
    const std::vector<NcClassicVar> vars = NcClassicVars(Path, &fileSize);
    // VarId is the position in header order; another format gives an empty list and so null.
    if (VarId < 0 || static_cast<size_t>(VarId) >= vars.size())
        return nullptr;
    const NcClassicVar& var = vars[static_cast<size_t>(VarId)];
    // Begin is tested first so that the subtraction cannot wrap; dividing avoids overflow in
    // Values * 2.
    if (var.Record || var.Type != NC_SHORT || var.Begin > fileSize || var.Values > (fileSize - var.Begin) / 2)
        return nullptr;
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<tNcShortReader>(new tNcShortReader(fd, Path, var.Begin, var.Values));
}

tNcShortReader::tNcShortReader(int Fd, std::string Path, uint64_t Begin, uint64_t Values)
    : fd_(Fd), path_(std::move(Path)), begin_(Begin), values_(Values)
{
}

tNcShortReader::~tNcShortReader() { ::close(fd_); }

void tNcShortReader::ReadRaw(uint64_t First, size_t Count, int16_t* Raw) const
{
    // With 10 values, First 8 and Count 3 fail, as only 2 remain.
    if (First > values_ || Count > values_ - First)
        throw EnetCDFError(path_ + ": NetCDF error: " + std::string(nc_strerror(NC_EEDGE)));
    auto* to = reinterpret_cast<char*>(Raw);
    size_t left = Count * sizeof(int16_t);
    auto at = static_cast<off_t>(begin_ + First * sizeof(int16_t));
    while (left > 0) {
        // A positioned read may deliver less than asked, so the loop advances by what arrived;
        // zero means the file has ended.
        const ssize_t got = ::pread(fd_, to, left, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EnetCDFError(path_ + ": " + SystemReason());
        if (got == 0)
            throw EnetCDFError(NcIncompleteText(path_));
        to += got;
        left -= static_cast<size_t>(got);
        at += got;
    }
}

} // namespace torva
