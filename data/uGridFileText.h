#pragma once
// Texts of a grid file's failures: each names the file.
#include <string>

namespace torva {

// The text of a failure met in the grid file Path: Text itself when it starts with the
// path (it names the file already), else "<Path>: <Text>".
std::string GridFileText(const std::string& Path, const std::string& Text);

} // namespace torva
