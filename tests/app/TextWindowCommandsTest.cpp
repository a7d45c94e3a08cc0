/*
 * Drives the main window's save and copy commands against the text window and checks what each one
 * writes. ShowTextWindow fills the window, FormActivate puts it in front, and the two commands
 * then act on its lines. Closing the main window ends the text window's life, so the shared
 * MemoFrm pointer is checked before, during and after.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "app/MainForm.h"
#include "core/FormList.h"
#include "core/uTextWindow.h"
#include "data/GridFixture.h"
#include "mapview/frmMap.h"
#include "mapview/uMemoFrm.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempSettings.h"
#include "ProgramTree.h"

namespace torva {
namespace {

class TextWindowCommands : public ::testing::Test {
protected:
    void SetUp() override { test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", test::GridSpec{}); }

    test::TempSettings settings_;
    test::ProgramTree tree_;
    test::ScriptedDialogs dialogs_;
    QTemporaryDir dir_;
};

TEST_F(TextWindowCommands, FileCommandsActOnTheTextWindowInFront)
{
    test::MessageRecorder messages;
    {
        TMainFrm window;
        window.FormCreate(&window, {});
        // A query's answer reaches the text window installed at start-up.
        ShowTextWindow("Atlas : Undersea Feature", {"Alpha Seamount", "Depth 1200"});
        ASSERT_NE(MemoFrm, nullptr);
        EXPECT_EQ(MemoFrm->parentWidget(), &window);
        // Activation is called directly, and the slot's state must read 1 before the commands
        // below run.
        MemoFrm->FormActivate();
        ASSERT_EQ(FormListObj->GetFormState(TextFormSlot), 1);

        const std::string path = dir_.filePath("feature.txt").toStdString();
        dialogs_.FileName = path;
        window.SaveAs1Click(nullptr);
        // Binary mode keeps the line ends as written: the file ends each line with CR LF, the last
        // included, while the clipboard text has a bare LF between lines only.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "Alpha Seamount\r\nDepth 1200\r\n");

        // Emptied first, so that text left by an earlier copy can't pass the check.
        QApplication::clipboard()->clear();
        window.CopyToClipboard1Click(nullptr);
        EXPECT_EQ(QApplication::clipboard()->text(), "Alpha Seamount\nDepth 1200");

        // Closing the main window frees the text window and the seam.
        window.close();
        EXPECT_EQ(MemoFrm, nullptr);
        EXPECT_FALSE(TMapFrm::Links.CloseTextWindow);
    }
    // The main window is destroyed by now, and a late answer must not create a text window.
    ShowTextWindow("After", {"nothing shows"});
    EXPECT_EQ(MemoFrm, nullptr);
}

} // namespace
} // namespace torva
