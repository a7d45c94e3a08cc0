/*
 * Output goes to a temporary file beside its target and takes the target's place only once
 * complete. The constructor only picks a free name; the caller creates and writes the file, then
 * calls Commit to rename it. Without a successful Commit the destructor deletes it, leaving an
 * existing target as it was. CannotCreateReason tries the same steps without committing.
 */
#include "data/uPartFile.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "platform/FileErrors.h"
#include "platform/InputFile.h"
#include "platform/Leftovers.h"
#include "platform/Messages.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr const char* PartSuffix = ".part";

bool Exists(const std::string& path)
{
    return QFileInfo::exists(ToQString(path));
}

} // namespace

tPartFile::tPartFile(std::string Target) : target_(std::move(Target))
{
    // No name at all stays empty, so creating the file fails as for the target.
    if (target_.empty())
        return;
    const std::filesystem::path target(target_);
    const std::string prefix = target.filename().string() + ".";
    RemoveLeftovers(target.parent_path().string(), prefix, PartSuffix);
    path_ = target_ + "." + OwnerTag() + PartSuffix;
    // With "a.nc" as target, a taken "a.nc.<tag>.part" leads to "a.nc.<tag>-1.part", then "-2".
    for (int i = 1; Exists(path_); ++i)
        path_ = target_ + "." + OwnerTag() + "-" + std::to_string(i) + PartSuffix;
}

tPartFile::~tPartFile()
{
    if (committed_)
        return;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(path_), ec);
}

void tPartFile::Commit()
{
    if (const std::string kind = NotAFile(target_); !kind.empty())
        RaiseWriteError(target_, NotAFileReason(kind));
    std::error_code ec;
    // Both names share a folder, so this replaces an existing target without copying data.
    std::filesystem::rename(std::filesystem::path(path_), std::filesystem::path(target_), ec);
    if (ec)
        throw EInOutError(ec.value(), "Cannot write " + target_ + ": " + ec.message());
    // Set only after the rename, so a failed Commit still has its part file removed.
    committed_ = true;
}

std::string CannotCreateReason(const std::string& Target)
{
    if (Target.empty())
        return "No file name";
    if (QFileInfo(ToQString(Target)).isDir())
        return "It is a folder";
    // The export would take the place of a named pipe, a device or a socket.
    if (const std::string kind = NotAFile(Target); !kind.empty())
        return NotAFileReason(kind);
    // Declared before the QFile, so it is destroyed after it and deletes the closed trial file.
    const tPartFile trial(Target);
    QFile file(ToQString(trial.Path()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FromQString(file.errorString());
    file.close();
    return {};
}

bool CheckCanCreate(const std::string& Target)
{
    const std::string reason = CannotCreateReason(Target);
    if (reason.empty())
        return true;
    ShowMessage("Cannot create " + Target + ": " + reason);
    return false;
}

} // namespace torva
