#pragma once
// Opening a document with the desktop's own application for its kind (PDF reader,
// text viewer). Tests install an opener of their own.
#include <functional>
#include <string>

namespace torva {

// Opens `Path` (relative paths from the current directory). False when the file is
// missing or the desktop could not open it.
bool OpenDocument(const std::string& Path);

using DocumentOpener = std::function<bool(const std::string& Path)>;
// Installs `Opener` and returns the previous one; an empty opener returns to the
// desktop's.
DocumentOpener InstallDocumentOpener(DocumentOpener Opener);

} // namespace torva
