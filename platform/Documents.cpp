/*
 * Sends a document to the installed opener if one is set, else to the desktop.
 */
#include "platform/Documents.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/StringConv.h"

namespace torva {
namespace {

bool OpenWithDesktop(const std::string& Path)
{
    // The desktop's opener reports success for a missing file too.
    const QFileInfo file(ToQString(Path));
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

DocumentOpener& Installed()
{
    // Built on first use, so it is ready whenever another static initializer asks.
    static DocumentOpener opener;
    return opener;
}

} // namespace

bool OpenDocument(const std::string& Path)
{
    return Installed() ? Installed()(Path) : OpenWithDesktop(Path);
}

DocumentOpener InstallDocumentOpener(DocumentOpener Opener)
{
    // Handing the old opener back lets a caller restore it later.
    DocumentOpener previous = std::move(Installed());
    Installed() = std::move(Opener);
    return previous;
}

} // namespace torva
