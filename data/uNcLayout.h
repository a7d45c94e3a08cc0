#pragma once
// Layout check of a classic-format netCDF file. The library opens a file that was
// cut short and reads zeros past its end; this reads the header's own record of
// where each fixed-size variable begins and tells whether the file holds it whole.
#include <cstdint>
#include <string>
#include <vector>

namespace torva {

// A variable of a classic file as its header places it: Values values of ValueSize
// bytes each (0 for an unknown type), big-endian, from byte Begin of the file on; a
// record variable (on the unlimited dimension) is interleaved with the others.
struct NcClassicVar {
    uint64_t Begin = 0;
    uint64_t Values = 0;
    uint64_t Type = 0;      // the external type (NC_SHORT is 3)
    uint64_t ValueSize = 0;
    bool Record = false;
};

// The variables of a classic file (CDF-1, -2 or -5) in their order, and the file's size
// in FileSize when given; empty for another format. A header cut short or naming a
// dimension that does not exist gives the variables before that point.
std::vector<NcClassicVar> NcClassicVars(const std::string& path, uint64_t* FileSize = nullptr);

// True when the file is in a classic format (CDF-1, -2 or -5) and some fixed-size
// variable ends beyond the end of the file. A file in another format, or a header
// that cannot be parsed, gives false (the library reports those itself).
bool NcClassicFileIsShort(const std::string& path);
// A classic file whose header itself (a name, an attribute, a list) runs past the end
// of the file, with a name longer than the library's 256 characters, or whose
// variables name a dimension or a type that does not exist:
// the library would take such a header at its word (and divide by a size of 0).
bool NcClassicHeaderRunsPastTheFile(const std::string& path);

// "<path> is shorter than its header says: the grid file is incomplete".
std::string NcIncompleteText(const std::string& path);

// True when the file is an HDF5 file (netCDF-4) whose superblock places the end of its
// data beyond the end of the file: the library refuses it with no more than "HDF
// error". Any other file gives false.
bool NcHdf5FileIsShort(const std::string& path);

} // namespace torva
