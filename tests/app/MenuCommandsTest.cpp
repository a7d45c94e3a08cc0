// The menu commands as a user reaches them: the layer switches and their toolbar
// boxes, the key, adjacent stepping, the zoom menu states, the chart-number menu,
// gradation, the dialog shortcuts, Close and Exit, each through its menu (or toolbar
// control) with mouse clicks on a started main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ChartRoad.h"
#include "MenuDriver.h"
#include "RedrawRecorder.h"
#include "app/Geogsrch5.h"
#include "app/MainFormLayers.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uMercator.h"
#include "core/uPolar.h"
#include "data/uFeature.h"
#include "data/uPointLists.h"
#include "data/uSheet.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"
#include "ValueDialogAnswer.h"

namespace torva {
namespace {

// Four sheets and the continuation of the last one.
constexpr const char* Sheets = "> 5.01\n0 0\n10 0\n10 10\n0 10\n"
                               "> G.01\n-180 60\n180 60\n180 90\n-180 90\n"
                               "> 5.18\n-180 -90\n180 -90\n180 -60\n-180 -60\n"
                               "> 5.02\n170 -10\n180 -10\n180 0\n170 0\n"
                               "> 5.02*\n-180 -10\n-170 -10\n-170 0\n-180 0\n";

class MenuCommands : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        std::ofstream(program_ + "Atlas/TORVA.Dat", std::ios::binary) << Sheets;
        std::ofstream(program_ + "Atlas/Features.Dat", std::ios::binary)
            << "11.35,142.2\nChallenger Deep~DEEP~~~~~~\n";
        CreateSheetChart(*CurrentChart);
        // The first activation's dialog is cancelled; the window is then used as the
        // dialog's close leaves it.
        ExecuteChartDialog = [](TSelectFrm&) { return int(QDialog::Rejected); };
        window_->FormActivate(window_.get());
        window_->setEnabled(true);
        window_->show();
        menu_ = std::make_unique<test::MenuDriver>(*window_);
        messages_.Texts.clear();
    }
    void TearDown() override
    {
        ExecuteExactAreaDialog = [](TGeographicSearch& dialog) { return dialog.exec(); };
        menu_.reset();
        ChartRoad::TearDown();
    }

    // Select > Chart Definition, the area typed, OK.
    void OpenMap(double North, double South, double West, double East, int Projection = 1, int Centre = 0)
    {
        AnswerOk(North, South, West, East, Projection, Centre);
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    }
    void ExpectArea(double West, double South, double East, double North)
    {
        const tAreaDefObj& area = *CurrentChart->Area;
        EXPECT_DOUBLE_EQ(area.GetWest(), West);
        EXPECT_DOUBLE_EQ(area.GetSouth(), South);
        EXPECT_DOUBLE_EQ(area.GetEast(), East);
        EXPECT_DOUBLE_EQ(area.GetNorth(), North);
    }
    QWidget& Control(const char* Name) { return *window_->Control(Name); }
    bool Checked(const char* Name) { return MenuItems().Checked(Name); }
    bool Enabled(const char* Name) { return MenuItems().Enabled(Name); }
    void AutoRedraw(bool On)
    {
        if (Checked("AutoRedraw1") != On) {
            ASSERT_TRUE(menu_->Click({"Display1", "AutoRedraw1"}));
        }
    }

    std::unique_ptr<test::MenuDriver> menu_;
};

struct TSwitchRow {
    std::vector<const char*> Path;
    const char* Box; // toolbar check box, or nullptr
    uint8_t (*Flag)(const tChartObj&);
    int Rebuild; // the NeedsFullRedraw the redraw finds
};

const TSwitchRow kSwitches[] = {
    {{"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayTrackline"}, "cbTrackLines",
     [](const tChartObj& c) { return c.Trackline2.Visible; }, 1},
    {{"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayAreaOutline"}, "cbSurveys",
     [](const tChartObj& c) { return c.Trackline3.Visible; }, 1},
    {{"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayIsolatedSounding"},
     "cbIsolatedSounding", [](const tChartObj& c) { return c.Trackline4.Visible; }, 1},
    {{"Display1", "DisplaySupplementaryData1", "DisplayIsland"}, "cbIsland",
     [](const tChartObj& c) { return c.Feature2.Visible; }, 0},
    {{"Display1", "DisplaySupplementaryData1", "DisplayPlaceName"}, "cbPlaceName",
     [](const tChartObj& c) { return c.Feature3.Visible; }, 0},
    {{"Display1", "DisplaySupplementaryData1", "DisplayFeature", "DisplayUFNSymbol"}, "cbUFNSymbol",
     [](const tChartObj& c) { return c.Feature1.Visible; }, 0},
    {{"Display1", "DisplaySupplementaryData1", "DisplayFeature", "DisplayUFNName"}, "cbUFNName",
     [](const tChartObj& c) { return c.FeatureName.Visible; }, 0},
    {{"Display1", "Bathy1", "DisplayBathymetry"}, nullptr,
     [](const tChartObj& c) { return c.BathymetryDisplay; }, 1},
};

// Each switch through its menu item turns its layer on, through its toolbar box off
// again, toggling once per click, with a full rebuild for the layers of the base map
// and an overlay redraw for the others.
TEST_F(MenuCommands, LayerSwitchesThroughTheMenuAndTheToolbarBoxes)
{
    OpenMap(80, 60, 0, 20);
    ASSERT_NE(MapFrm, nullptr);
    ASSERT_TRUE(menu_->Click({"Window1", "SupplementaryToolbar1"}));
    ASSERT_FALSE(Control("pSupplementary").isHidden());
    test::RedrawRecorder redraws;
    for (const TSwitchRow& row : kSwitches) {
        const std::string item = row.Path.back();
        SCOPED_TRACE(item);
        redraws.Calls.clear();
        // As a completed redraw leaves it.
        MapFrm->NeedsFullRedraw = 0;
        ASSERT_TRUE(menu_->Click(row.Path));
        EXPECT_EQ(row.Flag(*CurrentChart), 1);
        EXPECT_EQ(redraws.Calls, std::vector<int>{row.Rebuild});
        if (row.Box == nullptr)
            continue;
        auto& box = static_cast<QCheckBox&>(Control(row.Box));
        EXPECT_TRUE(box.isChecked());
        MapFrm->NeedsFullRedraw = 0;
        test::MenuDriver::ClickControl(box);
        EXPECT_EQ(row.Flag(*CurrentChart), 0);
        EXPECT_FALSE(box.isChecked());
        EXPECT_FALSE(Checked(item.c_str()));
        EXPECT_EQ(redraws.Calls, (std::vector<int>{row.Rebuild, row.Rebuild}));
    }
    EXPECT_TRUE(Checked("Bathy1"));
    EXPECT_TRUE(messages_.Texts.empty());
}

// With automatic redraw off every switch, on and off again, only marks the redraw
// pending, with the rebuild mark its layer needs.
TEST_F(MenuCommands, WithAutomaticRedrawOffEachSwitchMarksTheRedrawPending)
{
    OpenMap(80, 60, 0, 20);
    ASSERT_NE(MapFrm, nullptr);
    AutoRedraw(false);
    ASSERT_TRUE(menu_->Click({"Window1", "SupplementaryToolbar1"}));
    for (const TSwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.Path.back());
        for (const uint8_t shown : {1, 0}) {
            MapFrm->NeedsFullRedraw = 0;
            MenuItems().SetBold("btnRedraw", false);
            if (shown || row.Box == nullptr) {
                ASSERT_TRUE(menu_->Click(row.Path));
            } else {
                test::MenuDriver::ClickControl(Control(row.Box));
            }
            EXPECT_EQ(row.Flag(*CurrentChart), shown);
            EXPECT_TRUE(MenuItems().Bold("btnRedraw"));
            EXPECT_EQ(MapFrm->NeedsFullRedraw, row.Rebuild);
        }
    }
}

// The layer objects live exactly while their layers are shown; the gazetteer serves
// both feature layers.
TEST_F(MenuCommands, LayerObjectsFollowTheirSwitches)
{
    ASSERT_TRUE(menu_->Click({"Window1", "SupplementaryToolbar1"}));
    const auto click = [&](const char* box) { test::MenuDriver::ClickControl(Control(box)); };
    click("cbIsland");
    click("cbPlaceName");
    EXPECT_NE(IslandsData, nullptr);
    EXPECT_NE(PlaceNamesData, nullptr);
    click("cbIsland");
    EXPECT_EQ(IslandsData, nullptr);
    EXPECT_NE(PlaceNamesData, nullptr);

    click("cbUFNSymbol");
    const tFeatureObj* features = FeatureObj;
    ASSERT_NE(features, nullptr);
    click("cbUFNName");
    click("cbUFNSymbol");
    EXPECT_EQ(FeatureObj, features) << "kept while the names are shown";
    click("cbUFNName");
    EXPECT_EQ(FeatureObj, nullptr);
}

// With automatic redraw off a switch marks the redraw pending; a later overlay layer
// keeps the pending rebuild; Redraw draws and clears both.
TEST_F(MenuCommands, WithAutomaticRedrawOffAPendingRebuildIsNeverLost)
{
    OpenMap(80, 60, 0, 20);
    ASSERT_NE(MapFrm, nullptr);
    AutoRedraw(false);
    ASSERT_TRUE(menu_->Click({"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayTrackline"}));
    EXPECT_TRUE(MenuItems().Bold("btnRedraw"));
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 1);
    for (auto path :
         {std::vector<const char*>{"Display1", "DisplaySupplementaryData1", "DisplayFeature", "DisplayUFNSymbol"},
          std::vector<const char*>{"Display1", "DisplaySupplementaryData1", "DisplayFeature", "DisplayUFNName"}}) {
        ASSERT_TRUE(menu_->Click(path));
        EXPECT_EQ(MapFrm->NeedsFullRedraw, 1) << path.back();
    }
    ASSERT_TRUE(MenuItems().Bold("btnRedraw"));
    test::MenuDriver::ClickControl(Control("btnRedraw"));
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
    EXPECT_EQ(CurrentChart->Trackline2.Visible, 1);
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(MenuCommands, OverlayAndLandColourRedrawOnlyWhatIsShown)
{
    OpenMap(80, 60, 0, 20);
    test::RedrawRecorder redraws;
    CurrentChart->BathymetryDisplay = 0;
    ASSERT_TRUE(menu_->Click({"Display1", "Bathy1", "BathyOverlay1"}));
    EXPECT_EQ(CurrentChart->BathymetryOverlay.Visible, 1);
    EXPECT_TRUE(redraws.Calls.empty());
    CurrentChart->GridDataDisplay = 0;
    ASSERT_TRUE(menu_->Click({"Display1", "DisplayLandCol1"}));
    EXPECT_EQ(CurrentChart->Land.Visible, 1);
    EXPECT_TRUE(Checked("DisplayLandCol1"));
    EXPECT_TRUE(redraws.Calls.empty());
    CurrentChart->GridDataDisplay = 1;
    ASSERT_TRUE(menu_->Click({"Display1", "DisplayLandCol1"}));
    EXPECT_EQ(redraws.Calls, std::vector<int>{1});

    // The bathymetry submenu's caption follows its switch as it opens.
    ASSERT_TRUE(menu_->Click({"Display1", "Bathy1", "DisplayBathymetry"}));
    ASSERT_NE(menu_->Open({"Display1", "Bathy1"}), nullptr);
    EXPECT_EQ(MenuItems().Caption("DisplayBathymetry"), "&Display OFF");
    menu_->CloseMenus();
}

// Survey boxes and isolated soundings belong to the main trackline series only; a
// switch of the series rebuilds when any of the three trackline layers is shown.
TEST_F(MenuCommands, TracklineSeriesGatesItsItemsAndRebuilds)
{
    OpenMap(80, 60, 0, 20);
    test::RedrawRecorder redraws;
    CurrentChart->TracklineWarningShown = 1;
    ASSERT_TRUE(menu_->Click({"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayAreaOutline"}));
    redraws.Calls.clear();
    ASSERT_TRUE(menu_->Click({"Select1", "SelectSupplementaryData", "Source1", "GeodasTracklines1"}));
    EXPECT_EQ(redraws.Calls, std::vector<int>{1});
    for (auto path : {std::vector<const char*>{"Display1", "DisplaySupplementaryData1", "TrackLineControl"},
                      std::vector<const char*>{"Select1", "Colour1", "SuppDataColour1", "Trackline1"},
                      std::vector<const char*>{"Select1", "Style1", "SuppDataStyle1", "Trackline2"}}) {
        QMenu* menu = menu_->Open(path);
        ASSERT_NE(menu, nullptr) << path.back();
        int disabled = 0;
        for (QAction* action : menu->actions())
            disabled += action->isEnabled() ? 0 : 1;
        EXPECT_EQ(disabled, 2) << path.back();
        menu_->CloseMenus();
    }
    EXPECT_FALSE(menu_->Click({"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayAreaOutline"}));
}

TEST_F(MenuCommands, KeyOpensAndClosesWithItsSwitch)
{
    ASSERT_TRUE(Checked("Key1")) << "the stored default";
    ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    EXPECT_EQ(CurrentChart->KeyDisplay, 0);
    ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    EXPECT_EQ(CurrentChart->KeyDisplay, 1);
    EXPECT_EQ(KeyDockFrm, nullptr) << "no map yet: the key opens with it";
    OpenMap(80, 60, 0, 20);
    ASSERT_NE(KeyDockFrm, nullptr);
    EXPECT_FALSE(KeyDockFrm->isHidden());
    ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    EXPECT_EQ(CurrentChart->KeyDisplay, 0);
    EXPECT_EQ(KeyDockFrm, nullptr);
    EXPECT_FALSE(Checked("Key1"));
    ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    ASSERT_NE(KeyDockFrm, nullptr);
}

struct TStepRow {
    double North, South, West, East;
    const char* Item;
    int Overlap;
    double NewWest, NewSouth, NewEast, NewNorth;
};

// Stepping from a chart without zoom history: clamped at the poles, wrapping round
// the 180th meridian, shortened by the overlap.
TEST_F(MenuCommands, AdjacentStepsTheArea)
{
    const TStepRow rows[] = {
        {80, 60, 0, 20, "North1", 0, 0, 70, 20, 90},
        {-60, -80, 0, 20, "South1", 0, 0, -90, 20, -70},
        // Across the 180th meridian the east reads plus 360.
        {10, 0, -175, -155, "West1", 0, 165, 0, 185, 10},
        {10, 0, 160, 175, "East1", 0, 175, 0, 190, 10},
        {20, 0, 0, 10, "North1", 10, 0, 18, 10, 38},
    };
    for (const TStepRow& row : rows) {
        SCOPED_TRACE(std::string(row.Item) + " overlap " + std::to_string(row.Overlap));
        OpenMap(row.North, row.South, row.West, row.East);
        ASSERT_NE(MapFrm, nullptr);
        {
            test::ValueDialogAnswer answer(std::to_string(row.Overlap));
            ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", "Overlap1"}));
        }
        if (row.Overlap == 10) {
            EXPECT_EQ(MenuItems().Caption("Overlap1"), "&Overlap [ 10%]");
        }
        ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", row.Item}));
        ExpectArea(row.NewWest, row.NewSouth, row.NewEast, row.NewNorth);
        EXPECT_EQ(MapFrm->NeedsFullRedraw, 0) << "drawn";
    }
}

// A zoomed area steps inside its base area; a step that would leave less than the
// smallest zoom at the limit does nothing.
TEST_F(MenuCommands, AdjacentInsideTheZoomedBaseArea)
{
    OpenMap(30, 0, 10, 40);
    ExecuteExactAreaDialog = [](TGeographicSearch& dialog) {
        dialog.SetCoordinate('N', 30);
        dialog.SetCoordinate('S', 20);
        dialog.SetCoordinate('W', 10);
        dialog.SetCoordinate('E', 20);
        dialog.OKBtnClick(dialog.OKBtn);
        return dialog.result();
    };
    ASSERT_TRUE(menu_->Click({"Map1", "ZoomIn2", "ZoomExactly"}));
    ExpectArea(10, 20, 20, 30);
    // The zoom history enables Zoom Out, in the menu and on the toolbar.
    EXPECT_TRUE(Enabled("sbZoomOut"));
    ASSERT_NE(menu_->Open({"Map1"}), nullptr);
    EXPECT_TRUE(Enabled("ZoomOut2"));
    menu_->CloseMenus();

    // At the base area's north and west edges those two steps are disabled.
    ASSERT_NE(menu_->Open({"Map1", "Adjacent1"}), nullptr);
    EXPECT_FALSE(Enabled("North1"));
    EXPECT_FALSE(Enabled("West1"));
    EXPECT_TRUE(Enabled("South1"));
    EXPECT_TRUE(Enabled("East1"));
    menu_->CloseMenus();
    ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", "East1"}));
    ExpectArea(20, 20, 30, 30);
    ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", "East1"}));
    ExpectArea(30, 20, 40, 30);

    // Overlap 100 at the edge: a zero step at the limit would make no area.
    test::ValueDialogAnswer answer("100");
    ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", "Overlap1"}));
    MenuItems().SetEnabled("East1", true); // the step is only guarded by the menu
    window_->Dispatch("East1Click", &TMainFrm::East1Click, window_->Item("East1"));
    ExpectArea(30, 20, 40, 30);

    test::MenuDriver::ClickControl(Control("sbZoomOut"));
    ExpectArea(10, 0, 40, 30);
    EXPECT_FALSE(Enabled("sbZoomOut"));
}

TEST_F(MenuCommands, MapMenuStates)
{
    OpenMap(90, -90, -180, 180);
    ASSERT_NE(menu_->Open({"Map1"}), nullptr);
    EXPECT_FALSE(Enabled("Adjacent1")) << "nothing lies beside the whole world";
    EXPECT_FALSE(Enabled("ZoomOut2"));
    menu_->CloseMenus();
    EXPECT_FALSE(menu_->Click({"Map1", "Adjacent1", "North1"}));

    // A polar map: no adjacent areas, no zoom style and no exact zoom.
    OpenMap(90, 60, -180, 180, 3);
    ASSERT_NE(menu_->Open({"Map1", "ZoomIn2"}), nullptr);
    EXPECT_FALSE(Enabled("ZoomStyle1"));
    EXPECT_FALSE(Enabled("ZoomExactly"));
    EXPECT_TRUE(Checked("BoxShapeFixed"));
    EXPECT_FALSE(Checked("BoxShapeChange"));
    menu_->CloseMenus();
    EXPECT_FALSE(Enabled("Adjacent1"));
}

// The Chart Number menu shows the sheet set's own sheets with their names and checks
// the one the map shows; it grows to a larger set and hides what a smaller one lacks.
TEST_F(MenuCommands, ChartNumberMenuFollowsTheSheetSet)
{
    const auto shownCaptions = [&] {
        std::vector<std::string> captions;
        QMenu* menu = menu_->Open({"Select1", "SelectArea", "ChartNumber1"});
        if (menu == nullptr)
            return captions;
        for (QAction* action : menu->actions())
            if (action->isVisible())
                captions.push_back(FromQString(action->text()) + (action->isChecked() ? "*" : ""));
        menu_->CloseMenus();
        return captions;
    };
    EXPECT_EQ(shownCaptions(), (std::vector<std::string>{"5.01", "G.01", "5.18", "5.02"}));
    ASSERT_TRUE(menu_->Click({"Select1", "SelectArea", "ChartNumber1", "Chart4"}));
    ExpectArea(170, -10, 190, 0);
    EXPECT_EQ(shownCaptions(), (std::vector<std::string>{"5.01", "G.01", "5.18", "5.02*"}));
    EXPECT_EQ(window_->Submenu("ChartNumber1")->actions().size(), 24) << "opening twice adds nothing";

    // A set of 27 sheets: every one is offered, the current one checked, and the
    // last opens its own sheet.
    std::string many;
    for (int i = 1; i <= 27; ++i)
        many += "> S" + std::to_string(i) + "\n" + std::to_string(i) + " 0\n" + std::to_string(i + 1) + " 0\n" +
                std::to_string(i + 1) + " 1\n";
    std::ofstream(program_ + "Atlas/TORVA.Dat", std::ios::binary) << many;
    CreateSheetChart(*CurrentChart);
    ASSERT_NE(SheetChart, nullptr);
    SheetChart->Current = 26;
    const auto captions = shownCaptions();
    ASSERT_EQ(captions.size(), 27u);
    EXPECT_EQ(captions[25], "S26*");
    EXPECT_EQ(captions.back(), "S27");
    EXPECT_EQ(window_->Submenu("ChartNumber1")->actions().size(), 27) << "opening again adds nothing";
    ASSERT_TRUE(menu_->Click({"Select1", "SelectArea", "ChartNumber1", "Chart27"}));
    ExpectArea(27, 0, 28, 1);
    EXPECT_EQ(SheetChart->Current, 27);
    EXPECT_EQ(shownCaptions().back(), "S27*");

    // An empty set offers nothing.
    std::ofstream(program_ + "Atlas/TORVA.Dat", std::ios::binary) << "";
    CreateSheetChart(*CurrentChart);
    EXPECT_TRUE(shownCaptions().empty());
    EXPECT_TRUE(messages_.Texts.empty() || SheetChart == nullptr);
}

// The sheet overview names each sheet inside its own outline, both parts of a sheet
// continued past the 180th meridian too; a click in the continuation picks its sheet
// and turns both parts' names black, a click in another sheet both red again.
TEST_F(MenuCommands, SheetOverviewNamesEveryPartInsideItsOutline)
{
    ASSERT_TRUE(menu_->Click({"Select1", "SelectArea", "FromMap1", "ByChartArea1"}));
    ASSERT_NE(MapFrm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
    ASSERT_EQ(MapFrm->SheetMode, 1);
    const auto label = [](int Sheet) { return MapFrm->findChild<QLabel*>(QString("Label%1").arg(Sheet)); };
    const auto onImage = [](QPoint InWindow) { return MapFrm->MapImage->mapFrom(MapFrm, InWindow); };
    ASSERT_EQ(SheetChart->Count, 5);
    for (int i = 1; i <= SheetChart->Count; ++i) {
        ASSERT_NE(label(i), nullptr) << i;
        EXPECT_TRUE(label(i)->isVisible()) << i;
        EXPECT_EQ(FromQString(label(i)->text()), SheetChart->Area(i).GetName()) << i;
        EXPECT_TRUE(SheetChart->Regions[size_t(i)].contains(onImage(label(i)->geometry().center()))) << i;
    }

    const auto click = [](double Lon, double Lat) {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        const QPoint at = MapFrm->MapImage->mapTo(MapFrm, QPoint(x, y));
        QTest::mouseMove(MapFrm->windowHandle(), at);
        QTest::mouseClick(MapFrm->windowHandle(), Qt::LeftButton, {}, at);
    };
    // The names as they show: pixels of red text and of black text.
    const auto shownPixels = [&](int Sheet, bool Red) {
        const QImage shown = label(Sheet)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int n = 0;
        for (int py = 0; py < shown.height(); ++py)
            for (int px = 0; px < shown.width(); ++px) {
                const QRgb p = shown.pixel(px, py);
                const bool dark = qGreen(p) < 80 && qBlue(p) < 80;
                n += qAlpha(p) > 200 && dark && (Red ? qRed(p) > 200 : qRed(p) < 80);
            }
        return n;
    };
    const struct {
        double Lon, Lat; // the click
        int Current;
        bool Red; // the names of both parts of sheet 4
    } clicks[] = {{-175, -5, 4, false}, {5, 5, 1, true}};
    for (const auto& c : clicks) {
        click(c.Lon, c.Lat);
        EXPECT_EQ(SheetChart->Current, c.Current) << c.Lon;
        for (int part : {4, 5}) {
            EXPECT_GT(shownPixels(part, c.Red), 0) << c.Lon << " part " << part;
            EXPECT_EQ(shownPixels(part, !c.Red), 0) << c.Lon << " part " << part;
        }
    }
}

// Polar from the Projection menu takes the chart dialog's rules: an area it cannot
// draw gets the dialog's message, and the map, its projection and the marks stay.
TEST_F(MenuCommands, PolarFromTheMenuTakesTheDialogsRules)
{
    const char* const tooLarge = "The Polar projection has a maximum latitude range of 90 degrees";
    const struct {
        double North, South;
        const char* Refusal; // nullptr: drawn polar
        bool NorthPole;
    } cases[] = {{90, -90, tooLarge, false}, {90, -10, tooLarge, false}, {90, 0, nullptr, true}, {-30, -90, nullptr, false}};
    for (const auto& c : cases) {
        OpenMap(c.North, c.South, -180, 180);
        ASSERT_NE(MapFrm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
        const QImage before = MapFrm->grab().toImage();
        const tProjectionObj* projection = CurrentProjection;
        messages_.Texts.clear();
        ASSERT_TRUE(menu_->Click({"Select1", "Projection1", "Polar1"})) << c.South;
        if (c.Refusal != nullptr) {
            EXPECT_EQ(messages_.Texts, std::vector<std::string>{c.Refusal});
            EXPECT_EQ(CurrentProjection, projection);
            EXPECT_EQ(CurrentChart->Projection, 1);
            EXPECT_TRUE(Checked("Equidistant1"));
            EXPECT_FALSE(Checked("Polar1"));
            ExpectArea(-180, c.South, 180, c.North);
            EXPECT_EQ(MapFrm->grab().toImage(), before) << c.South;
        } else {
            EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
            const auto* polar = dynamic_cast<const tPolarObj*>(CurrentProjection);
            ASSERT_NE(polar, nullptr);
            EXPECT_EQ(polar->IsNorth != 0, c.NorthPole);
            EXPECT_TRUE(Checked("Polar1"));
            EXPECT_NE(MapFrm->grab().toImage(), before) << c.South;
        }
    }
}

// With automatic redraw off the first map can come from a sheet before any Redraw,
// and a Redraw after OK draws in the projection chosen in the dialog.
TEST_F(MenuCommands, WithAutomaticRedrawOffTheFirstMapNeedsNoRedraw)
{
    AutoRedraw(false);
    ASSERT_NE(CurrentProjection, nullptr) << "made at start-up";
    ASSERT_TRUE(menu_->Click({"Select1", "SelectArea", "ChartNumber1", "Chart1"}));
    ASSERT_NE(MapFrm, nullptr);
    ExpectArea(0, 0, 10, 10);
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));

    OpenMap(80, 60, 0, 20, 2);
    EXPECT_TRUE(MenuItems().Bold("btnRedraw"));
    test::MenuDriver::ClickControl(Control("btnRedraw"));
    EXPECT_NE(dynamic_cast<tMercatorObj*>(CurrentProjection), nullptr);

    OpenMap(90, 60, -180, 180, 3, -30);
    test::MenuDriver::ClickControl(Control("btnRedraw"));
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(polar->GetCentreLon(), -30);
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(MenuCommands, ContinuousGradationAndTheFeatureFontLimit)
{
    OpenMap(80, 60, 0, 20);
    test::RedrawRecorder redraws;
    CurrentChart->DiscreteGradation = 1;
    MenuItems().SetChecked("DiscreteGradation", true);
    MenuItems().SetChecked("ContinousGradation", false);
    CurrentChart->GridDataDisplay = 1;
    ASSERT_TRUE(menu_->Click({"Select1", "Colour1", "ContinousGradation"}));
    EXPECT_EQ(CurrentChart->DiscreteGradation, 0);
    EXPECT_TRUE(Checked("ContinousGradation"));
    EXPECT_FALSE(Checked("DiscreteGradation"));
    EXPECT_EQ(redraws.Calls, std::vector<int>{1});
    ASSERT_TRUE(menu_->Click({"Select1", "Colour1", "ContinousGradation"}));
    EXPECT_EQ(redraws.Calls.size(), 1u) << "already continuous";

    ASSERT_TRUE(menu_->Click({"Window1", "SupplementaryToolbar1"}));
    CurrentChart->UFNFontSize = 254;
    test::MenuDriver::ClickControl(Control("UFNFontIncSpdBtn"));
    test::MenuDriver::ClickControl(Control("UFNFontIncSpdBtn"));
    EXPECT_EQ(CurrentChart->UFNFontSize, 255);
    EXPECT_TRUE(messages_.Texts.empty());
}

// The shortcuts open the chart dialog on their page; Select > Coastline names the
// series' own coastline.
TEST_F(MenuCommands, DialogShortcutsOpenTheirPage)
{
    std::string page;
    ExecuteChartDialog = [&](TSelectFrm& dialog) {
        page = FromQString(dialog.PageControl1->currentWidget()->objectName());
        if (page == "tsSupplementaryData")
            page += "/" + FromQString(dialog.PageControl2->currentWidget()->objectName());
        return int(QDialog::Rejected);
    };
    const std::pair<std::vector<const char*>, const char*> rows[] = {
        {{"Select1", "Colour1", "Ice1"}, "tsIce"},
        {{"Select1", "Depths1"}, "tsBathy"},
        {{"Display1", "DisplaySupplementaryData1", "DisplayFeature", "DisplayUFNTypes"},
         "tsSupplementaryData/tsSupUFNTypes"},
    };
    for (const auto& [path, expected] : rows) {
        page.clear();
        ASSERT_TRUE(menu_->Click(path));
        EXPECT_EQ(page, expected);
        EXPECT_EQ(SelectFrm, nullptr);
    }

    ASSERT_TRUE(menu_->Click({"Select1", "SelectArea", "IBCMMap"}));
    ASSERT_NE(menu_->Open({"Select1", "SelectCoastline"}), nullptr);
    EXPECT_EQ(MenuItems().Caption("NotWVSRes1"), "&IBCM 1:1 000 000");
    menu_->CloseMenus();
}

// Close closes the front-most child window first, then the main window.
TEST_F(MenuCommands, CloseClosesTheWindowInFrontThenTheProgram)
{
    OpenMap(80, 60, 0, 20);
    ASSERT_NE(MapFrm, nullptr);
    FormListObj->SetFormState(MapFormSlot, 1);
    ASSERT_TRUE(menu_->Click({"File1", "Close1"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MapFrm, nullptr);
    EXPECT_TRUE(window_->isVisible());
    ASSERT_TRUE(menu_->Click({"File1", "Close1"}));
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(CurrentChart, nullptr) << "shut down";
}

// File > Exit runs the shut-down, which writes the settings.
TEST_F(MenuCommands, ExitEndsTheProgramWithTheSettingsWritten)
{
    ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    test::ValueDialogAnswer answer("25");
    OpenMap(80, 60, 0, 20);
    ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", "Overlap1"}));
    ASSERT_TRUE(menu_->Click({"File1", "Exit1"}));
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(CurrentChart, nullptr);
    EXPECT_EQ(MapFrm, nullptr);
    std::ifstream file(settings_.Path());
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("Overlap=25"), std::string::npos) << stored;
}

} // namespace
} // namespace torva
