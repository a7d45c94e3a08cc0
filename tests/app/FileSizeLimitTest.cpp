// The program under a file-size limit ("ulimit -f", as shared servers and batch systems
// set): a write that passes it fails and says why, the old file stays whole and the
// program goes on. The system ends a process at such a write (SIGXFSZ) unless the
// process ignores that signal, so the commands run in a copy of this test program
// started with the signal as a shell leaves it: only the program's own start-up (the
// application object) keeps it alive.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChartRoad.h"
#include "ExportFiles.h"
#include "MenuDriver.h"
#include "app/frmExport.h"
#include "core/uChart.h"
#include "mapview/uMemoFrm.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "support/FileSizeLimit.h"

namespace torva {
namespace {

// The started program with a map, its menus reached by the mouse.
class FileSizeLimitInTheProgram : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        OpenMap(10, -10, 0, 20);
        window_->setEnabled(true);
        window_->show();
        menu_ = std::make_unique<test::MenuDriver>(*window_);
    }
    void TearDown() override
    {
        TExportFrm::ShowModal = export_;
        menu_.reset();
        ChartRoad::TearDown();
    }

    std::function<int(TExportFrm&)> export_ = TExportFrm::ShowModal;
    std::unique_ptr<test::MenuDriver> menu_;
};

// The tests named DISABLED_ run only in the child that the last test starts, one after
// the other.
TEST_F(FileSizeLimitInTheProgram, DISABLED_AnExportPastTheLimitSaysWhyAndKeepsTheOldFile)
{
    const std::string target = program_ + "depths.txt";
    const std::string old(4096, 'o');
    std::ofstream(target) << old;

    // File > Export Data > Gridded Data onto the existing file, Yes to replace it.
    TExportFrm::ShowModal = [&](TExportFrm& f) {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.editGFile->selectAll();
        QTest::keyClicks(f.editGFile, QString::fromStdString(target));
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        return f.result();
    };
    messages_.Answer = mbYes;
    messages_.Texts.clear();
    {
        const test::FileSizeLimit full(64);
        ASSERT_TRUE(menu_->Click({"File1", "Export1", "ExportGrid"}));
    }
    // Why the export failed comes last (after the question whether to replace the old
    // file, and the settings that could not be saved either).
    ASSERT_FALSE(messages_.Texts.empty());
    EXPECT_EQ(messages_.Texts.back(), "Cannot write " + target + ": " + std::strerror(EFBIG));
    EXPECT_EQ(test::ReadText(target), old);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->isEnabled());
}

TEST_F(FileSizeLimitInTheProgram, DISABLED_ExitPastTheLimitSaysWhyAndEnds)
{
    // Window > Bold Text, then File > Exit: the settings cannot be saved; the message
    // says so and the run ends.
    ASSERT_TRUE(menu_->Click({"Window1", "BoldText1"}));
    const std::string settings = test::ReadText(settings_.Path());
    ASSERT_FALSE(settings.empty());
    messages_.Texts.clear();
    {
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(menu_->Click({"File1", "Exit1"}));
    }
    // At exit no later save can be promised.
    EXPECT_EQ(messages_.Texts, (std::vector<std::string>{"Settings could not be saved to " + settings_.Path() + ": " +
                                                         std::strerror(EFBIG) +
                                                         "\nThe file is left as it was; this session's changes to "
                                                         "the settings are lost."}));
    EXPECT_EQ(test::ReadText(settings_.Path()), settings);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(CurrentChart, nullptr);
}

// A save of the settings failed during the session; File > Exit saves them again, under
// the limit or with room again. The user learns the outcome of that last save.
struct LastSave {
    const char* Name;
    bool Fails;
};

class LastSaveAtExit : public FileSizeLimitInTheProgram, public ::testing::WithParamInterface<LastSave> {};

TEST_P(LastSaveAtExit, DISABLED_SaysWhetherTheSettingsWereSaved)
{
    QDir().mkpath(QString::fromStdString(program_ + "ASCIIDOC"));
    std::ofstream(program_ + "ASCIIDOC/GEXPORT.TXT", std::ios::binary) << "Grid formats\r\n";
    const std::string before = test::ReadText(settings_.Path());
    const std::string failed = "Settings could not be saved to " + settings_.Path() + ": " + std::strerror(EFBIG);
    // Info > Gridded Data Export Formats, then File > Close on the text window: its
    // placement cannot be saved.
    ASSERT_TRUE(menu_->Click({"Info1", "DAEF1"}));
    ASSERT_NE(MemoFrm, nullptr);
    MemoFrm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MemoFrm, 2000));
    {
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(menu_->Click({"File1", "Close1"}));
    }
    EXPECT_EQ(messages_.Texts,
              std::vector<std::string>{failed + "\nThey are kept until the program ends and saved again then."});
    messages_.Texts.clear();
    {
        std::optional<test::FileSizeLimit> full;
        if (GetParam().Fails)
            full.emplace(16);
        ASSERT_TRUE(menu_->Click({"File1", "Exit1"}));
    }
    if (GetParam().Fails) {
        EXPECT_EQ(messages_.Texts,
                  std::vector<std::string>{
                      failed + "\nThe file is left as it was; this session's changes to the settings are lost."});
        EXPECT_EQ(test::ReadText(settings_.Path()), before);
    } else {
        EXPECT_TRUE(messages_.Texts.empty());
        EXPECT_TRUE(IniSettingsBackend(settings_.Path()).Read("Window", "MemoWidth"));
    }
    EXPECT_FALSE(window_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(AfterAFailedSave, LastSaveAtExit,
                         ::testing::Values(LastSave{"FailsAgain", true}, LastSave{"Saves", false}),
                         [](const ::testing::TestParamInfo<LastSave>& info) { return std::string(info.param.Name); });

TEST(FileSizeLimit, AWritePastTheLimitSaysWhyAndTheProgramGoesOn)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // This process ignores the signal, and an ignored signal stays ignored in a child:
    // the child starts with the system's default, which ends the process.
    child.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=FileSizeLimitInTheProgram.DISABLED_*:*/LastSaveAtExit.DISABLED_*"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(600000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by signal " << child.exitCode() << "\n" << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 4 tests."), std::string::npos) << output;
}

} // namespace
} // namespace torva
