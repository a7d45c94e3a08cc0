#include "core/uTextWindow.h"

#include <utility>

namespace torva {
namespace {

TextWindowShow& Installed()
{
    static TextWindowShow show;
    return show;
}

} // namespace

void InstallTextWindow(TextWindowShow Show) { Installed() = std::move(Show); }

void ShowTextWindow(const std::string& Caption, const std::vector<std::string>& Lines)
{
    if (Installed())
        Installed()(Caption, Lines);
}

} // namespace torva
