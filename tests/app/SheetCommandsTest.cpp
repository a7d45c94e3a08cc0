// The chart-sheet commands: the sheet overview and the sheet picked on it, the sheets
// of the Chart Number menu, the series switch, the exact-area command and the sheet of
// an area typed into the chart dialog. The map's base layer is a fake that counts the
// drawings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>

#include "ChartDialogUser.h"
#include "MenuDriver.h"
#include "ProgramTree.h"
#include "app/Geogsrch5.h"
#include "app/MainForm.h"
#include "tests/app/MainWindowStart.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "core/uRectProj.h"
#include "data/GridFixture.h"
#include "data/uSheet.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapSheetSelect.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

constexpr const char* MainSheets = "> 5.01\n0 0\n10 0\n10 10\n0 10\n"
                                   "> G.01\n-180 60\n180 60\n180 90\n-180 90\n"
                                   "> 5.18\n-180 -90\n180 -90\n180 -60\n-180 -60\n"
                                   "> 5.02\n170 -10\n180 -10\n180 0\n170 0\n"
                                   "> 5.02*\n-180 -10\n-170 -10\n-170 0\n-180 0\n";
constexpr const char* IBCMSheets = "> I.01\n0 35\n10 35\n10 40\n0 40\n"
                                   "> I.02\n10 35\n20 35\n20 40\n10 40\n";

class SheetCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(tree_.Path() + "Atlas/TORVA.Dat", std::ios::binary) << MainSheets;
        std::ofstream(tree_.Path() + "Atlas/IBCM.Dat", std::ios::binary) << IBCMSheets;
        test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", test::GridSpec{});
        MapLayers().PlotVectorTiles = [this](TMapFrm&) { ++drawings_; };
        window_ = test::StartMainWindow();
        ASSERT_NE(SheetChart, nullptr);
        ASSERT_EQ(SheetChart->Count, 5);
        // As the first chart dialog leaves it.
        window_->CreateProjection(false);
    }
    void TearDown() override
    {
        ExecuteExactAreaDialog = [](TGeographicSearch& dialog) { return dialog.exec(); };
        test::CloseMainWindow(window_);
        ResetMapLayers();
    }

    void UsePolar(bool North)
    {
        IMenuItems& menu = MenuItems();
        menu.SetChecked("Equidistant1", false);
        menu.SetChecked("Polar1", true);
        CurrentChart->Projection = 3;
        window_->CreateProjection(North);
    }
    // Highlights the sheet under (Lon, Lat) of the overview map as a click would.
    void Highlight(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        SheetChart->MouseOver(*MapFrm->MapImageCanvas(), uint16_t(x), uint16_t(y));
    }
    std::vector<std::string> CheckedCharts()
    {
        std::vector<std::string> names;
        for (int i = 1; i <= 24; ++i)
            if (MenuItems().Checked("Chart" + std::to_string(i)))
                names.push_back("Chart" + std::to_string(i));
        return names;
    }
    void ExpectArea(double West, double South, double East, double North)
    {
        const tAreaDefObj& area = *CurrentChart->Area;
        EXPECT_EQ(area.GetWest(), West);
        EXPECT_EQ(area.GetSouth(), South);
        EXPECT_EQ(area.GetEast(), East);
        EXPECT_EQ(area.GetNorth(), North);
    }
    std::string MapCaption() { return MapFrm ? FromQString(MapFrm->windowTitle()) : "(no map)"; }

    test::TempSettings settings_;
    test::MessageRecorder messages_;
    test::ProgramTree tree_;
    std::unique_ptr<TMainFrm> window_;
    int drawings_ = 0;
};

TEST_F(SheetCommands, ASheetPickedOnTheOverviewOpensItsArea)
{
    window_->ByChartArea1Click(window_->Item("ByChartArea1"));
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_EQ(MapFrm->SheetMode, 1);
    EXPECT_EQ(MapCaption(),
              "TORVA Digital Atlas : Select a Chart by Double Clicking the left mouse button in the area");
    EXPECT_FALSE(MenuItems().Visible("MapToolbar"));
    EXPECT_FALSE(MenuItems().Enabled("PrintSpdBtn"));
    EXPECT_FALSE(window_->isEnabled());

    Highlight(5, 5);
    ASSERT_EQ(SheetChart->Current, 1);
    TMapFrm* map = MapFrm;
    drawings_ = 0;
    SelectSheet(*MapFrm);
    EXPECT_EQ(MapFrm, map); // the same window shows the sheet
    EXPECT_EQ(MapFrm->SheetMode, 0);
    EXPECT_GT(drawings_, 0);
    ExpectArea(0, 0, 10, 10);
    EXPECT_FALSE(CurrentChart->Area->HasPrevious());
    EXPECT_EQ(MapCaption(), "TORVA Digital Atlas : [TORVA Sheet 5.01]");
    EXPECT_EQ(CheckedCharts(), std::vector<std::string>{"Chart1"});
    EXPECT_TRUE(MenuItems().Visible("MapToolbar"));
    EXPECT_TRUE(MenuItems().Enabled("Select1"));
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_TRUE(MapFrm->Labels[0]->isHidden());
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(SheetCommands, NoHighlightedSheetSelectsNothing)
{
    window_->ByChartArea1Click(window_->Item("ByChartArea1"));
    ASSERT_NE(MapFrm, nullptr);
    SelectSheet(*MapFrm);
    EXPECT_EQ(MapFrm->SheetMode, 1);
    ExpectArea(-180, -90, 180, 90);
    // A number outside the set stops before anything changes.
    SheetChart->Current = 27;
    EXPECT_THROW(SelectSheet(*MapFrm), ERangeError);
    EXPECT_EQ(MapFrm->SheetMode, 1);
}

TEST_F(SheetCommands, PolarSheetsKeepThePolarProjection)
{
    struct Case {
        double Lon, Lat;
        bool Polar, North;
    } cases[] = {{0, 75, true, true}, {0, -75, true, false}, {5, 5, false, false}};
    for (const Case& c : cases) {
        UsePolar(!c.North);
        window_->ByChartArea1Click(window_->Item("ByChartArea1"));
        ASSERT_NE(MapFrm, nullptr);
        Highlight(c.Lon, c.Lat);
        SelectSheet(*MapFrm);
        auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
        EXPECT_EQ(polar != nullptr, c.Polar) << c.Lat;
        EXPECT_EQ(MenuItems().Checked("Polar1"), c.Polar) << c.Lat;
        EXPECT_EQ(MenuItems().Checked("Equidistant1"), !c.Polar) << c.Lat;
        if (polar != nullptr)
            EXPECT_EQ(polar->IsNorth != 0, c.North) << c.Lat;
        else
            EXPECT_EQ(CurrentChart->Projection, 1);
    }
}

// The main window on screen, worked through its menus.
class SheetsByMenu : public SheetCommands {
protected:
    void TearDown() override
    {
        ExecuteChartDialog = RunChartDialogModal;
        SheetCommands::TearDown();
    }
    // The window as the first activation leaves it: its chart dialog cancelled.
    void ShowWindow()
    {
        ExecuteChartDialog = [](TSelectFrm&) { return int(QDialog::Rejected); };
        window_->FormActivate(window_.get());
        window_->setEnabled(true);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    // A menu command that leaves a map on screen.
    void Menu(std::initializer_list<const char*> Path)
    {
        ASSERT_TRUE(test::MenuDriver(*window_).Click(Path)) << *(Path.end() - 1);
        ASSERT_TRUE(QTest::qWaitFor([] { return MapFrm != nullptr && MapFrm->isVisible(); }, 5000));
    }
    void Sheet(const char* Item) { Menu({"Select1", "SelectArea", "ChartNumber1", Item}); }
    // The Chart Number items the opened menu shows checked.
    std::vector<std::string> MarkedSheets()
    {
        test::MenuDriver menu(*window_);
        QMenu* sheets = menu.Open({"Select1", "SelectArea", "ChartNumber1"});
        if (sheets == nullptr)
            return {"(menu not reached)"};
        std::vector<std::string> names;
        for (QAction* item : sheets->actions())
            if (item->isVisible() && item->isChecked())
                names.push_back(FromQString(item->objectName()));
        menu.CloseMenus();
        return names;
    }
};

// The overview map is equidistant whatever the chart's projection; chart code, menu marks
// and projection agree during its pick and after it, however the pick ends.
class PolarOverviewByMenu : public SheetsByMenu {
protected:
    // Polar north (1), polar south (-1) or the cylindrical projection of Code.
    void ExpectProjection(int Polar, uint8_t Code, const char* Step)
    {
        const uint8_t code = Polar != 0 ? 3 : Code;
        EXPECT_EQ(CurrentChart->Projection, code) << Step;
        for (const char* item : {"Equidistant1", "Mercator1", "Polar1"})
            EXPECT_EQ(MenuItems().Checked(item), item == std::string(code == 1   ? "Equidistant1"
                                                                    : code == 2 ? "Mercator1"
                                                                                : "Polar1"))
                << Step << " " << item;
        auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
        ASSERT_EQ(polar != nullptr, Polar != 0) << Step;
        if (polar != nullptr) {
            EXPECT_EQ(polar->IsNorth != 0, Polar > 0) << Step;
        }
        EXPECT_TRUE(messages_.Texts.empty()) << Step << ": " << messages_.Texts.front();
    }
    QPoint Pixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
    void ClickMap(QPoint At, bool Double = false)
    {
        QWindow* window = MapFrm->windowHandle();
        QTest::mouseMove(window, At);
        if (Double)
            QTest::mouseDClick(window, Qt::LeftButton, {}, At);
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, At);
    }
    void OpenPolarNorthMap()
    {
        Sheet("Chart2"); // G.01
        Menu({"Select1", "Projection1", "Polar1"});
        ExpectProjection(1, 0, "G.01 made polar");
    }
};

TEST_F(PolarOverviewByMenu, AbandonedSheetAndAreaPicksLeaveOneProjection)
{
    ShowWindow();
    OpenPolarNorthMap();

    // By Chart Area, closed without a pick: the polar chart comes back.
    Menu({"Select1", "SelectArea", "FromMap1", "ByChartArea1"});
    ExpectProjection(0, 1, "overview");
    MapFrm->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return MapFrm == nullptr; }, 5000));
    ExpectProjection(1, 0, "overview closed");
    Sheet("Chart3"); // 5.18, the south polar sheet
    ExpectProjection(-1, 0, "5.18 after the closed overview");

    // A polar sheet double-clicked on the overview: its pole.
    Menu({"Select1", "SelectArea", "FromMap1", "ByChartArea1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
    ClickMap(Pixel(0, 75));
    ClickMap(Pixel(0, 75), true);
    ASSERT_TRUE(QTest::qWaitFor([] { return MapFrm->SheetMode == 0; }, 5000));
    EXPECT_EQ(MapCaption(), "TORVA Digital Atlas : [TORVA Sheet G.01]");
    ExpectProjection(1, 0, "G.01 picked");
    Sheet("Chart3");
    ExpectProjection(-1, 0, "5.18 after the picked sheet");
    Sheet("Chart1"); // a cylindrical sheet
    ExpectProjection(0, 1, "5.01 after the picked sheet");

    // By Zoom on a polar chart: the picked area is drawn equidistant.
    OpenPolarNorthMap();
    Menu({"Select1", "SelectArea", "FromMap1", "ByZoom1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
    ExpectProjection(0, 1, "zoom overview");
    ClickMap(Pixel(10, 50));
    ClickMap(Pixel(40, 20));
    ASSERT_TRUE(QTest::qWaitFor([] { return CurrentChart->Area->GetNorth() < 90; }, 5000));
    ExpectProjection(0, 1, "area picked");
    // The chart is equidistant now: the polar sheet opens in it.
    Sheet("Chart3");
    ExpectProjection(0, 1, "5.18 after the picked area");

    // By Zoom closed without a pick, then a cylindrical sheet.
    OpenPolarNorthMap();
    Menu({"Select1", "SelectArea", "FromMap1", "ByZoom1"});
    MapFrm->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return MapFrm == nullptr; }, 5000));
    ExpectProjection(1, 0, "zoom overview closed");
    Sheet("Chart1");
    ExpectProjection(0, 1, "5.01 after the closed zoom overview");
}

// A bound typed into the chart dialog's decimal fields: the number, then its letter.
struct TTypedBound {
    const char* Value;
    char Letter;
};

// Types the four bounds (N, S, W, E) as a user does: a click into each field, the
// number, a click into its hemisphere field and the letter.
void TypeArea(TSelectFrm& Dialog, const std::array<TTypedBound, 4>& Area)
{
    const char rows[] = {'N', 'S', 'W', 'E'};
    for (size_t r = 0; r < 4; ++r) {
        auto* edit = Dialog.findChild<QLineEdit*>(QString("%1Edit1").arg(rows[r]));
        auto* hemi = Dialog.findChild<QLineEdit*>(QString("%1Hemi1").arg(rows[r]));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(hemi, nullptr);
        test::MenuDriver::ClickControl(*edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, Area[r].Value);
        test::MenuDriver::ClickControl(*hemi);
        QTest::keyClick(hemi, Area[r].Letter);
    }
}

// Over the map of sheet 5.02 (across the 180th meridian), Select > Chart Definition
// with an area typed into the decimal fields and OK: the new map is that of a sheet
// (caption, Chart Number mark) only when the area is one; any other area is no sheet's,
// also when automatic redraw is off and the Redraw button draws it.
TEST_F(SheetsByMenu, TheAreaTypedInTheChartDialogNamesItsSheetOrNone)
{
    ShowWindow();
    const std::array<TTypedBound, 4> world = {{{"90", 'n'}, {"90", 's'}, {"180", 'w'}, {"180", 'e'}}};
    const std::string title = "TORVA Digital Atlas";
    const struct {
        const char* What;
        std::array<TTypedBound, 4> Area;
        bool AutoRedraw;
        QString ChartName; // as the dialog shows it once the area is left
        std::string Caption;
        std::vector<std::string> Marked;
        int Current;
    } cases[] = {
        {"the world", world, true, "", title, {}, 0},
        {"the world drawn by Redraw", world, false, "", title, {}, 0},
        {"the sheet's own area",
         {{{"0", 's'}, {"10", 's'}, {"170", 'e'}, {"170", 'w'}}},
         true,
         "5.02",
         title + " : [TORVA Sheet 5.02]",
         {"Chart4"},
         4},
        {"another sheet's area",
         {{{"10", 'n'}, {"0", 'n'}, {"0", 'e'}, {"10", 'e'}}},
         true,
         "5.01",
         title + " : [TORVA Sheet 5.01]",
         {"Chart1"},
         1},
    };
    for (const auto& c : cases) {
        Sheet("Chart4");
        ASSERT_EQ(MapCaption(), title + " : [TORVA Sheet 5.02]") << c.What;
        ASSERT_EQ(MarkedSheets(), std::vector<std::string>{"Chart4"}) << c.What;
        if (!c.AutoRedraw) {
            ASSERT_TRUE(test::MenuDriver(*window_).Click({"Display1", "AutoRedraw1"})) << c.What;
        }

        QString shownName, typedName;
        int step = 0;
        test::AnswerChartDialog({{test::DialogShown,
                                  [&](TSelectFrm& Dialog) {
                                      shownName = Dialog.cbChartNumber->currentText();
                                      TypeArea(Dialog, c.Area);
                                      test::MenuDriver::ClickControl(*Dialog.ProjectionButtons[0]);
                                      typedName = Dialog.cbChartNumber->currentText();
                                      test::MenuDriver::ClickControl(*Dialog.OKBtn);
                                  }}},
                                step);
        Menu({"Select1", "ChartDef"});
        EXPECT_EQ(step, 1) << c.What;
        EXPECT_EQ(shownName, "5.02") << c.What;
        EXPECT_EQ(typedName, c.ChartName) << c.What;
        if (!c.AutoRedraw) {
            auto* redraw = window_->findChild<QAbstractButton*>("btnRedraw");
            ASSERT_NE(redraw, nullptr);
            EXPECT_TRUE(redraw->font().bold()) << c.What;
            test::MenuDriver::ClickControl(*redraw);
            EXPECT_FALSE(redraw->font().bold()) << c.What;
            ASSERT_TRUE(test::MenuDriver(*window_).Click({"Display1", "AutoRedraw1"})) << c.What;
        }
        EXPECT_EQ(MapCaption(), c.Caption) << c.What;
        EXPECT_EQ(MarkedSheets(), c.Marked) << c.What;
        EXPECT_EQ(int(SheetChart->Current), c.Current) << c.What;
        EXPECT_TRUE(messages_.Texts.empty()) << c.What << ": " << messages_.Texts.front();
    }
}

TEST_F(SheetCommands, WithAutomaticRedrawOffThePickedSheetIsDrawnAtOnce)
{
    window_->AutoRedraw1Click(window_->Item("AutoRedraw1"));
    ASSERT_FALSE(MenuItems().Checked("AutoRedraw1"));
    window_->ByChartArea1Click(window_->Item("ByChartArea1"));
    ASSERT_NE(MapFrm, nullptr);
    Highlight(5, 5);
    drawings_ = 0;
    SelectSheet(*MapFrm);
    EXPECT_GT(drawings_, 0);
    EXPECT_FALSE(MenuItems().Checked("AutoRedraw1"));
    EXPECT_TRUE(MenuItems().Visible("btnRedraw"));
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
}

TEST_F(SheetCommands, ChartNumberOpensTheSheetWithItsContinuation)
{
    window_->ChartClick(window_->Item("Chart4"));
    ASSERT_NE(MapFrm, nullptr);
    ExpectArea(170, -10, 190, 0);
    EXPECT_EQ(SheetChart->Current, 4);
    EXPECT_EQ(MapCaption(), "TORVA Digital Atlas : [TORVA Sheet 5.02]");
    EXPECT_EQ(CheckedCharts(), std::vector<std::string>{"Chart4"});

    window_->ChartClick(window_->Item("Chart1"));
    ExpectArea(0, 0, 10, 10);
    EXPECT_EQ(CheckedCharts(), std::vector<std::string>{"Chart1"});

    // A menu item past the set's own sheets (a continuation, or none) changes nothing.
    window_->ChartClick(window_->Item("Chart5"));
    window_->ChartClick(window_->Item("Chart24"));
    ExpectArea(0, 0, 10, 10);
    EXPECT_EQ(CheckedCharts(), std::vector<std::string>{"Chart1"});
}

TEST_F(SheetCommands, ChartNumberSwitchesThePolarHemisphere)
{
    UsePolar(false);
    window_->ChartClick(window_->Item("Chart2")); // G.01, the north polar sheet
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(polar->IsNorth, 1);
    window_->ChartClick(window_->Item("Chart1")); // an ordinary sheet
    EXPECT_EQ(dynamic_cast<tPolarObj*>(CurrentProjection), nullptr);
    EXPECT_TRUE(MenuItems().Checked("Equidistant1"));
}

TEST_F(SheetCommands, TheSeriesSwitchReadsTheOtherSetAndKeepsTheSameOne)
{
    window_->ChartClick(window_->Item("Chart1"));
    ASSERT_NE(MapFrm, nullptr);
    tSheetChart* set = SheetChart;
    window_->TORVAMapClick(window_->Item("TORVAMap")); // already chosen
    EXPECT_NE(MapFrm, nullptr);
    EXPECT_EQ(SheetChart, set);

    window_->IBCMMapClick(window_->Item("IBCMMap"));
    EXPECT_EQ(MapFrm, nullptr);
    ASSERT_NE(SheetChart, nullptr);
    EXPECT_EQ(SheetChart->Count, 2);
    EXPECT_TRUE(MenuItems().Checked("IBCMMap"));
    EXPECT_FALSE(MenuItems().Checked("TORVAMap"));
    EXPECT_TRUE(CurrentChart->IsIBCM());
    EXPECT_FALSE(CurrentChart->IsTORVA());

    window_->ChartClick(window_->Item("Chart2"));
    EXPECT_EQ(MapCaption(), "TORVA Digital Atlas : [IBCM Sheet I.02]");
    EXPECT_EQ(CheckedCharts(), std::vector<std::string>{"Chart2"});

    window_->TORVAMapClick(window_->Item("TORVAMap"));
    EXPECT_EQ(SheetChart->Count, 5);
    EXPECT_TRUE(CurrentChart->IsTORVA());
    EXPECT_TRUE(CheckedCharts().empty());
}

// ---- the exact-area command ----

class ExactArea : public SheetCommands {
protected:
    void Answer(double North, double South, double West, double East)
    {
        ExecuteExactAreaDialog = [=, this](TGeographicSearch& dialog) {
            loaded_ = std::make_pair(dialog.Rows[2].Deg->value(), dialog.Rows[3].Deg->value());
            loadedLetters_ = FromQString(dialog.Rows[2].Hemi->text() + dialog.Rows[3].Hemi->text());
            westEnabled_ = dialog.Rows[2].Deg->isEnabled();
            dialog.SetCoordinate('N', North);
            dialog.SetCoordinate('S', South);
            dialog.SetCoordinate('W', West);
            dialog.SetCoordinate('E', East);
            dialog.OKBtnClick(dialog.OKBtn);
            return dialog.result();
        };
    }
    std::pair<int, int> loaded_;
    std::string loadedLetters_;
    bool westEnabled_ = true;
};

TEST_F(ExactArea, ZoomExactlyPushesTheArea)
{
    window_->ChartClick(window_->Item("Chart1"));
    ASSERT_EQ(CheckedCharts().size(), 1u);
    Answer(8, 2, 2, 8);
    drawings_ = 0;
    window_->Exact1Click(window_->Item("ZoomExactly"));
    ExpectArea(2, 2, 8, 8);
    EXPECT_TRUE(CurrentChart->Area->HasPrevious());
    EXPECT_GT(drawings_, 0);
    EXPECT_TRUE(CheckedCharts().empty());
    EXPECT_EQ(SheetChart->Current, 0);
    EXPECT_EQ(GeographicSearch, nullptr);
    CurrentChart->Area->Previous();
    ExpectArea(0, 0, 10, 10);
}

TEST_F(ExactArea, ExactReplacesTheHistory)
{
    window_->ChartClick(window_->Item("Chart1"));
    CurrentChart->Area->Push(2, 2, 8, 8);
    Answer(20, -20, 180, 180);
    window_->Exact1Click(window_->Item("Exact1"));
    ASSERT_NE(MapFrm, nullptr);
    ExpectArea(-180, -20, 180, 20);
    EXPECT_FALSE(CurrentChart->Area->HasPrevious());
    EXPECT_TRUE(CheckedCharts().empty());
}

TEST_F(ExactArea, AWholeWorldLoadsTheSameWestAndEast)
{
    window_->ByChartArea1Click(window_->Item("ByChartArea1")); // the whole world
    Answer(10, 10, 0, 0);                                        // refused, then cancelled
    ExecuteExactAreaDialog = [this, refuse = ExecuteExactAreaDialog](TGeographicSearch& dialog) {
        refuse(dialog);
        return int(QDialog::Rejected);
    };
    window_->Exact1Click(window_->Item("Exact1"));
    EXPECT_EQ(loaded_, std::make_pair(180, 180));
    EXPECT_EQ(loadedLetters_, "WW");
    ExpectArea(-180, -90, 180, 90); // Cancel changes nothing
    EXPECT_EQ(GeographicSearch, nullptr);
}

TEST_F(ExactArea, LeavingTheIBCMBoxSwitchesToTheMainSeries)
{
    window_->IBCMMapClick(window_->Item("IBCMMap"));
    window_->ChartClick(window_->Item("Chart1"));
    Answer(47, 31, 0, 40); // inside the box
    window_->Exact1Click(window_->Item("Exact1"));
    EXPECT_TRUE(MenuItems().Checked("IBCMMap"));
    Answer(48, 31, 0, 40);
    window_->Exact1Click(window_->Item("Exact1"));
    EXPECT_TRUE(MenuItems().Checked("TORVAMap"));
    EXPECT_TRUE(CurrentChart->IsTORVA());
    ExpectArea(0, 31, 40, 48);

    // The zoom road: the switch closes the map, the zoom opens a window of its own.
    window_->IBCMMapClick(window_->Item("IBCMMap"));
    window_->ChartClick(window_->Item("Chart1"));
    Answer(48, 36, 1, 9);
    window_->Exact1Click(window_->Item("ZoomExactly"));
    EXPECT_TRUE(MenuItems().Checked("TORVAMap"));
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_TRUE(CurrentChart->Area->HasPrevious());
}

TEST_F(ExactArea, APolarMapTakesLatitudesOnly)
{
    UsePolar(true);
    window_->ChartClick(window_->Item("Chart2")); // G.01
    ASSERT_NE(dynamic_cast<tPolarObj*>(CurrentProjection), nullptr);
    Answer(0, -90, 0, 0);
    window_->Exact1Click(window_->Item("Exact1"));
    EXPECT_FALSE(westEnabled_);
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(polar->IsNorth, 0); // a south polar map
    ASSERT_NE(MapFrm, nullptr);
}

TEST_F(ExactArea, ZoomingAPolarCapPushesAView)
{
    UsePolar(true);
    window_->ChartClick(window_->Item("Chart2")); // G.01: the whole cap down to 60
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    ASSERT_EQ(polar->PoleDefs->Next, nullptr);
    Answer(90, 75, -180, 180);
    window_->Exact1Click(window_->Item("ZoomExactly"));
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_TRUE(CurrentChart->Area->HasPrevious());
    ExpectArea(-180, 75, 180, 90);
    ASSERT_NE(polar->PoleDefs->Next, nullptr);
    const tPoleDef& view = polar->PoleDefs->Last();
    EXPECT_GT(std::abs(view.Scale), 1.5 * std::abs(polar->PoleDefs->Scale)); // zoomed in
    // The whole cap is shown, the pole in the middle of the square map.
    EXPECT_NEAR(view.CentreX, MapFrm->DrawTarget().GetWidth() / 2, 2);
    EXPECT_NEAR(view.CentreY, MapFrm->DrawTarget().GetHeight() / 2, 2);
}

TEST_F(ExactArea, ZoomingAPolarBoxBelowThePole)
{
    UsePolar(true);
    window_->ChartClick(window_->Item("Chart2"));
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    // The corners (0 E, 70 N) and the pole lie on one vertical line of the map.
    Answer(90, 70, 0, 90);
    window_->Exact1Click(window_->Item("ZoomExactly"));
    ASSERT_NE(polar->PoleDefs->Next, nullptr);
    const tPoleDef& view = polar->PoleDefs->Last();
    EXPECT_NEAR(view.CentreX, MapFrm->DrawTarget().GetWidth() / 2, 2);
    // The pole on the box's edge line: the top or the bottom of the map.
    EXPECT_TRUE(std::abs(view.CentreY) <= 2 || std::abs(view.CentreY - MapFrm->DrawTarget().GetHeight()) <= 2)
        << view.CentreY;
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace
} // namespace torva
