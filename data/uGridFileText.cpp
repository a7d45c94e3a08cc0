/*
 * Keeps a path from appearing twice when a failure text passes through again.
 */
#include "data/uGridFileText.h"

namespace torva {

std::string GridFileText(const std::string& Path, const std::string& Text)
{
    return Text.starts_with(Path) ? Text : Path + ": " + Text;
}

} // namespace torva
