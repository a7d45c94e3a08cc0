// How the dialogs and the toolbar show on screen: the dialogs open centred on the
// screen, every caption is readable, every page reachable without scrolling and no
// page's contents run into its edge, at the default font and with Bold Text; the
// export dialog's DXF option and the temporary-directory dialog's text show whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChartRoad.h"
#include "DialogAnswer.h"
#include "MenuDriver.h"
#include "ShownOnScreen.h"
#include "app/DialogControls.h"
#include "app/Geogsrch5.h"
#include "app/MainFormChart.h"
#include "app/frmAbout.h"
#include "app/frmExport.h"
#include "app/frmSelect.h"
#include "app/frmTempDir.h"
#include "platform/MenuItems.h"
#include "support/ScopedEnvironment.h"

namespace torva {
namespace {

// The main window in use with a map (its first chart dialog answered with an area),
// its menus reached by the mouse; every dialog answer is put back afterwards.
class DialogLayout : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        AnswerOk(10, -10, 0, 20);
        window_->FormActivate(window_.get());
        window_->setEnabled(true);
        window_->show();
        menu_ = std::make_unique<test::MenuDriver>(*window_);
        // The vector export is offered while a vector layer is shown.
        MenuItems().SetChecked("DisplayCoastline", true);
        messages_.Texts.clear();
    }
    void TearDown() override
    {
        ExecuteExactAreaDialog = exact_;
        TExportFrm::ShowModal = export_;
        ExecuteAboutBox = about_;
        menu_.reset();
        ChartRoad::TearDown();
    }
    // Shows a dialog, runs `Look` on it and cancels it.
    template <class Dialog>
    static std::function<int(Dialog&)> Showing(std::function<void(Dialog&)> Look)
    {
        return [Look](Dialog& d) {
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            Look(d);
            d.reject();
            return int(QDialog::Rejected);
        };
    }
    // Clicks a tab of a page control as the user does.
    static void ClickTab(QTabWidget& Tabs, int Index)
    {
        QTabBar* bar = Tabs.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Index).center());
    }
    // Clicks a radio button on its caption (a button in a group is wider than that).
    static void ClickRadio(QAbstractButton& Button)
    {
        QTest::mouseClick(&Button, Qt::LeftButton, {}, QPoint(Button.sizeHint().width() / 2, Button.height() / 2));
    }
    // Every tab of a page control seen whole on its bar, with no scroll arrows.
    static void ExpectEveryTabShown(QTabWidget& Tabs)
    {
        QTabBar* bar = Tabs.tabBar();
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << Tabs.tabText(i).toStdString();
        for (QToolButton* arrow : bar->findChildren<QToolButton*>())
            EXPECT_FALSE(arrow->isVisible()) << "scroll arrows on " << Tabs.objectName().toStdString();
    }

    // The lowest control of the page shown has a few rows of the page below it: it
    // does not run into the page's edge.
    static void ExpectRoomBelowTheLowest(QWidget& Page)
    {
        QWidget* lowest = nullptr;
        for (QWidget* control : Page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible() && (lowest == nullptr || control->geometry().bottom() > lowest->geometry().bottom()))
                lowest = control;
        ASSERT_NE(lowest, nullptr);
        EXPECT_TRUE(test::ClearBelow(*lowest, 4)) << lowest->objectName().toStdString();
    }

    std::function<int(TGeographicSearch&)> exact_ = ExecuteExactAreaDialog;
    std::function<int(TExportFrm&)> export_ = TExportFrm::ShowModal;
    std::function<int(TAboutBox&)> about_ = ExecuteAboutBox;
    std::unique_ptr<test::MenuDriver> menu_;
};

TEST_F(DialogLayout, DialogsOpenCentredOnTheScreen)
{
    QRect seen;
    const auto place = [&seen](QDialog& d) { seen = d.frameGeometry(); };
    ExecuteExactAreaDialog = Showing<TGeographicSearch>(place);
    TExportFrm::ShowModal = Showing<TExportFrm>(place);
    ExecuteChartDialog = Showing<TSelectFrm>(place);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The chart dialog in the room below the main window, where it fits there.
    QRect below = screen;
    below.setTop(window_->frameGeometry().bottom() + 1);
    const std::vector<std::pair<std::vector<const char*>, QRect>> paths = {
        {{"Select1", "SelectArea", "Exact1"}, screen},
        {{"File1", "Export1", "ExportVector"}, screen},
        {{"Select1", "ChartDef"}, below}};
    for (const auto& [path, area] : paths) {
        SCOPED_TRACE(path.back());
        seen = {};
        ASSERT_TRUE(menu_->Click(path));
        ASSERT_TRUE(seen.isValid());
        ASSERT_GE(area.height(), seen.height());
        // Within the few pixels of a window frame.
        EXPECT_LE((seen.center() - area.center()).manhattanLength(), 8)
            << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
    }
}

// Every page of the chart dialog, and the area page in each display format: no
// caption cut, no tab behind scroll arrows.
TEST_F(DialogLayout, ChartDialogCaptionsAreReadableAtTheDefaultFontAndInBold)
{
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "default font");
        if (bold)
            ASSERT_TRUE(menu_->Click({"Window1", "BoldText1"}));
        ASSERT_EQ(window_->font().bold(), bold);
        bool ran = false;
        ExecuteChartDialog = Showing<TSelectFrm>([&](TSelectFrm& f) {
            ran = true;
            EXPECT_EQ(f.font().bold(), bold);
            ExpectEveryTabShown(*f.PageControl1);
            for (int i = 0; i < f.PageControl1->count(); ++i) {
                ClickTab(*f.PageControl1, i);
                ASSERT_EQ(f.PageControl1->currentIndex(), i);
                SCOPED_TRACE(f.PageControl1->tabText(i).toStdString());
                EXPECT_EQ(test::CutCaptions(f), std::vector<std::string>{});
                ExpectRoomBelowTheLowest(*f.PageControl1->currentWidget());
                if (f.PageControl1->currentWidget() == f.tsSupplementaryData) {
                    ExpectEveryTabShown(*f.PageControl2);
                    for (int k = 0; k < f.PageControl2->count(); ++k) {
                        ClickTab(*f.PageControl2, k);
                        SCOPED_TRACE(f.PageControl2->tabText(k).toStdString());
                        EXPECT_EQ(test::CutCaptions(f), std::vector<std::string>{});
                        ExpectRoomBelowTheLowest(*f.PageControl2->currentWidget());
                    }
                }
            }
            // The area page in each format: decimal degrees (as opened), whole
            // degrees, decimal minutes, whole minutes, decimal seconds.
            ClickTab(*f.PageControl1, f.PageControl1->indexOf(f.tsArea));
            for (TCaptionPanel* panel : {static_cast<TCaptionPanel*>(nullptr), f.DPanel1, f.MPanel1, f.MPanel1,
                                         f.SPanel1}) {
                if (panel != nullptr)
                    QTest::mouseClick(panel, Qt::LeftButton);
                EXPECT_EQ(test::CutCaptions(f), std::vector<std::string>{})
                    << f.DPanel1->Caption().toStdString() << " " << f.MPanel1->Caption().toStdString() << " "
                    << f.SPanel1->Caption().toStdString();
                for (const TAreaRow& row : f.AreaRows)
                    for (QWidget* field : {static_cast<QWidget*>(row.Deg), static_cast<QWidget*>(row.Min),
                                           static_cast<QWidget*>(row.Sec), static_cast<QWidget*>(row.Edit)})
                        if (field->isVisible())
                            EXPECT_TRUE(test::ShownWhole(*field)) << field->objectName().toStdString();
            }
        });
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        EXPECT_TRUE(ran);
    }
}

// The main window's toolbar with the supplementary toolbar on: every check-box
// caption and every button shows whole, at the default font and in bold.
TEST_F(DialogLayout, TheSupplementaryToolbarShowsEveryCaption)
{
    ASSERT_TRUE(menu_->Click({"Window1", "SupplementaryToolbar1"}));
    QWidget* panel = window_->Control("pSupplementary");
    ASSERT_TRUE(panel->isVisible());
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "default font");
        if (bold)
            ASSERT_TRUE(menu_->Click({"Window1", "BoldText1"}));
        // The new font's sizes reach the rows.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(test::CutCaptions(*window_), std::vector<std::string>{});
        for (const char* name : {"cbTrackLines", "cbUFNName", "Graticule10SpdBtn", "GraticuleDMSSpdBtn"})
            EXPECT_TRUE(window_->Control(name)->isVisible()) << name;
    }
}

// With ASCII stored, File > Export Data > Vector Data, then a click on DXF: the
// closed-polygons box shows whole and takes a click; the buttons stay below it.
TEST_F(DialogLayout, DxfShowsTheClosedPolygonsBoxWhole)
{
    bool ran = false;
    TExportFrm::ShowModal = Showing<TExportFrm>([&](TExportFrm& f) {
        ran = true;
        EXPECT_EQ(f.rgVectorFormat->ItemIndex(), 0);
        EXPECT_TRUE(f.cbClosed->isHidden());
        ClickRadio(*f.rgVectorFormat->Button(1));
        ASSERT_EQ(f.rgVectorFormat->ItemIndex(), 1);
        EXPECT_TRUE(test::ShownWhole(*f.cbClosed));
        QTest::mouseClick(f.cbClosed, Qt::LeftButton);
        EXPECT_TRUE(f.cbClosed->isChecked());
        EXPECT_EQ(test::CutCaptions(f), std::vector<std::string>{});
        for (QWidget* field : {static_cast<QWidget*>(f.editVFile), static_cast<QWidget*>(f.btnBrowse)})
            EXPECT_TRUE(test::ShownWhole(*field)) << field->objectName().toStdString();
        // Back to ASCII: the box goes and the buttons close up again.
        ClickRadio(*f.rgVectorFormat->Button(0));
        EXPECT_TRUE(f.cbClosed->isHidden());
        EXPECT_EQ(test::CutCaptions(f), std::vector<std::string>{});
    });
    ASSERT_TRUE(menu_->Click({"File1", "Export1", "ExportVector"}));
    EXPECT_TRUE(ran);
}

// A DXF export with TEMP naming a folder that does not exist, at the default font and
// with Bold Text: the temporary-directory dialog opens centred on the screen, its
// memo shows every line whole and on one line, and every caption and field shows
// whole.
TEST_F(DialogLayout, TempDirectoryDialogShowsItsTextWholeCentredOnTheScreen)
{
    QTemporaryDir out;
    const test::ScopedEnvironment temp("TEMP", (out.path() + "/gone").toUtf8());
    TExportFrm::ShowModal = [&out](TExportFrm& f) {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        ClickRadio(*f.rgVectorFormat->Button(1));
        f.editVFile->selectAll();
        QTest::keyClicks(f.editVFile, out.path() + "/chart.dxf");
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        return f.result();
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "default font");
        if (bold) {
            ASSERT_TRUE(menu_->Click({"Window1", "BoldText1"}));
        }
        test::DialogAnswer answer([&](QDialog& d) {
            auto& frm = dynamic_cast<TTempDirFrm&>(d);
            frm.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm));
            EXPECT_EQ(frm.Label1->font().bold(), bold);
            EXPECT_LE((frm.frameGeometry().center() - screen.center()).manhattanLength(), 8)
                << frm.x() << "," << frm.y() << " " << frm.width() << "x" << frm.height();
            QPlainTextEdit& memo = *frm.Memo1;
            EXPECT_EQ(memo.document()->blockCount(), 3);
            for (QTextBlock line = memo.document()->begin(); line.isValid(); line = line.next()) {
                QTextCursor start(line), end(line);
                end.movePosition(QTextCursor::EndOfBlock);
                const QRect first = memo.cursorRect(start), last = memo.cursorRect(end);
                EXPECT_EQ(first.y(), last.y()) << line.text().toStdString();
                EXPECT_TRUE(memo.viewport()->rect().contains(first.united(last))) << line.text().toStdString();
            }
            for (QWidget* field : {static_cast<QWidget*>(frm.Memo1), static_cast<QWidget*>(frm.Edit1)})
                EXPECT_TRUE(test::ShownWhole(*field)) << field->objectName().toStdString();
            EXPECT_EQ(test::CutCaptions(frm), std::vector<std::string>{});
            QTest::mouseClick(frm.CancelBtn, Qt::LeftButton);
            return frm.result();
        });
        ASSERT_TRUE(menu_->Click({"File1", "Export1", "ExportVector"}));
        EXPECT_EQ(answer.Runs, 1);
    }
    // Cancelled: nothing written.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

// Help > About at the default font and with Bold Text, in the short form and the long
// one ("v" on the OK button), with the line a click under the copyright line shows:
// every line shows whole, and the sunken panel lies inside the window with its four
// edges.
TEST_F(DialogLayout, TheAboutBoxShowsEveryLineWholeInsideItsPanel)
{
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "default font");
        if (bold)
            ASSERT_TRUE(menu_->Click({"Window1", "BoldText1"}));
        bool ran = false;
        ExecuteAboutBox = [&](TAboutBox& box) {
            ran = true;
            box.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            EXPECT_EQ(box.Copyright->font().bold(), bold);
            QTest::mouseClick(box.Hidden, Qt::LeftButton);
            for (const bool longForm : {false, true}) {
                SCOPED_TRACE(longForm ? "long form" : "short form");
                if (longForm)
                    QTest::keyClick(box.OKButton, 'v');
                EXPECT_EQ(box.LongForm(), longForm);
                // The hidden line blinks: looked at while it shows.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !box.Hidden->text().isEmpty(); }, 3000));
                EXPECT_TRUE(box.rect().adjusted(4, 4, -4, -4).contains(box.Panel1->geometry()))
                    << box.width() << "x" << box.height();
                EXPECT_TRUE(test::ShownWhole(*box.Panel1));
                std::vector<QLabel*> lines = {box.ProductName,    box.Version,   box.CompanyName,
                                              box.LegalCopyRight, box.Copyright, box.Hidden};
                if (longForm)
                    lines.insert(lines.end(), {box.lblGridVer, box.OS, box.PhysMem});
                for (QLabel* line : lines)
                    EXPECT_TRUE(test::CaptionFits(*line) && test::ShownWhole(*line))
                        << line->objectName().toStdString() << " '" << line->text().toStdString() << "'";
                EXPECT_TRUE(test::ShownWhole(*box.OKButton));
                EXPECT_TRUE(test::CaptionFits(*box.OKButton));
            }
            box.reject();
            return int(QDialog::Rejected);
        };
        ASSERT_TRUE(menu_->Click({"Help1", "About1"}));
        EXPECT_TRUE(ran);
    }
}

} // namespace
} // namespace torva
