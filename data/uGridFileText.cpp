#include "data/uGridFileText.h"

namespace torva {

std::string GridFileText(const std::string& Path, const std::string& Text)
{
    return Text.starts_with(Path) ? Text : Path + ": " + Text;
}

std::string GridFileReason(const std::string& Path, const std::string& Text)
{
    const std::string named = Path + ": ";
    return Text.starts_with(named) ? Text.substr(named.size()) : Text;
}

} // namespace torva
