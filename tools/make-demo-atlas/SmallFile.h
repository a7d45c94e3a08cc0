// A small data file written whole: left alone when its bytes are already current.
#pragma once

#include <filesystem>
#include <string>

namespace torva::demo {

class DemoTree;

// Writes `bytes` to `path` atomically unless the file already holds exactly them (and the
// run is not forced); reports "up to date" or "written, " + `what`.
void WriteSmallFile(DemoTree& tree, const std::filesystem::path& path, const std::string& bytes,
                    const std::string& what);

}  // namespace torva::demo
