/*
 * Replaces a file in one step: the constructor picks a temporary name beside the target, the
 * caller writes there, and Commit flushes that file and renames it over the target. Without a
 * successful Commit the destructor deletes the temporary file and the target stays as it was. The
 * process id in the temporary name lets RemoveStaleTempFiles tell a dead run's leftovers from
 * files still being written.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#define TORVA_DEMO_POSIX 1
#endif

namespace torva::demo {

namespace {

#ifdef TORVA_DEMO_POSIX
void SyncPath(const std::filesystem::path& path, bool directory)
{
    const int fd = ::open(path.c_str(), O_RDONLY | (directory ? O_DIRECTORY : 0));
    if (fd < 0)
        throw std::runtime_error("cannot open " + path.string() + " to flush it");
    const int status = ::fsync(fd);
    ::close(fd);
    // Some file systems cannot flush a directory; the rename itself is still atomic.
    if (status != 0 && !directory)
        throw std::runtime_error("cannot flush " + path.string() + " to disk");
}
#endif

std::string ProcessTag()
{
#ifdef TORVA_DEMO_POSIX
    return std::to_string(::getpid());
#else
    return "0";
#endif
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target))
{
    // In process 4242 the target "TORVA.Dat" gets "TORVA.Dat.4242.part"; the same folder keeps the
    // rename within one file system.
    temp_ = target_;
    std::string suffix = ".";
    suffix += ProcessTag();
    suffix += ".part";
    temp_ += suffix;
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
}

AtomicFile::~AtomicFile()
{
    if (!committed_) {
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
    }
}

void AtomicFile::Commit()
{
#ifdef TORVA_DEMO_POSIX
    // Must come before the rename, or a power loss could leave the target's name on incomplete
    // data. The caller's stream has to be flushed or closed by now.
    SyncPath(temp_, false);
#endif
    std::error_code error;
    std::filesystem::rename(temp_, target_, error);
    if (error)
        throw std::runtime_error("cannot rename " + temp_.string() + " to " + target_.string() + ": " +
                                 error.message());
    committed_ = true;
#ifdef TORVA_DEMO_POSIX
    try {
        SyncPath(target_.parent_path().empty() ? "." : target_.parent_path(), true);
    } catch (const std::runtime_error&) {
        // The new file is in place; only its directory entry may not be on disk yet.
    }
#endif
}

void RemoveStaleTempFiles(const std::filesystem::path& folder)
{
#ifdef TORVA_DEMO_POSIX
    const std::string suffix = ".part";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(suffix))
            continue;
        const std::string stem = name.substr(0, name.size() - suffix.size());
        const auto dot = stem.rfind('.');
        if (dot == std::string::npos || dot == 0)
            continue;
        const std::string_view tag(stem.data() + dot + 1, stem.size() - dot - 1);
        long pid = 0;
        const auto [end, status] = std::from_chars(tag.data(), tag.data() + tag.size(), pid);
        // The tag must be a whole positive number, so "a.12x.part" is kept; kill treats zero and
        // negative ids as process groups.
        if (status != std::errc() || end != tag.data() + tag.size() || pid <= 0)
            continue;
        // Signal 0 only tests for existence. Other errors, such as a lack of permission, mean the
        // process may be alive, so its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
#else
    (void)folder;
#endif
}

}  // namespace torva::demo
