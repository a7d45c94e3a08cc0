/*
 * Checks the settings store that keeps sections of named values in an ini file. Writes go to
 * memory and are committed to the file when the outermost open key closes, or at once when none is
 * open; opening picks up what others have written. Because of that, many tests write with one
 * store and read with a second one on the same path, which sees just what reached the disk. Failed
 * saves are watched through the recorded messages.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>
#include <fstream>
#include <optional>

#include "platform/RunError.h"
#include "platform/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

class IniSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, which therefore has to be declared first.
    std::string path = dir.filePath("store.ini").toStdString();

    // Reads the file past any store, so a test sees what is on disk; a missing file gives an empty
    // text.
    std::string FileText() const
    {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

TEST_F(IniSettingsTest, MissingValuesAndSectionsReadAsNothing)
{
    IniSettingsBackend store(path);
    EXPECT_FALSE(store.KeyExists());
    // Read returns an optional, so a missing value can be told from an empty one.
    EXPECT_FALSE(store.Read("File", "Depth File"));
    store.Open();
    store.Close();
    EXPECT_TRUE(store.KeyExists()) << "opening creates the key";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(IniSettingsTest, NamesCompareWithoutRegardToCaseAndKeepTheirFirstSpelling)
{
    IniSettingsBackend store(path);
    store.Write("File", "Depth File", "a");
    store.Write("FILE", "depth file", "b");
    // The second write changed the value of the first, under another spelling, and added neither a
    // section nor a value.
    EXPECT_EQ(store.Read("file", "DEPTH FILE"), "b");
    ASSERT_EQ(store.Sections(), std::vector<std::string>{"File"});
    ASSERT_EQ(store.Values("File").size(), 1u);
    EXPECT_EQ(store.Values("File")[0].first, "Depth File");
}

TEST_F(IniSettingsTest, EverySectionAndValueIsListedInTheOrderWritten)
{
    {
        // This store is gone before the next one reads, so the order checked is the one in the
        // file.
        IniSettingsBackend store(path);
        store.Write("Map", "Projection", "1");
        store.Write("Colours", "Background", "clWhite");
        store.Write("Map", "Graticule", "TRUE");
    }
    IniSettingsBackend reread(path);
    EXPECT_EQ(reread.Sections(), (std::vector<std::string>{"Map", "Colours"}));
    // The write to "Colours" came between the two of "Map" and does not split that section.
    const auto values = reread.Values("Map");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"Projection", "1"}));
    EXPECT_EQ(values[1], (std::pair<std::string, std::string>{"Graticule", "TRUE"}));
    EXPECT_TRUE(reread.Values("Missing").empty());
}

TEST_F(IniSettingsTest, AwkwardTextsReadBackAsWritten)
{
    // Texts that a plain "name=value" line would damage: blanks at the ends, quotes, line breaks,
    // and the characters that mark sections, comments and the end of a name. The last case puts
    // them in the name itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Documentation", "\\ASCIIDOC"},
        {"Blanks", "  both ends  "},
        {"Quoted", "\"in quotes\""},
        {"Lines", "one\ntwo\r\n\tthree"},
        {"Equals", "a=b;c[d]"},
        {"Unicode", "Kr\u00f8yer \u00e9t\u00e9 \u6587\u4ef6"},
        {"Empty", ""},
        {"Name = with [odd] ;chars ", "x"},
    };
    {
        IniSettingsBackend store(path);
        // Holding the key open makes the eight writes one save.
        store.Open();
        for (const auto& [name, value] : cases) store.Write("Texts", name, value);
        store.Close();
    }
    IniSettingsBackend reread(path);
    for (const auto& [name, value] : cases) EXPECT_EQ(reread.Read("Texts", name), value) << name;
    // Equal counts show that no line break or bracket turned into an extra value.
    EXPECT_EQ(reread.Values("Texts").size(), cases.size());
}

TEST_F(IniSettingsTest, LatinOneTextOfAnEarlierVersionReadsAsUnicode)
{
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // In the first value, f8 and e9 are followed by plain letters or a dot, which is not valid
        // UTF-8, so it is read as Latin-1. The second holds c3 a9, valid UTF-8 for one letter.
        // Both stand in one file, so the choice cannot be made for the file as a whole.
        f.write("[File]\nDepth File=/home/Kr\xf8yer/caf\xe9.dat\nNew=/home/caf\xc3\xa9\n");
    }
    IniSettingsBackend store(path);
    EXPECT_EQ(store.Read("File", "Depth File"), "/home/Kr\u00f8yer/caf\u00e9.dat");
    EXPECT_EQ(store.Read("File", "New"), "/home/caf\u00e9");
}

TEST_F(IniSettingsTest, WritesInsideAnOpenKeyCommitAtTheOutermostClose)
{
    IniSettingsBackend store(path);
    // Opens are counted: the first Close below brings the count from 2 to 1 and writes nothing,
    // the second brings it to 0 and commits.
    store.Open();
    store.Open();
    store.Write("Map", "A", "1");
    store.Close();
    EXPECT_EQ(FileText().find("A=1"), std::string::npos) << "still open";
    store.Close();
    EXPECT_NE(FileText().find("A=1"), std::string::npos);
}

TEST_F(IniSettingsTest, OpeningPicksUpWhatAnotherStoreWrote)
{
    // Both stores exist before the write, so the first one cannot have the value from its
    // construction.
    IniSettingsBackend first(path);
    IniSettingsBackend second(path);
    second.Write("Map", "A", "2");
    first.Open();
    EXPECT_EQ(first.Read("Map", "A"), "2");
    first.Close();
}

TEST_F(IniSettingsTest, EveryChangeOfAnotherStoreIsPickedUpEvenOfTheSameSize)
{
    IniSettingsBackend first(path);
    IniSettingsBackend second(path);
    // The same length each time, written at once: only the text tells them apart;
    // then the same after the file was last changed long ago.
    for (const bool old : {false, true}) {
        for (const char* value : {"1", "2", "3"}) {
            // In the second round the file is set back by an hour and read in that state, so the
            // first store knows a file that looks long settled before the other one replaces it.
            if (old) {
                QFile file(QString::fromStdString(path));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                             QFileDevice::FileModificationTime));
                file.close();
                // Without this reading, the store would know the file just from the round before,
                // with a recent time.
                first.Open(); // reads the file as it stands
                first.Close();
            }
            second.Write("Map", "A", value);
            first.Open();
            EXPECT_EQ(first.Read("Map", "A"), value) << old;
            first.Close();
        }
    }
}

TEST_F(IniSettingsTest, ManyValuesAreFoundByNameAndADeletedOneLeavesTheRest)
{
    {
        std::ofstream file(path, std::ios::binary);
        // 20 sections of 500 values; the number is section * 1000 + value, so "Value 250" of
        // "Section 7" holds 7250 and a mix-up of sections shows.
        for (int s = 0; s < 20; ++s) {
            file << "[Section " << s << "]\n";
            for (int v = 0; v < 500; ++v) file << "Value " << v << "=" << s * 1000 + v << "\n";
        }
        // The repeated header leads back to the existing section, which is why the count below
        // stays 20.
        file << "[section 3]\nVALUE 7=again\n"; // a later line of a name replaces the value
    }
    IniSettingsBackend store(path);
    ASSERT_EQ(store.Sections().size(), 20u);
    const struct {
        const char* section;
        const char* name;
        std::optional<std::string> value;
    } cases[] = {
        {"Section 0", "Value 0", "0"},         {"SECTION 19", "value 499", "19499"},
        {"Section 3", "Value 7", "again"},     {"Section 7", "Value 250", "7250"},
        {"Section 20", "Value 1", std::nullopt}, {"Section 1", "Value 500", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(store.Read(c.section, c.name), c.value) << c.section << c.name;
    // The replaced value keeps its place and its first spelling.
    EXPECT_EQ(store.Values("Section 3")[7].first, "Value 7");

    // Deletion ignores case as reading does, and no key is open, so it is saved at once and the
    // second store sees it.
    store.DeleteValue("section 5", "VALUE 10");
    store.DeleteValue("Section 5", "Value 10"); // gone already: nothing
    IniSettingsBackend reread(path);
    EXPECT_FALSE(reread.Read("Section 5", "Value 10"));
    EXPECT_EQ(reread.Read("Section 5", "Value 11"), "5011");
    // The neighbours on both sides are read by name, since removing an entry moves those after it
    // and a lookup by position could go wrong.
    EXPECT_EQ(reread.Read("Section 5", "Value 9"), "5009");
    ASSERT_EQ(reread.Values("Section 5").size(), 499u);
    // With "Value 10" gone, index 10 holds the value that was at 11.
    EXPECT_EQ(reread.Values("Section 5")[10].first, "Value 11");
}

TEST_F(IniSettingsTest, SavingWritesANewFileAndRenamesIt)
{
    IniSettingsBackend store(path);
    store.Write("Map", "A", "1");
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    store.Write("Map", "B", "2");
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // While the new file is written the old one still exists and holds its inode number, so the
    // new one must get another.
    EXPECT_NE(before.st_ino, after.st_ino) << "the old file is replaced, not rewritten in place";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.ini"}) << "no temporary file left";
}

TEST_F(IniSettingsTest, AFailedSaveWarnsOnceKeepsTheSettingsAndSavesThemLater)
{
    test::MessageRecorder messages;
    // A plain file where the store expects its folder makes the save fail whatever rights the user
    // running the test has.
    QFile blocker(dir.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::string file = dir.filePath("plain-file/store.ini").toStdString();
    IniSettingsBackend store(file);
    // No key is open, so this write tries to save at once and gives the one warning; the Close
    // below fails again in silence.
    store.Write("Map", "A", "1");
    store.Open();
    store.Write("Map", "B", "2");
    store.Close();
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0].rfind("Settings could not be saved to " + file + ": ", 0), 0u) << messages.Texts[0];
    EXPECT_EQ(store.Read("Map", "A"), "1");
    EXPECT_EQ(store.Read("Map", "B"), "2");

    // The folder is back: the next commit (the one at exit) saves everything.
    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("plain-file"));
    // Opening must not replace the unsaved values with what is on disk, where there is no file
    // yet. The Close then saves them though nothing new was written.
    store.Open();
    store.Close();
    EXPECT_EQ(IniSettingsBackend(file).Read("Map", "A"), "1");
    EXPECT_EQ(IniSettingsBackend(file).Read("Map", "B"), "2");
    EXPECT_EQ(messages.Texts.size(), 1u);
}

TEST_F(IniSettingsTest, AFailedSaveWhileTheProgramEndsPromisesNoLaterSave)
{
    // What happens to the store's folder and its saves, in turn.
    enum Step {
        FailsInSession, // a value written while the folder cannot hold the file
        FailsAtExit,    // the same once the program is ending
        SavesAtExit,    // a value written at exit with the folder back
        FolderBack,     // the folder is back, nothing is written
    };
    const std::string kept = "\nThey are kept until the program ends and saved again then.";
    const std::string lost = "\nThe file is left as it was; this session's changes to the settings are lost.";
    const struct {
        const char* Sequence;
        std::vector<Step> Steps;
        bool Ends; // the program has ended
        // At most one message of each kind is expected, however many saves fail. In "failed at
        // exit, then saved at exit" there is none at all: a loss may be announced only when no
        // later save can make up for it.
        std::vector<std::string> Messages; // each after "Settings could not be saved to <file>: <reason>"
        bool Saved; // the file holds every value written
    } sequences[] = {
        {"failed during the session", {FailsInSession, FailsInSession}, false, {kept}, false},
        {"failed at exit", {FailsAtExit, FailsAtExit}, true, {lost}, false},
        {"failed during the session, then at exit", {FailsInSession, FailsAtExit}, true, {kept, lost}, false},
        {"failed during the session, then saved at exit", {FailsInSession, SavesAtExit}, true, {kept}, true},
        {"failed at exit, then saved at exit", {FailsAtExit, SavesAtExit}, true, {}, true},
        {"failed during the session, nothing written at exit", {FailsInSession, FolderBack}, true, {kept}, true},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.Sequence);
        const QTemporaryDir root;
        const QString folder = root.filePath("folder");
        const std::string file = (folder + "/store.ini").toStdString();
        // The folder is a plain file while saves are to fail.
        const auto block = [&](bool blocked) {
            QDir(folder).removeRecursively();
            QFile::remove(folder);
            QFile plain(folder);
            // In a lambda this returns from the lambda alone; the test goes on with the failure
            // noted.
            ASSERT_TRUE(blocked ? plain.open(QIODevice::WriteOnly) : QDir().mkdir(folder));
        };
        test::MessageRecorder messages;
        IniSettingsBackend store(file);
        std::vector<std::string> written;
        for (const Step step : sequence.Steps) {
            block(step == FailsInSession || step == FailsAtExit);
            // Called before the write, so a save that fails now already counts as one at exit.
            // With two such steps it is called twice, which the store has to bear.
            if (step != FailsInSession)
                store.ProgramEnding();
            if (step == FolderBack)
                continue;
            // Names follow the count, "Value0" then "Value1", so the check at the end can tell
            // which write was lost.
            written.push_back("Value" + std::to_string(written.size()));
            store.Write("Window", written.back(), "10");
        }
        // The last chance to save. With FolderBack no write follows the failed one, so the value
        // must reach the file through ProgramEnding or this call.
        if (sequence.Ends)
            store.ProgramEnded();
        std::vector<std::string> expected;
        for (const std::string& ending : sequence.Messages)
            expected.push_back("Settings could not be saved to " + file + ": " + std::strerror(ENOTDIR) + ending);
        EXPECT_EQ(messages.Texts, expected);
        for (const std::string& name : written)
            EXPECT_EQ(IniSettingsBackend(file).Read("Window", name), sequence.Saved ? std::optional<std::string>("10")
                                                                                     : std::nullopt);
    }
}

TEST_F(IniSettingsTest, ASaveOntoAFullDiskLeavesTheOldFileWhole)
{
    test::MessageRecorder messages;
    IniSettingsBackend store(path);
    store.Write("Map", "A", "1");
    const std::string before = FileText();
    // 200 characters are far more than the 8 bytes of room left beyond the old file.
    const std::string longer(200, 'b');
    {
        // The disk takes a few bytes more than the old file, not the new one.
        const test::FileSizeLimit full(static_cast<rlim_t>(before.size() + 8));
        store.Write("Map", "B", longer);
    }
    ASSERT_EQ(messages.Texts.size(), 1u);
    // A write beyond the size limit fails with EFBIG, which has to reach the user as the reason.
    EXPECT_EQ(messages.Texts[0].rfind("Settings could not be saved to " + path + ": " + std::strerror(EFBIG), 0), 0u)
        << messages.Texts[0];
    // The old text is intact because the failed write went to a separate file, which is gone
    // again, as the next check shows.
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.ini"});

    // Room again: the next commit saves everything.
    store.Write("Map", "C", "3");
    // "B" was kept in memory after its save failed and went to disk together with "C".
    EXPECT_EQ(IniSettingsBackend(path).Read("Map", "B"), longer);
}

TEST(SettingsKeyTest, HoldsTheInstalledStoreOpenForOneOperation)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("key.ini").toStdString();
    // The store installed before is kept, to be put back at the end for the tests that follow.
    auto previous = InstallSettings(std::make_unique<IniSettingsBackend>(path));
    {
        // The key opens the installed store and closes it when the block ends. Until then another
        // store on the same path does not see the value.
        SettingsKey key;
        key->Write("Window", "MapXPos", "10");
        EXPECT_FALSE(IniSettingsBackend(path).Read("Window", "MapXPos"));
    }
    // The end of the block has committed the write, without an explicit Close.
    EXPECT_EQ(IniSettingsBackend(path).Read("Window", "MapXPos"), "10");
    InstallSettings(std::move(previous));
}

} // namespace
} // namespace torva
