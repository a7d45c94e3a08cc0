#pragma once
// Things that stand where a file is read or written and are no files: a named pipe (its
// opening waits for a writer; with a writer its reading waits for data) and a device
// (a link to /dev/zero reads without end). Made by the tests in their own folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace torva::test {

// A named pipe at Path. With Data, this process holds its writing end open with Data
// in the pipe while the object lives: Unread() then tells whether anyone read from it.
class NamedPipe {
public:
    explicit NamedPipe(const std::string& Path, const std::string& Data = {}) : data_(Data)
    {
        if (::mkfifo(Path.c_str(), 0600) != 0) {
            ADD_FAILURE() << "mkfifo " << Path << ": " << std::strerror(errno);
            return;
        }
        if (Data.empty()) return;
        // Read and write: the opening waits for no reader.
        fd_ = ::open(Path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0 || ::write(fd_, Data.data(), Data.size()) != static_cast<ssize_t>(Data.size()))
            ADD_FAILURE() << "cannot fill the pipe " << Path << ": " << std::strerror(errno);
    }
    ~NamedPipe()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // The bytes still waiting in the pipe (taken out): all of Data when no one read.
    std::string Unread()
    {
        std::string left;
        char buffer[256];
        for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            left.append(buffer, static_cast<size_t>(n));
        return left;
    }
    const std::string& Data() const { return data_; }

private:
    std::string data_;
    int fd_ = -1;
};

// A device at Path to be read: a symbolic link to Device (/dev/zero reads without end).
inline void DeviceAt(const std::string& Path, const char* Device = "/dev/zero")
{
    if (::symlink(Device, Path.c_str()) != 0)
        ADD_FAILURE() << "symlink " << Path << ": " << std::strerror(errno);
}

// A device at Path to be written over: a node of its own (character device 0, 0, which
// no one needs privileges to make and no one can open), never a link to one of the
// system's. A save that wrongly replaced a link's target, run by root, would put a
// file in the place of /dev/zero.
inline void OwnDeviceAt(const std::string& Path)
{
    if (::mknod(Path.c_str(), S_IFCHR | 0600, makedev(0, 0)) != 0)
        ADD_FAILURE() << "mknod " << Path << ": " << std::strerror(errno);
}

// What stands at Path itself (links not followed): "named pipe", "link to <target>",
// "file", "folder", "other" or "nothing".
inline std::string StandingAt(const std::string& Path)
{
    struct stat status {};
    if (::lstat(Path.c_str(), &status) != 0) return "nothing";
    if (S_ISFIFO(status.st_mode)) return "named pipe";
    if (S_ISCHR(status.st_mode)) return "device";
    if (S_ISREG(status.st_mode)) return "file";
    if (S_ISDIR(status.st_mode)) return "folder";
    if (S_ISLNK(status.st_mode)) {
        char target[256] = {};
        const ssize_t n = ::readlink(Path.c_str(), target, sizeof target - 1);
        return "link to " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
    }
    return "other";
}

// The kinds a test puts where a file belongs, and what the program calls them.
enum class NotAFileKind { Pipe, Device };

inline const char* ReasonFor(NotAFileKind Kind)
{
    return Kind == NotAFileKind::Pipe ? "Is a named pipe, not a file" : "Is a device, not a file";
}

// Whether the program only reads where the things are put, or may write there.
enum class PutFor { Reading, Writing };

// Puts things of one kind at paths and checks afterwards that they were left alone:
// each pipe holds unread data (nothing read from it), each device is still there (for
// reading a link to /dev/zero, for writing a node of its own: OwnDeviceAt).
class NotAFiles {
public:
    explicit NotAFiles(NotAFileKind Kind, PutFor For = PutFor::Reading) : kind_(Kind), for_(For) {}

    void Put(const std::string& Path)
    {
        paths_.push_back(Path);
        if (kind_ == NotAFileKind::Pipe)
            pipes_.push_back(std::make_unique<NamedPipe>(Path, "unread bytes of " + Path));
        else if (for_ == PutFor::Reading)
            DeviceAt(Path);
        else
            OwnDeviceAt(Path);
    }
    NotAFileKind Kind() const { return kind_; }
    const char* Reason() const { return ReasonFor(kind_); }

    // Each still stands at its path, not a byte of it read.
    void ExpectLeftAlone()
    {
        const char* standing = kind_ == NotAFileKind::Pipe  ? "named pipe"
                               : for_ == PutFor::Reading ? "link to /dev/zero"
                                                         : "device";
        for (const std::string& path : paths_)
            EXPECT_EQ(StandingAt(path), standing) << path;
        for (const auto& pipe : pipes_)
            EXPECT_EQ(pipe->Unread(), pipe->Data());
    }

private:
    NotAFileKind kind_;
    PutFor for_;
    std::vector<std::string> paths_;
    std::vector<std::unique_ptr<NamedPipe>> pipes_;
};

} // namespace torva::test
