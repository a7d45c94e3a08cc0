// The Info menu on the demo tree as a new user meets it: every document it lists
// opens in the text window, for both chart series and both trackline sources.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTextEdit>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>

#include "DemoTree.h"
#include "MenuDriver.h"
#include "app/MainForm.h"
#include "app/frmSelect.h"
#include "tests/app/MainWindowStart.h"
#include "mapview/uMemoFrm.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

namespace torva {
namespace {

struct InfoSetting {
    const char* Series;      // the stored chart series
    const char* Tracklines;  // "Use TORVA Tracklines"
    const char* Listed;      // a caption the menu lists only in this setting
};

void PrintTo(const InfoSetting& s, std::ostream* os)
{
    *os << s.Series << " " << s.Tracklines;
}

class DemoInfo : public ::testing::TestWithParam<InfoSetting> {
protected:
    void SetUp() override
    {
        tree_ = test::DemoTree();
        ASSERT_FALSE(tree_.empty()) << "the demo tree could not be made";
        SetProgramDirectory(tree_);
        Settings().Write("Map", "Use Charts", GetParam().Series);
        Settings().Write("Map", "Use TORVA Tracklines", GetParam().Tracklines);
        window_ = test::StartMainWindow();
        // The first activation's chart dialog is cancelled: no map window is open.
        ExecuteChartDialog = [](TSelectFrm&) { return int(QDialog::Rejected); };
        window_->FormActivate(window_.get());
        window_->setEnabled(true);
        window_->show();
        messages_.Texts.clear();
    }
    void TearDown() override
    {
        if (window_ != nullptr) test::CloseMainWindow(window_);
        test::RestoreProgramDirectory();
    }

    test::TempSettings settings_;
    test::MessageRecorder messages_;
    std::string tree_;
    std::unique_ptr<TMainFrm> window_;
};

TEST_P(DemoInfo, EveryListedDocumentOpens)
{
    test::MenuDriver menus(*window_);
    QMenu* info = menus.Open({"Info1"});
    ASSERT_NE(info, nullptr);
    QStringList captions;
    for (const QAction* item : info->actions())
        if (!item->isSeparator()) captions << item->text();
    menus.CloseMenus();
    EXPECT_TRUE(captions.contains(GetParam().Listed)) << captions.join(", ").toStdString();

    for (const QString& caption : captions) {
        SCOPED_TRACE(caption.toStdString());
        // The menu is built anew at each opening: find the item by its caption.
        info = menus.Open({"Info1"});
        ASSERT_NE(info, nullptr);
        QAction* item = nullptr;
        for (QAction* action : info->actions())
            if (action->text() == caption) item = action;
        ASSERT_NE(item, nullptr);
        const QPoint at = info->actionGeometry(item).center();
        QTest::mouseMove(info, at);
        QTest::mouseClick(info, Qt::LeftButton, {}, at);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));

        EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
        messages_.Texts.clear();
        ASSERT_NE(MemoFrm, nullptr);
        EXPECT_TRUE(MemoFrm->isVisible());
        // The document's title is the item's caption, and more follows.
        const QStringList lines = MemoFrm->Memo1->toPlainText().split('\n');
        EXPECT_EQ(lines.front(), caption);
        EXPECT_GT(lines.size(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, DemoInfo,
                         ::testing::Values(InfoSetting{"TORVA", "TRUE", "TORVA Trackline Control"},
                                           InfoSetting{"TORVA", "FALSE", "IHO DCDB Trackline Inventory"},
                                           InfoSetting{"IBCM", "TRUE", "General Documentation for the IBCM"}),
                         [](const auto& info) {
                             return std::string(info.param.Series) +
                                    (std::string(info.param.Tracklines) == "TRUE" ? "TorvaTracks" : "GeodasTracks");
                         });

} // namespace
} // namespace torva
