#include "platform/InputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace torva {

namespace {

namespace fs = std::filesystem;

// What a file of type `Type` is when it is no regular file; empty for a regular one.
std::string KindOf(fs::file_type Type)
{
    switch (Type) {
    case fs::file_type::regular:
        return {};
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::character:
    case fs::file_type::block:
        return "a device";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "a special file";
    }
}

std::string SystemText(int Error)
{
    return std::strerror(Error);
}

#ifndef _WIN32

fs::file_type TypeOf(mode_t Mode)
{
    if (S_ISREG(Mode)) return fs::file_type::regular;
    if (S_ISDIR(Mode)) return fs::file_type::directory;
    if (S_ISFIFO(Mode)) return fs::file_type::fifo;
    if (S_ISCHR(Mode)) return fs::file_type::character;
    if (S_ISBLK(Mode)) return fs::file_type::block;
    if (S_ISSOCK(Mode)) return fs::file_type::socket;
    return fs::file_type::unknown;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int Fd) : fd_(Fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

bool ReadWhole(const std::string& Path, std::string& Bytes, std::string& Reason)
{
    // Without O_NONBLOCK the opening of a named pipe waits until a writer opens it;
    // for a regular file the flag changes nothing.
    int fd = -1;
    do
        fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A socket is not opened at all (ENXIO): say what it is.
        const int error = errno;
        const std::string kind = NotAFile(Path);
        Reason = kind.empty() ? SystemText(error) : NotAFileReason(kind);
        return false;
    }
    const Descriptor file(fd);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        Reason = SystemText(errno);
        return false;
    }
    if (const std::string kind = KindOf(TypeOf(status.st_mode)); !kind.empty()) {
        Reason = NotAFileReason(kind);
        return false;
    }
    // No more than the file's size: a file growing while it is read ends where it
    // ended at the opening.
    Bytes.resize(static_cast<size_t>(status.st_size > 0 ? status.st_size : 0));
    size_t got = 0;
    while (got < Bytes.size()) {
        const ssize_t n = ::read(file.Get(), Bytes.data() + got, Bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Reason = SystemText(errno);
            Bytes.clear();
            return false;
        }
        if (n == 0) break; // cut shorter since the opening
        got += static_cast<size_t>(n);
    }
    Bytes.resize(got);
    return true;
}

#else

bool ReadWhole(const std::string& Path, std::string& Bytes, std::string& Reason)
{
    if (const std::string kind = NotAFile(Path); !kind.empty()) {
        Reason = NotAFileReason(kind);
        return false;
    }
    errno = 0;
    std::ifstream in(fs::path(Path), std::ios::binary | std::ios::ate);
    if (!in) {
        Reason = SystemText(errno != 0 ? errno : ENOENT);
        return false;
    }
    const std::streamoff size = in.tellg();
    Bytes.resize(static_cast<size_t>(size > 0 ? size : 0));
    in.seekg(0);
    in.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    Bytes.resize(static_cast<size_t>(in.gcount()));
    return true;
}

#endif

} // namespace

std::string NotAFile(const std::string& Path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(fs::path(Path), ec);
    if (ec || status.type() == fs::file_type::not_found) return {};
    return KindOf(status.type());
}

std::string NotAFileReason(const std::string& What)
{
    return What == "a folder" ? SystemText(EISDIR) : "Is " + What + ", not a file";
}

bool ReadInputFile(const std::string& Path, std::string& Bytes, std::string& Reason)
{
    Bytes.clear();
    Reason.clear();
    return ReadWhole(Path, Bytes, Reason);
}

bool OpenInputFile(std::istringstream& In, const std::string& Path, std::string& Reason)
{
    std::string bytes;
    const bool read = ReadInputFile(Path, bytes, Reason);
    In.clear();
    In.str(std::move(bytes));
    return read;
}

} // namespace torva
