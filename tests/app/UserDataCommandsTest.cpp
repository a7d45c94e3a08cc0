// The user-data file commands through their menus: adding files, their colour,
// symbol and display switch, and removing them on the chart dialog's page; the
// slots as the settings store keeps them at exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "MainWithMap.h"
#include "RedrawRecorder.h"
#include "ScriptedPickers.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uUserData.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "support/ScriptedDialogs.h"
#include "support/PipesAndDevices.h"

namespace torva {
namespace {

class UserDataCommands : public test::MainWithMap {
protected:
    // A file of the user's in a test folder; its name is returned.
    std::string MakeFile(const std::string& name)
    {
        const std::string path = files_.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path) << "10 20 Point\n";
        return path;
    }
    // Opens `menu` as the user would and chooses its item `name`.
    void Choose(const char* menu, const std::string& name)
    {
        QMenu* submenu = window_->Submenu(menu);
        ASSERT_NE(submenu, nullptr) << menu;
        emit submenu->aboutToShow();
        for (QAction* action : submenu->actions())
            if (action->objectName() == QString::fromStdString(name)) {
                ASSERT_TRUE(action->isVisible() && action->isEnabled()) << name;
                action->trigger();
                return;
            }
        FAIL() << name << " is not in " << menu;
    }
    std::string AddFile(const std::string& name)
    {
        dialogs_.FileName = MakeFile(name);
        Choose("SelectSupplementaryData", "AddUserData1");
        return dialogs_.FileName;
    }
    static std::string Stored(const std::string& section, const std::string& name)
    {
        SettingsKey key;
        return key->Read(section, name).value_or("(none)");
    }
    void TearDown() override
    {
        ExecuteChartDialog = [](TSelectFrm& dialog) { return dialog.exec(); };
        for (int n = 1; n <= UserDataSlotCount; ++n)
            UserDataFiles[size_t(n)]->FileName.clear();
        MainWithMap::TearDown();
        MainFrm = nullptr;
    }

    QTemporaryDir files_;
    test::ScriptedDialogs dialogs_;
    test::RedrawRecorder redraws_;
};

TEST_F(UserDataCommands, AddRestyleHideAndRemoveAsTheSettingsKeepThem)
{
    MainFrm = window_.get();
    IMenuItems& items = MenuItems();
    const std::string wrecks = AddFile("wrecks.v1.txt");
    const std::string buoys = AddFile("buoys&beacons.txt");
    const std::string lights = AddFile("lights.txt");
    EXPECT_EQ(redraws_.Calls, (std::vector<int>{1, 1, 1}));

    // Captions without directory and last extension; a "&" of the name shows as one.
    EXPECT_EQ(items.Caption("DisplayUser1"), "&wrecks.v1");
    EXPECT_EQ(items.Caption("UserColour1"), "&wrecks.v1...");
    EXPECT_EQ(window_->Item("DisplayUser2")->iconText(), "buoys&beacons");
    for (const char* item : {"UserColour", "UserStyle", "DisplayUser", "QueryUser"}) {
        EXPECT_TRUE(items.Visible(item + std::string("3"))) << item;
        EXPECT_FALSE(items.Visible(item + std::string("4"))) << item;
    }
    EXPECT_TRUE(items.Checked("DisplayUser3"));
    EXPECT_EQ(UserDataFiles[3]->FileName, lights);
    EXPECT_EQ(CurrentChart->UserData[3].Visible, 1);

    // Colour: stored and drawn; the same colour again draws nothing.
    dialogs_.Color = 0x0000FF00;
    Choose("SuppDataColour1", "UserColour2");
    Choose("SuppDataColour1", "UserColour2");
    EXPECT_EQ(CurrentChart->UserData[2].Colour, 0x0000FF00u);
    EXPECT_EQ(UserDataFiles[2]->Colour, 0x0000FF00u);
    EXPECT_EQ(redraws_.Calls.size(), 4u);
    {
        test::ScriptedPickers pickers(12);
        Choose("SuppDataStyle1", "UserStyle2");
    }
    EXPECT_EQ(CurrentChart->UserData[2].Style, 12);
    EXPECT_EQ(UserDataFiles[2]->Symbol, 12);

    // Hide the first.
    Choose("DisplaySupplementaryData1", "DisplayUser1");
    EXPECT_FALSE(items.Checked("DisplayUser1"));
    EXPECT_EQ(CurrentChart->UserData[1].Visible, 0);

    // Remove the first on the dialog's user-data page; the others move up with their
    // colour and symbol.
    int runs = 0;
    ExecuteChartDialog = [&](TSelectFrm& dialog) {
        ++runs;
        EXPECT_EQ(dialog.PageControl2->currentWidget()->objectName(), "tsSupUserData");
        dialog.show();
        QTest::mouseClick(dialog.findChild<QCheckBox*>("cbDelete1"), Qt::LeftButton);
        EXPECT_EQ(dialog.findChild<QLabel*>("lblUser1")->text(), "buoys&beacons");
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("cbDelete3")->isHidden());
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        return dialog.result();
    };
    Choose("SelectSupplementaryData", "DeleteUserData1");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(items.Caption("DisplayUser1"), "&buoys&&beacons");
    EXPECT_EQ(items.Caption("QueryUser2"), "&lights");
    EXPECT_FALSE(items.Visible("DisplayUser3"));
    EXPECT_EQ(CurrentChart->UserData[1].Colour, 0x0000FF00u);
    EXPECT_EQ(UserDataFiles[1]->Symbol, 12);
    EXPECT_EQ(UserDataFiles[1]->Colour, 0x0000FF00u);

    window_->close();
    EXPECT_EQ(Stored("File", "User Data 1"), buoys);
    EXPECT_EQ(Stored("File", "User Data 2"), lights);
    EXPECT_EQ(Stored("File", "User Data 3"), "");
    EXPECT_EQ(Stored("Map", "User Data 1"), "TRUE");
    EXPECT_EQ(Stored("Map", "User Data 2"), "TRUE");
    EXPECT_EQ(Stored("Colours", "User Data 1"), "clLime");
    EXPECT_EQ(Stored("Styles", "User Data 1"), "12");
    (void)wrecks;
}

TEST_F(UserDataCommands, TenFilesFillEverySlotAndRemoveIsOfferedOnlyWithFiles)
{
    MainFrm = window_.get();
    emit window_->Submenu("SelectSupplementaryData")->aboutToShow();
    EXPECT_FALSE(MenuItems().Enabled("DeleteUserData1"));
    for (int n = 1; n <= UserDataSlotCount; ++n)
        AddFile("file" + std::to_string(n) + ".txt");
    EXPECT_TRUE(messages_.Texts.empty());
    AddFile("eleventh.txt");
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{"The number of available User Data files is 10"});
    EXPECT_EQ(MenuItems().Caption("DisplayUser10"), "&file10");
    EXPECT_TRUE(MenuItems().Enabled("DeleteUserData1"));

    // Removing the last slot's file leaves no name behind in it.
    ExecuteChartDialog = [](TSelectFrm& dialog) {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QCheckBox*>("cbDelete10"), Qt::LeftButton);
        QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        return dialog.result();
    };
    Choose("SelectSupplementaryData", "DeleteUserData1");
    EXPECT_FALSE(MenuItems().Visible("DisplayUser10"));
    EXPECT_TRUE(UserDataFiles[10]->FileName.empty());
    EXPECT_EQ(CurrentChart->UserData[10].Visible, 0);
    AddFile("again.txt");
    EXPECT_EQ(MenuItems().Caption("DisplayUser10"), "&again");
}

// Add User Defined Data given a named pipe or a device: refused with one message that
// names it; no slot takes it, so no redraw opens it; nothing is read from it.
TEST_F(UserDataCommands, ANamedPipeOrADeviceIsRefusedAndTakesNoSlot)
{
    MainFrm = window_.get();
    for (const test::NotAFileKind kind : {test::NotAFileKind::Pipe, test::NotAFileKind::Device}) {
        messages_.Texts.clear();
        test::NotAFiles things(kind);
        dialogs_.FileName = files_.filePath(kind == test::NotAFileKind::Pipe ? "pipe.txt" : "zero.txt").toStdString();
        things.Put(dialogs_.FileName);
        Choose("SelectSupplementaryData", "AddUserData1");
        EXPECT_EQ(messages_.Texts,
                  std::vector<std::string>{"Cannot open the file : " + dialogs_.FileName + ": " + things.Reason()});
        EXPECT_TRUE(UserDataFiles[1]->FileName.empty());
        EXPECT_FALSE(MenuItems().Visible("DisplayUser1"));
        EXPECT_TRUE(redraws_.Calls.empty());
        things.ExpectLeftAlone();
    }
    // The next file takes the first slot.
    messages_.Texts.clear();
    const std::string points = AddFile("points.txt");
    EXPECT_EQ(UserDataFiles[1]->FileName, points);
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace
} // namespace torva
