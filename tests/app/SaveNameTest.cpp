// File > Save As under a name the program cannot take: whichever window is in front,
// the user is told why and the save dialog opens again; the next good name is saved.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <functional>

#include "ShownChartRoad.h"
#include "core/FormList.h"
#include "mapview/KeyDock.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"
#include "platform/StringConv.h"
#include "support/ScriptedDialogs.h"
#include "support/PipesAndDevices.h"

namespace torva {
namespace {

// Each window whose picture or text File > Save As saves: how the user brings it to
// the front, and the name the good answer "good" is saved under.
struct SavingWindow {
    const char* Window;
    // Program is the program directory with its trailing "/". A null result means the window did
    // not open, and SaveFrom stops on it.
    std::function<QWidget*(test::MenuDriver&, const std::string& Program)> Open;
    // The extension follows the window: ".bmp" for the three pictures, ".txt" for the text.
    const char* Saved;
};

const SavingWindow SavingWindows[] = {
    {"map", [](test::MenuDriver&, const std::string&) -> QWidget* { return MapFrm; }, "good.bmp"},
    {"key", [](test::MenuDriver&, const std::string&) -> QWidget* { return KeyDockFrm; }, "good.bmp"},
    {"profile",
     [](test::MenuDriver& menu, const std::string&) -> QWidget* {
         // This command closes a profile window that is already open, so a test calls Open once
         // for this entry and keeps the widget if it saves again.
         return menu.Click({"Map1", "Profile1"}) ? static_cast<QWidget*>(ProfileFrm) : nullptr;
     },
     "good.bmp"},
    {"text",
     [](test::MenuDriver& menu, const std::string& program) -> QWidget* {
         QDir().mkpath(QString::fromStdString(program + "ASCIIDOC"));
         // Written before the click that shows it. Opening the stream truncates an existing file,
         // so a repeated call leaves the same text.
         std::ofstream(program + "ASCIIDOC/GEXPORT.TXT", std::ios::binary) << "Grid formats\r\n";
         return menu.Click({"Info1", "DAEF1"}) ? static_cast<QWidget*>(MemoFrm) : nullptr;
     },
     "good.txt"},
};

class SaveUnderABadName : public ShownChartRoad {
protected:
    void SetUp() override
    {
        ShownChartRoad::SetUp();
        // The chart's limits are set as the answer before the click that asks for them.
        AnswerOk(60, -60, -90, 90);
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        ASSERT_NE(MapFrm, nullptr);
    }
    std::string Path(const char* Name) const { return FromQString(out_.filePath(Name)); }
    // Brings the window to the front as the user does, then File > Save As, the save
    // dialog answering `Names` in turn and then "good".
    void SaveFromTheFront(const SavingWindow& Window, std::vector<std::string> Names)
    {
        SaveFrom(Window.Open(*menu_, program_), std::move(Names));
    }
    // Front (open) to the front, then as SaveFromTheFront.
    void SaveFrom(QWidget* front, std::vector<std::string> Names)
    {
        ASSERT_NE(front, nullptr);
        front->activateWindow();
        // Save As acts on the window in front, so the menu is not used until the activation has
        // arrived.
        ASSERT_TRUE(QTest::qWaitForWindowActive(front, 2000));
        // The fixture serves several saves in one test; clearing both records makes the checks
        // count this save alone.
        messages_.Texts.clear();
        dialogs_.Shown.clear();
        dialogs_.FilterIndex = 1;
        dialogs_.FileNames = std::move(Names);
        // Used once Names has run out. Two refused names therefore show three dialogs, and the
        // third saves "good".
        dialogs_.FileName = Path("good");
        ASSERT_TRUE(menu_->Click({"File1", "SaveAs1"}));
    }

    test::ScriptedDialogs dialogs_;
    QTemporaryDir out_;
};

TEST_F(SaveUnderABadName, SaysWhyAndAsksAgainForEveryWindow)
{
    for (const SavingWindow& w : SavingWindows) {
        SCOPED_TRACE(w.Window);
        // The second path is not empty as a whole, but its last part is three spaces, which counts
        // as an empty file name.
        SaveFromTheFront(w, {Path("bad?name"), Path("   ")});
        EXPECT_EQ(dialogs_.Shown, (std::vector<std::string>{"Save", "Save", "Save"}));
        EXPECT_EQ(messages_.Texts,
                  (std::vector<std::string>{
                      Path("bad?name") + " is an invalid filename: a file name cannot hold \"?\". Choose another name.",
                      Path("   ") + " is an invalid filename: the file name is empty. Choose another name."}));
        // The exact list also shows that neither refused name left a file. Removing the saved one
        // gives the next window an empty folder again.
        EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList{w.Saved});
        QFile::remove(out_.filePath(w.Saved));
    }
}

TEST_F(SaveUnderABadName, AFolderThatCannotHoldTheFileSaysWhyAndAsksAgainForEveryWindow)
{
    std::ofstream(Path("plain.txt")) << "a file, not a folder\n";
    QDir(out_.path()).mkdir("taken.txt");
    for (const SavingWindow& w : SavingWindows) {
        SCOPED_TRACE(w.Window);
        // Three different obstacles: a folder that does not exist, a plain file used as a folder,
        // and a folder used as a file.
        SaveFromTheFront(w, {Path("missing/deeper/x.txt"), Path("plain.txt/x.txt"), Path("taken.txt")});
        EXPECT_EQ(dialogs_.Shown, (std::vector<std::string>{"Save", "Save", "Save", "Save"}));
        EXPECT_EQ(messages_.Texts,
                  (std::vector<std::string>{
                      Path("missing/deeper/x.txt") + " cannot be saved: the folder " + Path("missing/deeper") +
                          " does not exist. Choose another name.",
                      Path("plain.txt/x.txt") + " cannot be saved: " + Path("plain.txt") +
                          " is not a folder. Choose another name.",
                      Path("taken.txt") + " cannot be saved: it is a folder. Choose another name."}));
        EXPECT_FALSE(QFile::exists(out_.filePath("missing")));
        // entryList sorts by name, so "good" comes before "plain.txt"; taken.txt is a folder and
        // QDir::Files leaves it out.
        EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), (QStringList{w.Saved, "plain.txt"}));
        QFile::remove(out_.filePath(w.Saved));
    }

    // Cancel in the dialog opened again ends the save.
    messages_.Texts.clear();
    dialogs_.Shown.clear();
    dialogs_.FileNames = {Path("missing/x.txt")};
    // Without this the second dialog would answer "good" and save; with it, one refused name gives
    // two dialogs, one message and no new file.
    dialogs_.CancelAfterNames = true;
    ASSERT_TRUE(menu_->Click({"File1", "SaveAs1"}));
    EXPECT_EQ(dialogs_.Shown, (std::vector<std::string>{"Save", "Save"}));
    EXPECT_EQ(messages_.Texts.size(), 1u);
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList{"plain.txt"});
}

TEST_F(SaveUnderABadName, ANamedPipeOrADeviceIsNoPlaceToSaveAndIsLeftAlone)
{
    // Pipe and device stay in place for all four windows, and whether they were left alone is
    // checked once after the loop.
    test::NotAFiles pipe(test::NotAFileKind::Pipe);
    pipe.Put(Path("pipe.txt"));
    test::NotAFiles device(test::NotAFileKind::Device, test::PutFor::Writing);
    device.Put(Path("zero.txt"));
    for (const SavingWindow& w : SavingWindows) {
        SCOPED_TRACE(w.Window);
        SaveFromTheFront(w, {Path("pipe.txt"), Path("zero.txt")});
        EXPECT_EQ(dialogs_.Shown, (std::vector<std::string>{"Save", "Save", "Save"}));
        EXPECT_EQ(messages_.Texts,
                  (std::vector<std::string>{
                      Path("pipe.txt") + " cannot be saved: it is a named pipe, not a file. Choose another name.",
                      Path("zero.txt") + " cannot be saved: it is a device, not a file. Choose another name."}));
        EXPECT_TRUE(QFile::exists(out_.filePath(w.Saved)));
        QFile::remove(out_.filePath(w.Saved));
    }
    pipe.ExpectLeftAlone();
    device.ExpectLeftAlone();
}

TEST_F(SaveUnderABadName, TheNextDialogOpensWhereTheLastSaveSucceededNeverWhereOneFailed)
{
    // A folder no one may create a file in, not even the super-user.
    const std::string failed = "/proc/x";
    const std::string good = FromQString(out_.path());
    // The default folder until the first save succeeds.
    std::string folder = MainDialogs().SaveDialog1.InitialDir;
    // If the default folder were already the good one, the move after the first successful save
    // could not be seen.
    ASSERT_NE(folder, good);
    for (const SavingWindow& w : SavingWindows) {
        SCOPED_TRACE(w.Window);
        // Opened once, outside the inner loop, because a second Profile command would close the
        // window.
        QWidget* front = w.Open(*menu_, program_);
        const std::string saved = good + "/" + w.Saved;
        // The first failure must leave the folder as it was, the save moves it to good, and two
        // more failures show that the next dialog still opens there and not in /proc.
        for (const std::string& name : {failed, saved, failed, failed}) {
            SCOPED_TRACE(name);
            SaveFrom(front, {name});
            // One dialog even for the failed name: a write that fails is reported and ends the
            // save, while a refused name brings the dialog back.
            EXPECT_EQ(dialogs_.Shown, std::vector<std::string>{"Save"});
            // Compared before folder is updated below, since a successful save changes where the
            // next dialog opens, not the one just shown.
            EXPECT_EQ(dialogs_.LastFileDialog.Folder(), folder);
            if (name == saved) {
                EXPECT_EQ(messages_.Texts, std::vector<std::string>{});
                folder = good;
            } else {
                ASSERT_EQ(messages_.Texts.size(), 1u);
                // rfind from position 0 tests for a prefix. It stops at the dot, so the check
                // holds for either extension and whatever reason follows.
                EXPECT_EQ(messages_.Texts[0].rfind("Cannot write " + failed + ".", 0), 0u) << messages_.Texts[0];
            }
        }
        EXPECT_TRUE(QFile::exists(ToQString(saved)));
        QFile::remove(ToQString(saved));
    }
}

} // namespace
} // namespace torva
