#pragma once
// Layout check of a classic-format netCDF file. The library opens a file that was
// cut short and reads zeros past its end; this reads the header's own record of
// where each fixed-size variable begins and tells whether the file holds it whole.
#include <cstdint>
#include <string>

namespace torva {

// True when the file is in a classic format (CDF-1, -2 or -5) and some fixed-size
// variable ends beyond the end of the file. A file in another format, or a header
// that cannot be parsed, gives false (the library reports those itself).
bool NcClassicFileIsShort(const std::string& path);
// A classic file whose header itself (a name, an attribute, a list) runs past the end
// of the file, with a name longer than the library's 256 characters, or whose
// variables name a dimension or a type that does not exist:
// the library would take such a header at its word (and divide by a size of 0).
bool NcClassicHeaderRunsPastTheFile(const std::string& path);

} // namespace torva
