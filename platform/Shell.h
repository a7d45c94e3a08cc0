#pragma once
// Opening a document or a web address with the desktop's own application (the
// default PDF reader, the browser). Tests install an opener that records the request.
#include <functional>
#include <string>

namespace torva {

// Opens `Url` (a file URL or a web address); false when the desktop cannot.
using DesktopOpener = std::function<bool(const std::string& Url)>;

// Installs `opener` and returns the previous one; an empty opener restores
// QDesktopServices.
DesktopOpener InstallDesktopOpener(DesktopOpener opener);

// Opens the file at `Path` (relative to the current directory or absolute) with
// the desktop's application for its type. False when the file does not exist or
// the desktop cannot open it.
bool ShellOpenDocument(const std::string& Path);

// Opens the web address `Address` (with its scheme) in the browser.
bool ShellOpenAddress(const std::string& Address);

} // namespace torva
