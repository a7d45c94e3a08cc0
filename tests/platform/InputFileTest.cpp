// The one opening of a file to read: whatever stands at the path, it answers at once,
// reads a regular file whole and refuses anything else before reading a byte. Writes
// of a whole file leave a named pipe or a device where it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileWrites.h"
#include "platform/InputFile.h"
#include "support/PipesAndDevices.h"

namespace torva {
namespace {

// A socket bound at Path while the object lives.
class BoundSocket {
public:
    // Binding creates the entry in the file system; nothing listens or connects, as the tests need
    // just the kind of the entry.
    explicit BoundSocket(const std::string& Path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and its last byte is left out of the copy, so the path ends
        // in a null.
        std::strncpy(address.sun_path, Path.c_str(), sizeof address.sun_path - 1);
        // Reported without returning, because a constructor cannot use the ASSERT macros.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "cannot bind a socket at " << Path << ": " << std::strerror(errno);
    }
    // Closing does not remove the entry at the path; that goes with the temporary folder.
    ~BoundSocket() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int fd_;
};

// What a case leaves standing until it ends.
struct Held {
    // Either pointer is null when the case does not need it. Shared ownership keeps Held copyable.
    std::shared_ptr<test::NamedPipe> Pipe;
    std::shared_ptr<BoundSocket> Socket;
};

struct Standing {
    const char* What;
    // Makes the thing at the path and returns what must stay alive while the test looks at it.
    std::function<Held(const std::string& Path)> Put;
    std::string Kind;   // NotAFile
    bool Read;          // ReadInputFile succeeds
    std::string Bytes;  // what it reads
    std::string Reason; // why it does not
};

std::vector<Standing> Cases()
{
    // Returns a function for the table. The text is captured by value, as the outer call is long
    // over when the case runs.
    const auto file = [](const std::string& text) {
        return [text](const std::string& path) {
            std::ofstream(path, std::ios::binary) << text;
            return Held{};
        };
    };
    const auto device = [](const char* name) {
        return [name](const std::string& path) {
            test::DeviceAt(path, name);
            return Held{};
        };
    };
    // The length counts the closing null: 3 letters, 2 line-end characters, 5 letters and 1 null
    // make 11. Without it the string would stop before the null, and the case would not show that
    // line ends and nulls are read unchanged.
    const std::string twoLines("two\r\nlines\0", 11);
    return {
        {"file", file(twoLines), "", true, twoLines, ""},
        {"empty file", file(""), "", true, "", ""},
        {"link to a file",
         [](const std::string& path) {
             // The target stands beside the link, so the link is followed and counts as a file.
             std::ofstream(path + ".target", std::ios::binary) << "linked";
             EXPECT_EQ(::symlink((path + ".target").c_str(), path.c_str()), 0);
             return Held{};
         },
         "", true, "linked", ""},
        {"nothing", [](const std::string&) { return Held{}; }, "", false, "", std::strerror(ENOENT)},
        {"folder",
         [](const std::string& path) {
             std::filesystem::create_directory(path);
             return Held{};
         },
         "a folder", false, "", std::strerror(EISDIR)},
        {"named pipe without a writer",
         [](const std::string& path) { return Held{std::make_shared<test::NamedPipe>(path), nullptr}; },
         "a named pipe", false, "", "Is a named pipe, not a file"},
        {"named pipe with data waiting",
         [](const std::string& path) { return Held{std::make_shared<test::NamedPipe>(path, "waiting"), nullptr}; },
         "a named pipe", false, "", "Is a named pipe, not a file"},
        {"/dev/zero", device("/dev/zero"), "a device", false, "", "Is a device, not a file"},
        {"/dev/null", device("/dev/null"), "a device", false, "", "Is a device, not a file"},
        {"socket", [](const std::string& path) { return Held{nullptr, std::make_shared<BoundSocket>(path)}; },
         "a socket", false, "", "Is a socket, not a file"},
    };
}

TEST(InputFile, ReadsAFileWholeAndRefusesAnythingElseBeforeReadingIt)
{
    for (const Standing& c : Cases()) {
        SCOPED_TRACE(c.What);
        // Declared before held, so a pipe or socket is closed before its folder is removed.
        QTemporaryDir dir;
        const std::string path = dir.filePath("input").toStdString();
        const Held held = c.Put(path);
        // The kind is empty for a file, but also when nothing stands at the path; an empty answer
        // does not mean that reading will succeed.
        EXPECT_EQ(NotAFile(path), c.Kind);

        // Filled beforehand to show that a refusal empties the bytes instead of leaving the caller
        // with old ones.
        std::string bytes = "left from before";
        std::string reason;
        EXPECT_EQ(ReadInputFile(path, bytes, reason), c.Read);
        EXPECT_EQ(bytes, c.Bytes);
        EXPECT_EQ(reason, c.Reason);

        // The stream variant must replace its old text too: after a refusal it reads as empty. The
        // reason is compared again, as both ways of opening have to give the same one.
        std::istringstream in("old");
        EXPECT_EQ(OpenInputFile(in, path, reason), c.Read);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.Bytes);
        EXPECT_EQ(reason, c.Reason);

        // Not a byte was taken from the pipe.
        if (held.Pipe) {
            EXPECT_EQ(held.Pipe->Unread(), held.Pipe->Data());
        }
    }
}

TEST(InputFile, AWholeFileIsNotWrittenOverANamedPipeOrADevice)
{
    for (const test::NotAFileKind kind : {test::NotAFileKind::Pipe, test::NotAFileKind::Device}) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("saved.bmp").toStdString();
        test::NotAFiles things(kind, test::PutFor::Writing);
        things.Put(path);
        // The two bytes are enough, since the refusal depends on what stands at the path and not
        // on the data.
        EXPECT_EQ(WholeFileFailure(path, "BM", 2), things.Reason());
        things.ExpectLeftAlone();
        // QDir::System is needed for pipes and devices to be listed at all. The single name also
        // rules out a temporary file left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{"saved.bmp"});
    }
}

} // namespace
} // namespace torva
