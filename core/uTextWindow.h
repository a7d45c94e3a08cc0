#pragma once
// The shared text window as the lower layers see it. Queries and document commands
// hand it a caption and lines; the window (created when none exists, otherwise
// cleared) takes the caption, shows the lines and comes to the front. The window
// installs the implementation at start-up; with none installed nothing is shown.
#include <functional>
#include <string>
#include <vector>

namespace torva {

using TextWindowShow =
    std::function<void(const std::string& Caption, const std::vector<std::string>& Lines)>;
using TextWindowClose = std::function<void()>;

// Installs the text window's implementation; empty functions remove it.
void InstallTextWindow(TextWindowShow Show, TextWindowClose Close = {});
// Shows `Lines` under `Caption` in the text window (nothing while none is installed).
void ShowTextWindow(const std::string& Caption, const std::vector<std::string>& Lines);
// Closes and frees the text window when it exists.
void CloseTextWindow();

} // namespace torva
