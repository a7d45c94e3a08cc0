/*
 * Hands files and addresses to the desktop as URLs, once checks have turned unusable input into
 * false. Both public calls end in Open, which prefers the process-wide installed opener to
 * QDesktopServices.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/StringConv.h"

namespace torva {
namespace {

DesktopOpener& Installed()
{
    static DesktopOpener opener;
    return opener;
}

bool Open(const QUrl& url)
{
    if (Installed())
        return Installed()(FromQString(url.toString()));
    return QDesktopServices::openUrl(url);
}

} // namespace

DesktopOpener InstallDesktopOpener(DesktopOpener opener)
{
    DesktopOpener previous = std::move(Installed());
    Installed() = std::move(opener);
    return previous;
}

bool ShellOpenDocument(const std::string& Path)
{
    const QFileInfo file(ToQString(Path));
    if (!file.isFile())
        return false;
    return Open(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool ShellOpenAddress(const std::string& Address)
{
    const QUrl url(ToQString(Address), QUrl::StrictMode);
    // Strict parsing still accepts text without a host, such as "page.html", hence the second
    // test.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return Open(url);
}

} // namespace torva
