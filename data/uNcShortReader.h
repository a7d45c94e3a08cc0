#pragma once
// A fixed-size 16-bit variable of a classic netCDF file read straight from its bytes:
// the header places it as one big-endian array, so a run of values is one positioned
// read, without the library's per-call work and its copy through its own buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace torva {

class tNcShortReader {
public:
    // The reader of variable VarId of the file at Path, or null when that is not a
    // fixed-size short variable of a classic file lying whole within the file (the
    // caller then reads through the library).
    static std::unique_ptr<tNcShortReader> Open(const std::string& Path, int32_t VarId);
    ~tNcShortReader();
    tNcShortReader(const tNcShortReader&) = delete;
    tNcShortReader& operator=(const tNcShortReader&) = delete;

    // Count values from value First on, as stored (big-endian), into Raw. Raises
    // EnetCDFError naming the file when they lie beyond the variable, the file ends
    // before them (cut short since it was opened) or the system cannot read it.
    void ReadRaw(uint64_t First, size_t Count, int16_t* Raw) const;

private:
    tNcShortReader(int Fd, std::string Path, uint64_t Begin, uint64_t Values);

    int fd_;
    std::string path_;
    uint64_t begin_;
    uint64_t values_;
};

} // namespace torva
