/*
 * Picks a file's icon and type name without reading its content, leaving the type names of
 * non-files to Qt's provider.
 */
#include "platform/NameOnlyFileIcons.h"

#include <QMimeDatabase>

namespace torva {

QIcon TNameOnlyFileIcons::icon(const QFileInfo& Info) const
{
    return icon(Info.isDir() ? Folder : File);
}

QString TNameOnlyFileIcons::type(const QFileInfo& Info) const
{
    // Folders and drives: Qt's names, which read nothing.
    if (!Info.isFile())
        return QFileIconProvider::type(Info);
    // MatchExtension keeps the lookup to the name; the default mode may open the file.
    const QMimeType byName = QMimeDatabase().mimeTypeForFile(Info, QMimeDatabase::MatchExtension);
    return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

} // namespace torva
