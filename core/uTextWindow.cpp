/*
 * Keeps one replaceable pair of callbacks and forwards show and close requests to them, so callers
 * need not know the window.
 */
#include "core/uTextWindow.h"

#include <utility>

namespace torva {
namespace {

struct Installed {
    TextWindowShow Show;
    TextWindowClose Close;
};

Installed& Current()
{
    // Created on first use, so it exists however early a caller asks.
    static Installed installed;
    return installed;
}

} // namespace

void InstallTextWindow(TextWindowShow Show, TextWindowClose Close)
{
    Current() = {std::move(Show), std::move(Close)};
}

void ShowTextWindow(const std::string& Caption, const std::vector<std::string>& Lines)
{
    if (Current().Show)
        Current().Show(Caption, Lines);
}

void CloseTextWindow()
{
    if (Current().Close)
        Current().Close();
}

} // namespace torva
