/*
 * Checks the defaults of the dialogs, how they run through a scripted answer instead of a window,
 * and how the installed main window is asked for its geometry. MainDialogs() hands out objects
 * that outlive a single test, so a test that changes one may have to put it back. The script and
 * the main window are local objects that stand in for the real ones during their test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/CommonDialogs.h"
#include "platform/MainFrm.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

TEST(CommonDialogsTest, PageSetUpStartsWithInchMarginsOnAnA4Page)
{
    // Lengths are in thousandths of an inch. A4 is 210 by 297 mm: 210 / 25.4 = 8.2677 gives 8267
    // and 297 / 25.4 = 11.6929 gives 11692, both cut off, not rounded.
    const TPageSetupDialog dialog;
    EXPECT_EQ(dialog.MarginLeft, 1000);
    EXPECT_EQ(dialog.MarginTop, 1000);
    EXPECT_EQ(dialog.MarginRight, 1000);
    EXPECT_EQ(dialog.MarginBottom, 1000);
    EXPECT_EQ(dialog.PageWidth, 8267);
    EXPECT_EQ(dialog.PageHeight, 11692);
}

TEST(CommonDialogsTest, ExecuteRunsThroughTheInstalledFacade)
{
    test::ScriptedDialogs script;
    script.FileName = "/tmp/key.bmp";
    TSaveDialog& save = MainDialogs().SaveDialog1;
    save.Title = "Save Key As";
    save.Filter = "Windows bitmap (*.bmp)|*.bmp";
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/key.bmp");
    EXPECT_EQ(script.LastFileDialog.Title, "Save Key As");

    script.Answer = false;
    TColorDialog& colour = MainDialogs().ColorDialog1;
    colour.Color = 0x0000FF;
    EXPECT_FALSE(colour.Execute());
    EXPECT_EQ(colour.Color, 0x0000FFu) << "Cancel keeps the colour";

    script.Printer = false;
    // The missing printer is noticed before anything is shown, so the list below ends with the
    // cancelled colour dialog.
    EXPECT_EQ(MainDialogs().PrintDialog(), nullptr) << "no printer, no print dialog";
    EXPECT_EQ(script.Shown, (std::vector<std::string>{"Save", "Color"}));
}

TEST(CommonDialogsTest, AFileDialogOpensInItsNamesFolderElseInItsOwnElseInTheSaveDialogs)
{
    TSaveDialog& save = MainDialogs().SaveDialog1;
    // The save dialog is shared, so its old folder is kept here and put back at the end.
    const std::string saved = std::exchange(save.InitialDir, "/saved");
    const struct {
        const char* FileName;
        const char* InitialDir;
        const char* Folder;
    } cases[] = {
        {"/elsewhere/x.bmp", "/initial", "/elsewhere"},
        {"x.bmp", "/initial", "/initial"},
        {"", "/initial", "/initial"},
        {"x.bmp", "", "/saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileName);
        TOpenDialog dialog;
        dialog.FileName = c.FileName;
        dialog.InitialDir = c.InitialDir;
        EXPECT_EQ(dialog.Folder(), c.Folder);
    }
    save.InitialDir = saved;
}

TEST(CommonDialogsTest, FiltersBecomeQtNameFilters)
{
    // A description that already ends in its pattern is not given it twice; "Text" has none and
    // gets it, with blanks for semicolons.
    EXPECT_EQ(QtFilter("Windows bitmap (*.bmp)|*.bmp|Text|*.txt;*.asc"),
              QString("Windows bitmap (*.bmp);;Text (*.txt *.asc)"));
}

TEST(MainFrmTest, TheInstalledMainWindowAnswersForItsGeometry)
{
    FixedMainFrm frm;
    frm.TopValue = 0;
    frm.HeightValue = 96;
    InstallMainFrm(&frm);
    EXPECT_EQ(MainFrmGeometry().Top() + MainFrmGeometry().Height(), 96);
    EXPECT_GT(MainFrmGeometry().TextWidth("X"), 0);
    // Uninstalled before frm goes out of scope; geometry can still be asked for and the height is
    // then 0.
    InstallMainFrm(nullptr);
    EXPECT_EQ(MainFrmGeometry().Height(), 0);
}

} // namespace
} // namespace torva
