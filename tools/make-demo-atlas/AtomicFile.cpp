#include "AtomicFile.h"

#include <stdexcept>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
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
    temp_ = target_;
    temp_ += "." + ProcessTag() + ".part";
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

}  // namespace torva::demo
