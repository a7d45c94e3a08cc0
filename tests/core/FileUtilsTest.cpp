/*
 * Checks how file names are cleaned or refused, how the temporary folder is found, and how special
 * folders are looked up. The temporary folder comes from the TEMP and TMPDIR environment
 * variables, with a replaceable prompt as the last resort, so that test changes state the whole
 * process shares and sets it again at the end.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "core/uFileUtils.h"
#include "platform/Paths.h"

namespace torva {
namespace {

// In each case either a name or a reason comes back, and the other is empty. Spaces are trimmed
// from the name after the last separator, which may be a slash, a backslash or a drive colon. The
// extension is added only when that part has none, so the dot in "my.maps" does not count.
TEST(MakeValidFileNameTest, CleansNamesAndRejectsBadOnesSayingWhy)
{
    // The limit includes the extension: 256 + 4 for ".bmp" is exactly 260 and passes, while one
    // letter more is refused.
    const std::string long256(256, 'a');
    const std::string empty = "the file name is empty";
    const std::string mark = "a file name cannot hold \"?\"";
    const std::string tooLong = "the name is longer than 260 characters";
    const struct {
        std::string Name, Ext, Expected, Reason;
    } cases[] = {
        {"C:\\Maps\\  key  ", "bmp", "C:\\Maps\\key.bmp", ""},
        {"/home/u/maps/  key  ", "bmp", "/home/u/maps/key.bmp", ""},
        {"/home/u/maps/key.jpg", "bmp", "/home/u/maps/key.jpg", ""},
        {"/home/u/my.maps/key", "bmp", "/home/u/my.maps/key.bmp", ""},
        {"C:key", "txt", "C:key.txt", ""},
        {"key", "txt", "key.txt", ""},
        {"  key.txt", "bmp", "key.txt", ""},
        {"/home/u/ke?y", "bmp", "", mark},
        {"/home/u/   ", "bmp", "", empty},
        {"", "bmp", "", empty},
        {"/home/u/", "bmp", "", empty},
        {long256, "bmp", long256 + ".bmp", ""},  // 260 characters
        {long256 + "a", "bmp", "", tooLong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeValidFileName(c.Name, c.Ext), c.Expected) << c.Name;
        EXPECT_EQ(InvalidFileNameReason(c.Name, c.Ext), c.Reason) << c.Name;
    }
}

TEST(GetTempDirectoryTest, AsksForADirectoryOnlyWhenTheSystemOneIsMissing)
{
    const char* old = std::getenv("TEMP");
    // The text is copied at once because the pointer from getenv may no longer be valid after
    // setenv.
    const std::string saved = old ? old : "";
    QTemporaryDir temp;
    int asked = 0;
    SetTempDirectoryPrompt([&]() -> std::optional<std::string> {
        ++asked;
        return std::string("/chosen/");
    });

    setenv("TEMP", temp.path().toStdString().c_str(), 1);
    EXPECT_EQ(GetTempDirectory(), temp.path().toStdString() + "/");
    EXPECT_EQ(asked, 0);

    setenv("TEMP", (temp.path() + "/missing").toStdString().c_str(), 1);
    EXPECT_EQ(GetTempDirectory(), "/chosen/");
    EXPECT_EQ(asked, 1);

    // No TEMP, and TMPDIR naming a missing folder: that folder is missing, not the
    // current one taken.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    unsetenv("TEMP");
    qputenv("TMPDIR", (temp.path() + "/missing").toLocal8Bit());
    // TempPath only names the folder, whether it exists or not; GetTempDirectory is the one that
    // looks for it and then asks.
    EXPECT_EQ(TempPath(), temp.path().toStdString() + "/missing/");
    EXPECT_EQ(GetTempDirectory(), "/chosen/");
    EXPECT_EQ(asked, 2);
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    EXPECT_EQ(GetTempDirectory(), temp.path().toStdString() + "/");
    EXPECT_EQ(asked, 2);
    qputenv("TMPDIR", tmpdir);
    // TEMP must name a folder that does not exist, or the prompt below would not be reached.
    setenv("TEMP", (temp.path() + "/missing").toStdString().c_str(), 1);

    SetTempDirectoryPrompt([] { return std::optional<std::string>(); });
    EXPECT_EQ(GetTempDirectory(), "") << "Cancel";

    SetTempDirectoryPrompt(nullptr);
    if (old)
        setenv("TEMP", saved.c_str(), 1);
    else
        unsetenv("TEMP");
}

TEST(GetSpecialFolderPathTest, GivesTheDocumentsFolderAndNothingForUnknownFolders)
{
    std::string path = "old";
    GetSpecialFolderPath(CSIDL_PERSONAL, path);
    EXPECT_EQ(path, DocumentsPath());
    // An unknown folder number clears the string, so the path from the call before is not left in
    // it.
    GetSpecialFolderPath(9999, path);
    EXPECT_EQ(path, "");
}

} // namespace
} // namespace torva
