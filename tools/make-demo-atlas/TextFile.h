// A small text file of the demo tree: written when its bytes differ from what it should hold.
#pragma once

#include <filesystem>
#include <string>

namespace torva::demo {

class DemoTree;

// Writes `text` to `path` atomically unless the file already holds exactly these bytes
// (and the run is not forced); reports "up to date" or "written, " + `what`.
void WriteTextFile(const DemoTree& tree, const std::filesystem::path& path, const std::string& text,
                   const std::string& what);

// A number in the shortest form that reads back exactly, "." as the decimal separator.
std::string Number(double value);

}  // namespace torva::demo
