/*
 * Creates one export's folder through a QTemporaryDir whose destruction removes the folder and its
 * contents; folders left under the same prefix are cleared first.
 */
#include "export/uExportTempFolder.h"

#include <QTemporaryDir>

#include "core/uFileUtils.h"
#include "platform/Leftovers.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr const char* FolderPrefix = "TORVA-export-";

} // namespace

tExportTempFolder::tExportTempFolder()
{
    std::string temp = GetTempDirectory();
    if (temp.empty()) return;
    if (temp.back() != '/' && temp.back() != '\\') temp += '/';
    RemoveLeftovers(temp, FolderPrefix, "");
    auto dir = std::make_unique<QTemporaryDir>(ToQString(temp + FolderPrefix + OwnerTag() + "-XXXXXX"));
    if (!dir->isValid()) {
        ShowMessage("Cannot create a temporary folder in " + temp + ": " + FromQString(dir->errorString()));
        return;
    }
    path_ = FromQString(dir->path()) + "/";
    // dir_ is set last, after the validity check, so IsValid is true only when path_ already names
    // the folder.
    dir_ = std::move(dir);
}

tExportTempFolder::~tExportTempFolder() = default;

} // namespace torva
