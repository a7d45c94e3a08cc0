#pragma once
// File icons and type names for the file dialogs, chosen from a file's name and its
// kind (folder, file) alone. Qt's own provider asks the MIME database, which reads
// the first bytes of each file it lists: a pipe, a device or a /proc file can block
// that read for ever, and with it the dialog's thread.
#include <QFileIconProvider>

namespace torva {

class TNameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& Info) const override;
    QString type(const QFileInfo& Info) const override;
};

} // namespace torva
