// A damaged global grid met through the chart dialog's OK: each action says what is
// wrong once, naming the file, and the next action says it again; a fault of the
// file's header is said once in the whole run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <netcdf.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "MenuDriver.h"
#include "ProgramTree.h"
#include "app/DialogControls.h"
#include "app/MainFormChart.h"
#include "core/uRegistry.h"
#include "data/uVirtualGrid.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"
#include "app/frmSelect.h"
#include "data/GridFixture.h"
#include "mapview/frmMap.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "tests/app/MainWindowStart.h"

namespace torva {
namespace {

class GridMessages : public ::testing::Test {
protected:
    void TearDown() override
    {
        menu_.reset();
        if (window_)
            test::CloseMainWindow(window_);
    }

    // The program starts on the grid file; its first chart dialog answers Answer.
    void Start(std::function<int(TSelectFrm&)> Answer)
    {
        window_ = test::StartMainWindow();
        ExecuteChartDialog = std::move(Answer);
        window_->FormActivate(window_.get());
        window_->setEnabled(true);
        window_->show();
        menu_ = std::make_unique<test::MenuDriver>(*window_);
    }

    // The chart dialog's answer: the area from 0 to 10 E between North and South,
    // BeforeOk, then a click on OK; OkFrom is the number of messages before it.
    std::function<int(TSelectFrm&)> ClickOk(double North, double South, std::function<void()> BeforeOk = {})
    {
        return [=, this](TSelectFrm& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            dialog.SetArea(North, South, 0, 10);
            if (BeforeOk)
                BeforeOk();
            OkFrom = std::ssize(messages_.Texts);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
            return dialog.result();
        };
    }

    // The answer ClickOk gives after a click on Name on the Data Source page.
    std::function<int(TSelectFrm&)> ChooseGrid(const std::string& Name)
    {
        return ClickOk(-40, -50, [Name] {
            auto* dialog = qobject_cast<TSelectFrm*>(QApplication::activeWindow());
            ASSERT_NE(dialog, nullptr);
            QTabBar* tabs = dialog->PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(dialog->PageControl1->indexOf(dialog->tsDataSource)).center());
            ASSERT_EQ(dialog->PageControl1->currentWidget(), dialog->tsDataSource);
            for (int i = 0; i < dialog->rgGrids->Count(); ++i) {
                // On its circle: the button takes a click on its circle or its text only.
                QRadioButton* button = dialog->rgGrids->Button(i);
                if (FromQString(button->text()) == Name)
                    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
            }
            ASSERT_EQ(ShownGrid(*dialog), Name);
        });
    }

    // The grid the Data Source page shows chosen.
    static std::string ShownGrid(TSelectFrm& Dialog)
    {
        const int index = Dialog.rgGrids->ItemIndex();
        return index < 0 ? std::string() : FromQString(Dialog.rgGrids->Button(index)->text());
    }

    // The item of grid file Name in Display > Gridded Data.
    QAction* GridItem(const std::string& Name) const
    {
        for (QAction* action : window_->Submenu("DisplayGriddedData")->actions())
            if (FromQString(action->text()) == Name)
                return action;
        return nullptr;
    }

    // The chart dialog, answered by Answer: with automatic redraw off, the bold Redraw
    // button then draws the map.
    void DrawChart(std::function<int(TSelectFrm&)> Answer)
    {
        ExecuteChartDialog = std::move(Answer);
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        if (MenuItems().Checked("AutoRedraw1"))
            return;
        auto* redraw = qobject_cast<QAbstractButton*>(window_->Control("btnRedraw"));
        ASSERT_NE(redraw, nullptr);
        ASSERT_TRUE(redraw->font().bold());
        test::MenuDriver::ClickControl(*redraw);
    }

    test::ProgramTree tree_;
    const std::string grid_ = tree_.Path() + "Grid/TORVA_08.nc";
    test::TempSettings settings_;
    test::MessageRecorder messages_;
    std::unique_ptr<TMainFrm> window_;
    std::unique_ptr<test::MenuDriver> menu_;
    std::ptrdiff_t OkFrom = 0;
};

struct DamagedGrid {
    const char* Name;
    // Writes the grid file before the start.
    std::function<void(const std::string& Path)> Write;
    // Runs in the open chart dialog before OK.
    std::function<void(const std::string& Path)> BeforeOk;
    // The message, after the file's path.
    std::string Says;
};

void PrintTo(const DamagedGrid& c, std::ostream* out)
{
    *out << c.Name;
}

// A one-degree grid: rows 0 .. 180 from 90 N, 361 values each.
constexpr size_t RowLength = 361;

const std::string Within = "only depths and heights within -32767 .. 32767 m can be read";

std::vector<DamagedGrid> DamagedGrids()
{
    return {
        {"RowsPastItsValues",
         [](const std::string& path) {
             test::GridSpec spec;
             spec.ZLength = RowLength * 120; // "dimension" says 181 rows
             test::WriteGrid(path, spec);
         },
         nullptr, ": NetCDF error: NetCDF: Start+count exceeds dimension bound"},
        {"FloatDepthBeyond16Bits",
         [](const std::string& path) {
             test::GridSpec spec;
             spec.ZType = NC_FLOAT;
             test::WriteGrid(path, spec);
             int nc = 0;
             ASSERT_EQ(nc_open(path.c_str(), NC_WRITE, &nc), NC_NOERR);
             const size_t index = RowLength * 135 + 185; // 45 S, 5 E
             const float deep = 1e10F;
             EXPECT_EQ(nc_put_var1_float(nc, 5, &index, &deep), NC_NOERR);
             nc_close(nc);
         },
         nullptr, ": z holds 1e+10, not marked as no data; " + Within},
        {"CutShortWhileOpen", [](const std::string& path) { test::WriteGrid(path, test::GridSpec{}); },
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         " is shorter than its header says: the grid file is incomplete"},
        {"NetCDF4CutShortWhileOpen",
         [](const std::string& path) {
             test::GridSpec spec;
             spec.CreateMode = NC_NETCDF4;
             test::WriteGrid(path, spec);
         },
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         " is shorter than its header says: the grid file is incomplete"},
    };
}

class DamagedGridMessages : public GridMessages, public ::testing::WithParamInterface<DamagedGrid> {};

TEST_P(DamagedGridMessages, EveryOkSaysItOnceNamingTheFile)
{
    const DamagedGrid& c = GetParam();
    c.Write(grid_);
    Start([](TSelectFrm&) { return int(QDialog::Rejected); });
    ASSERT_EQ(messages_.Texts, std::vector<std::string>{});

    const std::vector<std::string> once{grid_ + c.Says};
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        messages_.Texts.clear();
        ExecuteChartDialog = ClickOk(-40, -50, c.BeforeOk ? [&] { c.BeforeOk(grid_); } : std::function<void()>());
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        // The click on OK and the new map it opens: one action.
        const std::vector<std::string> ok(messages_.Texts.begin() + OkFrom, messages_.Texts.end());
        EXPECT_EQ(ok, once);
        // The dialog opens the grid file for its palettes: a file cut short is said
        // there too, in that action of its own.
        const std::vector<std::string> opening(messages_.Texts.begin(), messages_.Texts.begin() + OkFrom);
        EXPECT_TRUE(opening.empty() || opening == once) << ::testing::PrintToString(opening);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, DamagedGridMessages, ::testing::ValuesIn(DamagedGrids()),
                         [](const ::testing::TestParamInfo<DamagedGrid>& info) { return info.param.Name; });

TEST_F(GridMessages, ThePaletteTabOverAGridCutShortSaysItOnceAndLeavesNoWaitCursor)
{
    test::WriteGrid(grid_, test::GridSpec{});
    Start([](TSelectFrm&) { return int(QDialog::Rejected); });
    ExecuteChartDialog = [this](TSelectFrm& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.SetArea(-40, -50, 0, 10);
        std::filesystem::resize_file(grid_, std::filesystem::file_size(grid_) / 2);
        messages_.Texts.clear();
        QTabBar* tabs = dialog.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(dialog.PageControl1->indexOf(dialog.tsPalette)).center());
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsPalette);
        EXPECT_EQ(messages_.Texts,
                  std::vector<std::string>{grid_ + " is shorter than its header says: the grid file is incomplete"});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
}

TEST_F(GridMessages, AGridThatFailsToLoadWhenChosenLeavesTheMapOnTheGridItHas)
{
    // Listed (its header is sound), but one value under the map is beyond 16 bits.
    const std::string other = tree_.Path() + "Grid/Beyond.nc";
    test::GridSpec spec;
    spec.ZType = NC_FLOAT;
    spec.Stored = [](int32_t r, int32_t k) { return r == 135 && k == 185 ? 1e10 : -2000.0; };
    test::WriteGrid(other, spec);
    test::WriteGrid(grid_, test::GridSpec{});
    Start(ClickOk(-40, -50));
    ASSERT_NE(MapFrm, nullptr);
    ASSERT_NE(GlobalGrid, nullptr);
    const QString caption = window_->windowTitle();
    const QImage before = MapFrm->MapImage->grab().toImage();
    const int16_t depth = GlobalGrid->ValueAt(3, -43);
    ASSERT_NE(depth, -2000);
    ASSERT_EQ(FromQString(window_->Item("GridDataItem2")->text()), "Beyond.nc");
    messages_.Texts.clear();

    ASSERT_TRUE(menu_->Click({"Display1", "DisplayGriddedData", "GridDataItem2"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages_.Texts.empty(); }, 10000)) << "no message for the failed load";
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{other + ": z holds 1e+10, not marked as no data; " + Within});
    // Nothing switched: the grid, its menu mark, the caption, the picture, the read-out.
    EXPECT_EQ(GlobalGrid->GetFileName(), grid_);
    EXPECT_EQ(RegObj->GriddedFile, "TORVA_08.nc");
    EXPECT_EQ(window_->windowTitle(), caption);
    EXPECT_TRUE(window_->Item("GridDataItem3")->isChecked());
    EXPECT_FALSE(window_->Item("GridDataItem2")->isChecked());
    EXPECT_EQ(MapFrm->MapImage->grab().toImage(), before);
    EXPECT_EQ(GlobalGrid->ValueAt(3, -43), depth);
}

// With automatic redraw on (false) or off (true): the OK draws the map, or the Redraw.
class GridChosenOnOk : public GridMessages, public ::testing::WithParamInterface<bool> {};

TEST_P(GridChosenOnOk, AGridThatFailsToLoadLeavesTheMapOnTheGridItHas)
{
    // Listed (its header is sound), but one value under the map is beyond 16 bits;
    // and a sound grid of another depth.
    const std::string beyond = tree_.Path() + "Grid/Beyond.nc", sound = tree_.Path() + "Grid/Sound.nc";
    test::GridSpec spec;
    spec.ZType = NC_FLOAT;
    spec.Stored = [](int32_t r, int32_t k) { return r == 135 && k == 185 ? 40000.0 : -2000.0; };
    test::WriteGrid(beyond, spec);
    spec.Stored = [](int32_t, int32_t) { return -3000.0; };
    test::WriteGrid(sound, spec);
    test::WriteGrid(grid_, test::GridSpec{});
    Start(ClickOk(-40, -50));
    if (GetParam()) {
        ASSERT_TRUE(menu_->Click({"Display1", "AutoRedraw1"}));
    }
    // The map of the chart as it is drawn with the main window shown.
    DrawChart(ClickOk(-40, -50));
    ASSERT_NE(MapFrm, nullptr);
    ASSERT_NE(GlobalGrid, nullptr);
    const QString caption = window_->windowTitle();
    const QString mapCaption = MapFrm->windowTitle();
    const QImage before = MapFrm->MapImage->grab().toImage();
    const int16_t depth = GlobalGrid->ValueAt(3, -43);
    ASSERT_NE(depth, -2000);
    // Nothing switched: the grid, the stored choice, the menu's mark, the captions,
    // the read-out (and the picture, once drawn).
    const auto expectTheGridItHas = [&] {
        ASSERT_NE(GlobalGrid, nullptr);
        EXPECT_EQ(GlobalGrid->GetFileName(), grid_);
        EXPECT_EQ(RegObj->GriddedFile, "TORVA_08.nc");
        EXPECT_EQ(window_->windowTitle(), caption);
        EXPECT_TRUE(GridItem("TORVA_08.nc")->isChecked());
        EXPECT_FALSE(GridItem("Beyond.nc")->isChecked());
        ASSERT_NE(MapFrm, nullptr);
        EXPECT_EQ(MapFrm->windowTitle(), mapCaption);
        EXPECT_EQ(GlobalGrid->ValueAt(3, -43), depth);
    };

    // The same chart on another grid, chosen on the Data Source page.
    ExecuteChartDialog = ChooseGrid("Beyond.nc");
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    if (GetParam()) {
        // Not yet drawn: the grid waits for the Redraw.
        expectTheGridItHas();
        EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
        test::MenuDriver::ClickControl(*window_->Control("btnRedraw"));
    }
    std::vector<std::string> ok(messages_.Texts.begin() + OkFrom, messages_.Texts.end());
    EXPECT_EQ(ok, std::vector<std::string>{beyond + ": z holds 40000, not marked as no data; " + Within});
    expectTheGridItHas();
    EXPECT_EQ(MapFrm->MapImage->grab().toImage(), before);

    // A sound grid chosen so is the grid of the new map, marked, captioned, stored.
    messages_.Texts.clear();
    DrawChart(ChooseGrid("Sound.nc"));
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{});
    ASSERT_NE(GlobalGrid, nullptr);
    EXPECT_EQ(GlobalGrid->GetFileName(), sound);
    EXPECT_EQ(RegObj->GriddedFile, "Sound.nc");
    EXPECT_TRUE(window_->windowTitle().endsWith(" - Sound.nc"));
    EXPECT_TRUE(GridItem("Sound.nc")->isChecked());
    EXPECT_FALSE(GridItem("TORVA_08.nc")->isChecked());
    EXPECT_NE(MapFrm->MapImage->grab().toImage(), before);
    EXPECT_EQ(GlobalGrid->ValueAt(3, -43), -3000);
}

INSTANTIATE_TEST_SUITE_P(Redraw, GridChosenOnOk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ManualRedraw" : "AutomaticRedraw";
                         });

TEST_F(GridMessages, AGridChosenWithAutomaticRedrawOffWaitsForTheRedraw)
{
    const std::string sound = tree_.Path() + "Grid/Sound.nc";
    test::GridSpec spec;
    spec.Stored = [](int32_t, int32_t) { return -3000.0; };
    test::WriteGrid(sound, spec);
    test::WriteGrid(grid_, test::GridSpec{});
    Start(ClickOk(-40, -50));
    ASSERT_TRUE(menu_->Click({"Display1", "AutoRedraw1"}));
    const QString caption = window_->windowTitle();
    const auto expectGrid = [&](const std::string& Path, const std::string& Name, const char* Step) {
        ASSERT_NE(GlobalGrid, nullptr) << Step;
        EXPECT_EQ(GlobalGrid->GetFileName(), Path) << Step;
        EXPECT_EQ(RegObj->GriddedFile, Name) << Step;
        EXPECT_TRUE(window_->windowTitle().endsWith(ToQString(" - " + Name))) << Step;
        EXPECT_TRUE(GridItem(Name)->isChecked()) << Step;
    };
    const auto redraw = [&] {
        test::MenuDriver::ClickControl(*window_->Control("btnRedraw"));
        EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
    };
    // The grid the reopened chart dialog shows chosen; Cancel.
    const auto shownInTheDialog = [&] {
        std::string shown;
        ExecuteChartDialog = [&](TSelectFrm& dialog) {
            shown = ShownGrid(dialog);
            return int(QDialog::Rejected);
        };
        EXPECT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        return shown;
    };

    // Chosen: the grid, its mark, the caption and the stored choice wait for the
    // Redraw; the chart dialog shows the choice and its Cancel keeps it.
    ExecuteChartDialog = ChooseGrid("Sound.nc");
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    expectGrid(grid_, "TORVA_08.nc", "chosen");
    EXPECT_EQ(window_->windowTitle(), caption);
    EXPECT_EQ(shownInTheDialog(), "Sound.nc");
    redraw();
    expectGrid(sound, "Sound.nc", "redrawn");
    EXPECT_EQ(GlobalGrid->ValueAt(3, -43), -3000);

    // Display > Gridded Data chooses the grid itself, and a map drawn before the
    // Redraw (a sheet) ends the pending redraw: either drops the choice.
    const std::vector<std::pair<const char*, std::vector<const char*>>> drops{
        {"Gridded Data", {"Display1", "DisplayGriddedData", "GridDataItem2"}},
        {"a sheet", {"Select1", "SelectArea", "ChartNumber1", "Chart1"}},
    };
    for (const auto& [what, path] : drops) {
        ASSERT_EQ(FromQString(window_->Item("GridDataItem2")->text()), "Sound.nc");
        ExecuteChartDialog = ChooseGrid("TORVA_08.nc");
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        ASSERT_TRUE(MenuItems().Bold("btnRedraw")) << what;
        expectGrid(sound, "Sound.nc", what);
        ASSERT_TRUE(menu_->Click(path)) << what;
        EXPECT_EQ(shownInTheDialog(), "Sound.nc") << what;
        if (MenuItems().Bold("btnRedraw"))
            redraw();
        expectGrid(sound, "Sound.nc", what);
    }
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{});

    // Chosen again and left waiting: the close frees it.
    ExecuteChartDialog = ChooseGrid("TORVA_08.nc");
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    EXPECT_EQ(shownInTheDialog(), "TORVA_08.nc");
}

TEST_F(GridMessages, AnotherGridThatFailsToOpenOnTheChartDialogsOkLeavesTheOpenGrid)
{
    // Listed at the start, emptied before the chart dialog's OK chooses it.
    const std::string other = tree_.Path() + "Grid/Another.nc";
    test::WriteGrid(other, test::GridSpec{});
    test::WriteGrid(grid_, test::GridSpec{});
    Start(ClickOk(-40, -50));
    ASSERT_NE(GlobalGrid, nullptr);
    const QString caption = window_->windowTitle();
    ExecuteChartDialog = ClickOk(-40, -50, [&] {
        auto* dialog = qobject_cast<TSelectFrm*>(QApplication::activeWindow());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->rgGrids->Count(), 2);
        QTest::mouseClick(dialog->rgGrids->Button(0), Qt::LeftButton);
        ASSERT_EQ(dialog->rgGrids->ItemIndex(), 0);
        std::filesystem::resize_file(other, 0);
    });
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    const std::vector<std::string> ok(messages_.Texts.begin() + OkFrom, messages_.Texts.end());
    EXPECT_EQ(ok, std::vector<std::string>{other + ": the file is empty"});
    ASSERT_NE(GlobalGrid, nullptr);
    EXPECT_EQ(GlobalGrid->GetFileName(), grid_);
    EXPECT_EQ(RegObj->GriddedFile, "TORVA_08.nc");
    EXPECT_EQ(window_->windowTitle(), caption);
    EXPECT_TRUE(window_->Item("GridDataItem3")->isChecked());
    EXPECT_FALSE(window_->Item("GridDataItem2")->isChecked());
}

TEST_F(GridMessages, AHeightBelowSeaLevelInTheHeaderIsSaidOnceInTheRun)
{
    test::GridSpec spec;
    spec.ZMax = -5;
    test::WriteGrid(grid_, spec);
    // The grid scan, the first chart dialog and its OK, then the chart dialog again.
    Start(ClickOk(10, 0));
    ASSERT_NE(MapFrm, nullptr);
    ExecuteChartDialog = ClickOk(20, 10);
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    EXPECT_NE(MapFrm, nullptr);
    EXPECT_EQ(messages_.Texts,
              std::vector<std::string>{"Invalid maximum height (negative not allowed) -5 in " + grid_});
}

} // namespace
} // namespace torva
