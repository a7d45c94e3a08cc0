// Small text files of the tree: written atomically, left alone while their bytes match.
#pragma once

#include <filesystem>
#include <string>

namespace torva::demo {

class DemoTree;

// Writes `text` to `path` unless the file already holds exactly it (or the run is forced);
// reports "written, <what>" or "up to date".
void WriteTextFile(DemoTree& tree, const std::filesystem::path& path, const std::string& text,
                   const std::string& what);

// A number in the shortest form that reads back exactly, "." as the decimal separator.
std::string Number(double value);

}  // namespace torva::demo
