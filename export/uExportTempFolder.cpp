#include "export/uExportTempFolder.h"

#include <QTemporaryDir>

#include "core/uFileUtils.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {

tExportTempFolder::tExportTempFolder()
{
    std::string temp = GetTempDirectory();
    if (temp.empty()) return;
    if (temp.back() != '/' && temp.back() != '\\') temp += '/';
    auto dir = std::make_unique<QTemporaryDir>(ToQString(temp + "TORVA-export-XXXXXX"));
    if (!dir->isValid()) {
        ShowMessage("Cannot create a temporary folder in " + temp + ": " + FromQString(dir->errorString()));
        return;
    }
    path_ = FromQString(dir->path()) + "/";
    dir_ = std::move(dir);
}

tExportTempFolder::~tExportTempFolder() = default;

} // namespace torva
