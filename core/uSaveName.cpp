/*
 * Turns what the user picks in a save dialog into a full name that can be written, or an empty
 * string on Cancel. Each round asks the callback for the extension, lets MakeValidFileName build
 * the name and then has FolderProblem look at the disk; a failure in either step warns and starts
 * another round. The caller must report a finished write through SavedUnder, since choosing a name
 * alone does not move the dialog's folder.
 */
#include "core/uSaveName.h"

#include <QFileInfo>

#include "core/uFileUtils.h"
#include "platform/CommonDialogs.h"
#include "platform/InputFile.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// Why no file can be written at `Name`, or empty: its folder is missing or is not a
// folder, or the name is a folder's, a named pipe's, a device's or a socket's.
std::string FolderProblem(const std::string& Name)
{
    // For "/data/out.nc" the folder examined is "/data"; a relative name is resolved against the
    // current directory first.
    const QFileInfo file(ToQString(Name));
    const QFileInfo folder(file.absolutePath());
    const std::string where = FromQString(folder.filePath());
    if (!folder.exists())
        return "the folder " + where + " does not exist";
    if (!folder.isDir())
        return where + " is not a folder";
    if (file.isDir())
        return "it is a folder";
    if (const std::string kind = NotAFile(Name); !kind.empty())
        return "it is " + kind + ", not a file";
    return {};
}

} // namespace

std::string ChooseSaveName(TSaveDialog& Dialog, const std::function<std::string(const TSaveDialog&)>& Extension)
{
    if (!Dialog.FileName.empty())
        Dialog.FileName = FromQString(QFileInfo(ToQString(Dialog.FileName)).fileName());
    while (Dialog.Execute()) {
        // Asked anew in each round, because the user may have switched the filter since the last
        // one.
        const std::string extension = Extension(Dialog);
        const std::string name = MakeValidFileName(Dialog.FileName, extension);
        if (name.empty()) {
            MessageDlg(Dialog.FileName + " is an invalid filename: " + InvalidFileNameReason(Dialog.FileName, extension) +
                           ". Choose another name.",
                       TMsgDlgType::mtWarning, mbOK);
            continue;
        }
        const std::string problem = FolderProblem(name);
        if (problem.empty())
            return name;
        MessageDlg(name + " cannot be saved: " + problem + ". Choose another name.", TMsgDlgType::mtWarning, mbOK);
    }
    return {};
}

std::string ChooseSaveName(TSaveDialog& Dialog, const std::string& Extension)
{
    // Capturing by reference is enough, as the lambda is used only until this call returns.
    return ChooseSaveName(Dialog, [&Extension](const TSaveDialog&) { return Extension; });
}

void SavedUnder(TSaveDialog& Dialog, const std::string& Name)
{
    Dialog.InitialDir = FromQString(QFileInfo(ToQString(Name)).absolutePath());
}

} // namespace torva
