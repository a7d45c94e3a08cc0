// File > Save As under a name the program cannot take: whichever window is in front,
// the user is told why and the save dialog opens again; the next good name is saved.
#include <gtest/gtest.h>

#include <QDir>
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

namespace torva {
namespace {

class SaveUnderABadName : public ShownChartRoad {
protected:
    void SetUp() override
    {
        ShownChartRoad::SetUp();
        AnswerOk(60, -60, -90, 90);
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        ASSERT_NE(MapFrm, nullptr);
    }
    std::string Path(const char* Name) const { return FromQString(out_.filePath(Name)); }

    test::ScriptedDialogs dialogs_;
    QTemporaryDir out_;
};

TEST_F(SaveUnderABadName, SaysWhyAndAsksAgainForEveryWindow)
{
    const struct {
        const char* Window;
        std::function<QWidget*(test::MenuDriver&)> Open;
        const char* Saved;
    } windows[] = {
        {"map", [](test::MenuDriver&) -> QWidget* { return MapFrm; }, "good.bmp"},
        {"key", [](test::MenuDriver&) -> QWidget* { return KeyDockFrm; }, "good.bmp"},
        {"profile",
         [](test::MenuDriver& menu) -> QWidget* {
             return menu.Click({"Map1", "Profile1"}) ? static_cast<QWidget*>(ProfileFrm) : nullptr;
         },
         "good.bmp"},
        {"text",
         [this](test::MenuDriver& menu) -> QWidget* {
             QDir().mkpath(QString::fromStdString(program_ + "ASCIIDOC"));
             std::ofstream(program_ + "ASCIIDOC/GEXPORT.TXT", std::ios::binary) << "Grid formats\r\n";
             return menu.Click({"Info1", "DAEF1"}) ? static_cast<QWidget*>(MemoFrm) : nullptr;
         },
         "good.txt"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Window);
        QWidget* front = w.Open(*menu_);
        ASSERT_NE(front, nullptr);
        front->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front, 2000));
        messages_.Texts.clear();
        dialogs_.Shown.clear();
        dialogs_.FilterIndex = 1;
        dialogs_.FileNames = {Path("bad?name"), Path("   ")};
        dialogs_.FileName = Path("good");

        ASSERT_TRUE(menu_->Click({"File1", "SaveAs1"}));
        EXPECT_EQ(dialogs_.Shown, (std::vector<std::string>{"Save", "Save", "Save"}));
        EXPECT_EQ(messages_.Texts,
                  (std::vector<std::string>{
                      Path("bad?name") + " is an invalid filename: a file name cannot hold \"?\". Choose another name.",
                      Path("   ") + " is an invalid filename: the file name is empty. Choose another name."}));
        EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList{w.Saved});
        QFile::remove(out_.filePath(w.Saved));
    }
}

} // namespace
} // namespace torva
