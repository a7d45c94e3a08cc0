// The map as a user works it: the real main window on a small program tree, the chart
// dialog filled through its controls, and every map tool driven by mouse events on the
// map window, checked by the texts of its labels and caption and by what the window
// shows on screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QApplication>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "MenuDriver.h"
#include "app/DialogControls.h"
#include "app/MainForm.h"
#include "tests/app/MainWindowStart.h"
#include "tests/app/MenuDriver.h"
#include "tests/app/ChartDialogUser.h"
#include "tests/app/DialogAnswer.h"
#include "tests/app/WholeNumberTyping.h"
#include "tests/app/ProgramTree.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uMercator.h"
#include "core/Symbols.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "data/GridFixture.h"
#include "data/uCarter.h"
#include "data/uContour.h"
#include "data/uFeature.h"
#include "data/uSheet.h"
#include "mapview/frmCarter.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMagnify.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "mapview/uDistance.h"
#include "mapview/uMemoFrm.h"
#include "mapview/uProfile.h"
#include "platform/Colour.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/StringConv.h"
#include "support/MessageRecorder.h"
#include "support/PdfPage.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"
#include "support/WindowInput.h"
#include "vectile/VecTileWriter.h"

namespace torva {
namespace {

// Sea south of the equator, deepening eastwards by 20 m a degree; land of 500 m north.
int16_t Relief(int32_t r, int32_t k)
{
    return static_cast<int16_t>(r > 90 ? -(1000 + 20 * k) : 500);
}

class MapByMouse : public ::testing::Test {
public:
    // The feature symbols are shown (the queried feature blinks as a symbol).
    bool ShowFeatureSymbols = false;
    // The contours are shown.
    bool ShowBathymetry = false;
    // The islands are shown.
    bool ShowIslands = false;
    // The place names are shown.
    bool ShowPlaceNames = false;
    // The grid's node spacing in degrees.
    double GridSpacing = 1.0;
    // The grid's value at row r (from the north), column k (from 180 W).
    std::function<int16_t(int32_t r, int32_t k)> GridValue = Relief;

protected:
    void SetUp() override
    {
        tree_.WriteThreeDepthCodes();
        // Two sheets side by side south of the equator.
        std::ofstream(program_ + "Atlas/TORVA.Dat", std::ios::binary)
            << "> 5.02\n-120 -60\n-20 -60\n-20 -10\n-120 -10\n-120 -60\n"
               "> 5.03\n20 -60\n120 -60\n120 -10\n20 -10\n20 -60\n";
        std::ofstream(program_ + "Atlas/Features.Dat", std::ios::binary)
            << "-30.0,60.0\nDemo Deep~DEEP~~~~~~\n";
        Settings().Write("Map", "Undersea Features Names", "TRUE");
        if (ShowFeatureSymbols)
            Settings().Write("Map", "Undersea Features Symbols", "TRUE");
        if (ShowBathymetry)
            Settings().Write("Map", "Bathymetry Display", "TRUE");
        if (ShowIslands)
            Settings().Write("Map", "Islands", "TRUE");
        std::ofstream(program_ + "Atlas/Islands.Dat", std::ios::binary) << "20.5 N 30.5 W 1 Demo Island\n"
                                                                             "-25.0 -40.0 1 Far Island\n";
        std::ofstream(program_ + "Atlas/Places.Dat", std::ios::binary) << "-35.5 25.5 Demo Town\n"
                                                                            "40.0 -60.0 Far Town\n";
        if (ShowPlaceNames)
            Settings().Write("Map", "Place Names", "TRUE");
        test::GridSpec spec;
        spec.Value = GridValue;
        spec.SpacingDegrees = GridSpacing;
        test::WriteGrid(program_ + "Grid/TORVA_08.nc", spec);

        window_ = test::StartMainWindow();
        messages_.Texts.clear();
        carterModal_ = TCarterFrm::ShowModal;
    }
    void TearDown() override
    {
        TCarterFrm::ShowModal = carterModal_;
        test::CloseMainWindow(window_);
        test::RestoreProgramDirectory();
    }

    // Types a bound into its row of the area group: the number, then its letter.
    static void TypeBound(TSelectFrm& Dialog, int Row, const char* Number, const char* Letter)
    {
        QLineEdit* edit = Dialog.AreaRows[size_t(Row)].Edit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, Number);
        // Leaving the edit takes the number.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClicks(Dialog.AreaRows[size_t(Row)].Hemi, Letter);
    }
    // The first chart: the area typed into the chart dialog, then OK clicked.
    void OpenChart(const char* North, const char* South, const char* West, const char* East)
    {
        ExecuteChartDialog = [=](TSelectFrm& Dialog) {
            Dialog.show();
            Dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
            TypeBound(Dialog, 0, North[0] == '-' ? North + 1 : North, North[0] == '-' ? "S" : "N");
            TypeBound(Dialog, 1, South[0] == '-' ? South + 1 : South, South[0] == '-' ? "S" : "N");
            TypeBound(Dialog, 2, West[0] == '-' ? West + 1 : West, West[0] == '-' ? "W" : "E");
            TypeBound(Dialog, 3, East[0] == '-' ? East + 1 : East, East[0] == '-' ? "W" : "E");
            QTest::mouseClick(Dialog.OKBtn, Qt::LeftButton);
            return Dialog.result();
        };
        window_->FormActivate(window_.get());
        ASSERT_NE(MapFrm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
        messages_.Texts.clear();
    }

    // A north-polar map down to 50 N: the chart typed in, then Select > Projection > Polar.
    void OpenNorthPolarChart()
    {
        OpenChart("90", "50", "-180", "180");
        window_->show();
        ASSERT_TRUE(test::MenuDriver(*window_).Click({"Select1", "Projection1", "Polar1"}));
        ASSERT_NE(dynamic_cast<tPolarObj*>(CurrentProjection), nullptr);
    }

    // A chart of 60 S..60 N, 90 W..90 E shown, and Map > Profile chosen through the menu.
    void OpenProfileTool(test::MenuDriver& Menu)
    {
        OpenChart("60", "-60", "-90", "90");
        window_->show();
        ASSERT_TRUE(Menu.Click({"Map1", "Profile1"}));
        ASSERT_NE(ProfileFrm, nullptr);
    }

    QPoint Pixel(double Lon, double Lat) const
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
    // Real input reaches the map window as the window system delivers it: to whatever
    // widget lies under the pointer.
    QWindow* MapWindowHandle() const { return MapFrm->windowHandle(); }
    void Move(QPoint At) { QTest::mouseMove(MapWindowHandle(), At); }
    void Click(QPoint At, Qt::MouseButton Button = Qt::LeftButton)
    {
        Move(At);
        QTest::mouseClick(MapWindowHandle(), Button, {}, At);
    }
    void DoubleClick(QPoint At)
    {
        Move(At);
        QTest::mouseDClick(MapWindowHandle(), Qt::LeftButton, {}, At);
    }
    // The map window as the screen shows it (its backing store).
    QImage OnScreen() const
    {
        QCoreApplication::processEvents();
        return MapFrm->screen()->grabWindow(MapFrm->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Grabbed() const { return MapFrm->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The key window as it shows.
    static QImage KeyShown()
    {
        QCoreApplication::processEvents();
        return KeyDockFrm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Display > Key off and on: the key drawn anew from the chart shows `Shown`.
    void ExpectKeyAsDrawnAnew(test::MenuDriver& Menu, const QImage& Shown, const std::string& Command)
    {
        ASSERT_TRUE(Menu.Click({"Display1", "Key1"})) << Command;
        ASSERT_TRUE(Menu.Click({"Display1", "Key1"})) << Command;
        ASSERT_NE(KeyDockFrm, nullptr) << Command;
        EXPECT_EQ(KeyShown(), Shown) << Command;
    }
    QRgb OnScreenAt(QPoint At) const { return OnScreen().pixel(At); }
    // The colours the map window shows at `At` (grab()) as the event loop runs, until
    // every colour of `Awaited` has been seen or 5 s have passed.
    std::set<QRgb> ColoursShownAt(QPoint At, const std::set<QRgb>& Awaited) const
    {
        std::set<QRgb> seen;
        (void)QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                seen.insert(Grabbed().pixel(At));
                return std::includes(seen.begin(), seen.end(), Awaited.begin(), Awaited.end());
            },
            5000);
        return seen;
    }

    void Trigger(const char* Item) { window_->Item(Item)->trigger(); }
    void Press(const char* Button)
    {
        auto* button = window_->findChild<QAbstractButton*>(Button);
        ASSERT_NE(button, nullptr) << Button;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    std::string Caption() const { return FromQString(MapFrm->windowTitle()); }

    // The step's condition: the overview up for a pick.
    static bool Overview(TSelectFrm& Dialog, bool Sheets)
    {
        return !Dialog.isVisible() && MapFrm != nullptr && MapFrm->isVisible() &&
               (Sheets ? MapFrm->SheetMode == 1 : MapFrm->ZoomState == 1);
    }
    static void SelectArea(TSelectFrm& Dialog, int Way)
    {
        QTest::mouseClick(Dialog.rgSelect->Button(Way), Qt::LeftButton);
        QTest::mouseClick(Dialog.btnSelect, Qt::LeftButton);
    }
    tAreaDefObj& Area() const { return *CurrentChart->Area; }
    // The map's close box clicked while the program works: the window system's close
    // waits in the queue until the work next runs the event loop.
    static void CloseBoxClickedMeanwhile() { QCoreApplication::postEvent(MapFrm->windowHandle(), new QCloseEvent); }

    test::ProgramTree tree_;
    const std::string program_ = tree_.Path();
    test::TempSettings settings_;
    test::MessageRecorder messages_;
    std::unique_ptr<TMainFrm> window_;
    std::function<int(TCarterFrm&)> carterModal_;
};

// Waits, running the event loop, until the condition holds; false when it never did.
template <class F>
bool Eventually(F Condition)
{
    return QTest::qWaitFor(Condition, 5000);
}

// Pixels that differ between two images of one size.
int Differences(const QImage& A, const QImage& B)
{
    int n = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            n += A.pixel(x, y) != B.pixel(x, y);
    return n;
}

// The value of the read-out " <lon>   <lat>   <d>m ".
int ReadoutDepth(const std::string& Text)
{
    const size_t m = Text.rfind("m ");
    const size_t start = Text.rfind(' ', m - 1);
    return std::stoi(Text.substr(start + 1, m - start - 1));
}

} // namespace

TEST_F(MapByMouse, TheReadoutFollowsThePointerWithNoButtonHeld)
{
    OpenChart("90", "-90", "-180", "180");
    Press("CurPosSpdBtn");
    ASSERT_FALSE(MapFrm->LatLonPos->isHidden());
    const auto text = [this] { return FromQString(MapFrm->LatLonPos->text()); };

    // Over the sea a depth from the grid: negative, and deeper further east.
    Move(Pixel(-65, -40));
    ASSERT_TRUE(Eventually([&] { return text().find("-") != std::string::npos && text().find("m ") != std::string::npos; }));
    const std::string west = text();
    Move(Pixel(60, -40));
    ASSERT_TRUE(Eventually([&] { return text() != west; }));
    EXPECT_LT(ReadoutDepth(text()), ReadoutDepth(west));
    EXPECT_LT(ReadoutDepth(west), -1000);
    // Over the land the height.
    Move(Pixel(60, 40));
    ASSERT_TRUE(Eventually([&] { return ReadoutDepth(text()) == 500; }));
    // The label on screen shows the text.
    EXPECT_EQ(MapFrm->LatLonPos->grab().size(), MapFrm->LatLonPos->size());
}

TEST_F(MapByMouse, TheReadoutOfAWorldMapStopsAtThePoles)
{
    OpenChart("90", "-90", "-180", "180");
    Press("CurPosSpdBtn");
    Trigger("CurPosFormatDD");
    ASSERT_TRUE(MenuItems().Checked("CurPosFormatDD"));
    const auto latitude = [] {
        // " <lon>   <lat>   <d>m ": the second field.
        const std::string text = FromQString(MapFrm->LatLonPos->text());
        const size_t start = text.find_first_not_of(' ', text.find("   "));
        return text.substr(start, text.find("   ", start) - start);
    };
    const int last = MapFrm->MapImageHeight() - 1;
    const QPoint inMiddle(MapFrm->MapImageWidth() / 2, 0);
    // The first and the last row of the map: within the poles, the last at the pole.
    Move(inMiddle + QPoint(0, last));
    ASSERT_TRUE(Eventually([&] { return latitude().find("S") != std::string::npos; })) << latitude();
    EXPECT_EQ(latitude(), "90.00\u00B0S");
    Move(inMiddle);
    ASSERT_TRUE(Eventually([&] { return latitude().find("N") != std::string::npos; })) << latitude();
    EXPECT_LE(std::stod(latitude()), 90.0) << latitude();
    EXPECT_GT(std::stod(latitude()), 89.0) << latitude();
    EXPECT_TRUE(MapFrm->LatLonPos->isVisible());
}

TEST_F(MapByMouse, DistanceLineShowsAsDrawnAndLeavesNoTrace)
{
    OpenChart("60", "-60", "-90", "90");
    const QImage before = OnScreen();
    Trigger("Distance1");
    const QPoint a = Pixel(-40, -20), b = Pixel(40, 20), c = Pixel(40, -30);
    Click(a);
    Move(b);
    // The rubber line is on screen, and the caption shows the running distance.
    const QPoint mid((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), before) > 50; }));
    EXPECT_NE(Caption().find("Distance = "), std::string::npos) << Caption();
    EXPECT_EQ(Grabbed(), OnScreen());
    Click(b);
    Move(c);
    ASSERT_TRUE(Eventually([&] { return OnScreen() != before; }));

    // A redraw keeps the tool on: the line is drawn on the new map again.
    Trigger("AutoRedraw1");
    MenuItems().SetBold("btnRedraw", true);
    Press("btnRedraw");
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), before) > 50; }));
    Move(Pixel(10, -40));
    DoubleClick(Pixel(10, -40));

    // Ending the tool leaves the map as it was.
    Trigger("Distance1");
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), before) == 0; })) << Differences(OnScreen(), before);
    EXPECT_EQ(DistanceLine, nullptr);
    (void)mid;
}

TEST_F(MapByMouse, ProfileLineAndWindowFollowThePointer)
{
    OpenChart("60", "-60", "-90", "90");
    const QImage before = OnScreen();
    Trigger("Profile1");
    ASSERT_NE(ProfileFrm, nullptr);
    const QPoint a = Pixel(-60, -20), b = Pixel(60, -20);
    Click(a);
    const QImage profileBefore = ProfileFrm->grab().toImage();
    Move(b);
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), before) > 50; }));
    // The profile window samples the new segment as the pointer moves.
    ASSERT_TRUE(Eventually([&] { return ProfileFrm->grab().toImage() != profileBefore; }));
    DoubleClick(b);
    ASSERT_NE(ProfileLine, nullptr);
    EXPECT_EQ(ProfileLine->Finished, 1);
    EXPECT_EQ(ProfileLine->Count, 2);

    Trigger("Profile1");
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), before) == 0; })) << Differences(OnScreen(), before);
    EXPECT_EQ(ProfileLine, nullptr);
}

// The profile window as shown, in three strips: the section with its axes, the marks
// under it and the labels. The two rows where the marks end are left out: a vertex's
// mark ends one row lower than the rubber end's, and a menu that ends the line turns
// its rubber end into a vertex.
struct ProfileStrips {
    QImage Section, Marks, Labels;
};
ProfileStrips ProfileShown()
{
    QCoreApplication::processEvents();
    const QImage shown = ProfileFrm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int bottom = shown.height() - ProfileFrm->BottomMargin;
    const int labels = bottom + ProfileFrm->TickLength + 1;
    const auto rows = [&](int From, int To) { return shown.copy(0, From, shown.width(), To - From); };
    return {rows(0, bottom), rows(bottom + 1, labels - 1), rows(labels, shown.height())};
}

// A profile keeps its section through commands that draw it again while the map keeps
// its area, the line ended by the menu with the pointer resting on its last vertex:
// a redraw of the map and a repaint of the profile window.
TEST_F(MapByMouse, ProfileStaysAsDrawnWhileTheMapKeepsItsArea)
{
    test::MenuDriver menu(*window_);
    ASSERT_NO_FATAL_FAILURE(OpenProfileTool(menu));
    const std::pair<const char*, std::vector<const char*>> commands[] = {
        {"a redraw", {"Display1", "DisplayGraticule"}},
        {"a repaint", {"Display1", "DisplayProfile", "SeaLevel1"}},
    };
    for (const auto& [Command, Path] : commands) {
        Click(Pixel(-60, -20));
        Click(Pixel(60, -30));
        ASSERT_NE(ProfileLine, nullptr) << Command;
        const uint16_t samples = ProfileLine->SampleCount();
        ASSERT_GT(samples, 100) << Command;
        const ProfileStrips drawn = ProfileShown();
        // The command twice: the second undoes any change of the first.
        for (int time = 1; time <= 2; ++time) {
            ASSERT_TRUE(menu.Click(Path)) << Command;
            ASSERT_TRUE(Eventually([&] { return MapFrm->isVisible() && !MapFrm->Redrawing; })) << Command;
        }
        EXPECT_EQ(ProfileLine->SampleCount(), samples) << Command;
        const ProfileStrips shown = ProfileShown();
        EXPECT_EQ(Differences(shown.Section, drawn.Section), 0) << Command << ": the section";
        EXPECT_EQ(Differences(shown.Marks, drawn.Marks), 0) << Command << ": the marks";
        EXPECT_EQ(Differences(shown.Labels, drawn.Labels), 0) << Command << ": the labels";
    }
}

// A redraw at a new scale (a zoom drawn by the Redraw button) samples the kept line as
// the map now shows it: the section of the same line clicked anew, no sample made up.
TEST_F(MapByMouse, ProfileFollowsTheScaleOfARedraw)
{
    test::MenuDriver menu(*window_);
    ASSERT_NO_FATAL_FAILURE(OpenProfileTool(menu));
    ASSERT_TRUE(menu.Click({"Display1", "AutoRedraw1"}));
    Click(Pixel(-60, -20));
    Click(Pixel(60, -30));
    ASSERT_NE(ProfileLine, nullptr);
    const uint16_t before = ProfileLine->SampleCount();

    Press("sbZoomIn");
    Click(Pixel(-70, 0));
    Click(Pixel(70, -40));
    ASSERT_TRUE(Eventually([&] { return MenuItems().Bold("btnRedraw"); }));
    Press("btnRedraw");
    ASSERT_TRUE(Eventually([&] { return !MenuItems().Bold("btnRedraw") && MapFrm->isVisible(); }));
    ASSERT_NE(ProfileFrm, nullptr);
    ASSERT_NE(ProfileLine, nullptr);
    const uint16_t kept = ProfileLine->SampleCount();
    EXPECT_GT(kept, before) << "the line is longer on the zoomed map";
    const ProfileStrips redrawn = ProfileShown();

    // The same vertices clicked on the zoomed map.
    const QPoint a = Pixel(ProfileLine->LonAt(1), ProfileLine->LatAt(1));
    const QPoint b = Pixel(ProfileLine->LonAt(2), ProfileLine->LatAt(2));
    Click(a);
    Click(b);
    ASSERT_EQ(ProfileLine->Count, 2);
    EXPECT_EQ(kept, ProfileLine->SampleCount());
    // The label texts may differ in the last digit: a click lands on a whole pixel.
    const ProfileStrips fresh = ProfileShown();
    EXPECT_EQ(Differences(redrawn.Section, fresh.Section), 0) << "the section";
    EXPECT_EQ(Differences(redrawn.Marks, fresh.Marks), 0) << "the marks";
}

TEST_F(MapByMouse, ToolbarZoomBoxLandsOnTheBoxAndZoomOutReturns)
{
    OpenChart("60", "-60", "-90", "90");
    const QImage before = OnScreen();
    Press("sbZoomIn");
    ASSERT_EQ(MapFrm->ZoomState, 1);
    Click(Pixel(-20, 30));
    EXPECT_EQ(MapFrm->ZoomState, 2);
    Move(Pixel(40, -10));
    // The box is on screen while it is dragged.
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), before) > 100; }));
    Click(Pixel(40, -10));
    ASSERT_TRUE(Eventually([&] { return Area().HasPrevious(); }));
    EXPECT_NEAR(Area().GetWest(), -20, 1);
    EXPECT_NEAR(Area().GetEast(), 40, 1);
    EXPECT_NEAR(Area().GetNorth(), 30, 1);
    EXPECT_NEAR(Area().GetSouth(), -10, 1);
    EXPECT_TRUE(messages_.Texts.empty());

    Press("sbZoomOut");
    EXPECT_FALSE(Area().HasPrevious());
    EXPECT_NEAR(Area().GetWest(), -90, 1e-9);
    EXPECT_NEAR(Area().GetNorth(), 60, 1e-9);
}

// Select > Area > From Map > By Zoom: the first click starts the box, also when the
// window's activation comes after that click (as when the click itself brings the
// window to the front); leaving the window with a box half dragged takes the box
// away, and back on the map the next click starts a new one.
TEST_F(MapByMouse, AreaPickBoxStartsAtTheFirstClick)
{
    OpenChart("60", "-60", "-90", "90");
    window_->show();
    test::MenuDriver menu(*window_);
    QWidget elsewhere;
    elsewhere.setGeometry(0, 0, 40, 40);
    elsewhere.show();
    const auto bringToFront = [](QWidget& Window) {
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    };
    const auto pickByZoom = [&] {
        return menu.Click({"Select1", "SelectArea", "FromMap1", "ByZoom1"}) && MapFrm != nullptr &&
               QTest::qWaitForWindowExposed(MapFrm) && MapFrm->ZoomState == 1;
    };
    const auto expectArea = [this](double West, double South, double East, double North) {
        EXPECT_NEAR(Area().GetWest(), West, 1);
        EXPECT_NEAR(Area().GetSouth(), South, 1);
        EXPECT_NEAR(Area().GetEast(), East, 1);
        EXPECT_NEAR(Area().GetNorth(), North, 1);
    };

    // The first click reaches the overview before its activation.
    ASSERT_TRUE(pickByZoom());
    ASSERT_TRUE(bringToFront(elsewhere));
    const QImage overview = OnScreen();
    Click(Pixel(-40, 30));
    ASSERT_TRUE(bringToFront(*MapFrm));
    Move(Pixel(20, -10));
    EXPECT_TRUE(Eventually([&] { return Differences(OnScreen(), overview) > 100; }));
    Click(Pixel(20, -10));
    expectArea(-40, -10, 20, 30);

    // Away with a box half dragged, and back.
    ASSERT_TRUE(pickByZoom());
    ASSERT_TRUE(bringToFront(*MapFrm));
    const QImage armed = OnScreen();
    Click(Pixel(-100, 50));
    Move(Pixel(100, -50));
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), armed) > 100; }));
    ASSERT_TRUE(bringToFront(elsewhere));
    EXPECT_TRUE(Eventually([&] { return Differences(OnScreen(), armed) == 0; })) << Differences(OnScreen(), armed);
    ASSERT_TRUE(bringToFront(*MapFrm));
    Click(Pixel(60, 40));
    Move(Pixel(120, 10));
    Click(Pixel(120, 10));
    expectArea(60, 10, 120, 40);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

// A box zoomed into on a polar map: the zoomed area's bounds cut across the square map,
// and beyond them the map shows its background, nothing of the map drawn before.
TEST_F(MapByMouse, AZoomedPolarMapShowsNothingOfTheMapBefore)
{
    OpenNorthPolarChart();
    const QPoint pole = Pixel(0, 90);
    const QImage before = Grabbed();
    // Land of one colour all over the map before.
    const QRgb land = before.pixel(pole + QPoint(100, 100));
    Press("sbZoomIn");
    Click(pole + QPoint(40, 150));
    Click(pole + QPoint(290, 200));
    ASSERT_TRUE(Eventually([&] { return Area().HasPrevious() && Differences(Grabbed(), before) > 1000; }));
    const QImage shown = Grabbed();
    // Pixels more than a grid cell beyond the area's bounds.
    int outside = 0, old = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            double lon = 0, lat = 0;
            CurrentProjection->ScreenToLatLon(x, y, lon, lat);
            const double margin = 1.5;
            if (lon > Area().GetWest() - margin && lon < Area().GetEast() + margin &&
                lat > Area().GetSouth() - margin && lat < Area().GetNorth() + margin)
                continue;
            ++outside;
            old += shown.pixel(x, y) == land;
        }
    EXPECT_GT(outside, 10000);
    EXPECT_EQ(old, 0);
    EXPECT_TRUE(messages_.Texts.empty());
}

// Land of two heights north of 50 N in cells of 5 degrees by 10: a map whose every
// part shows where it lies.
class MapByMouseOnPolarCells : public MapByMouse {
protected:
    void SetUp() override
    {
        GridValue = [](int32_t r, int32_t k) { return int16_t((r / 5 + k / 10) % 2 ? 500 : 2500); };
        MapByMouse::SetUp();
    }
};

// Zoom In on the toolbar and a box dragged on a north-polar map, whatever its shape:
// the zoomed map shows what the box enclosed, whole, centred and at one scale (the
// box's longer side, for the square map, fills it); Zoom Out brings back the map before.
TEST_F(MapByMouseOnPolarCells, AZoomBoxOnAPolarMapShowsWhatItEnclosed)
{
    OpenNorthPolarChart();
    // Without the graticule, whose lines differ with the scale.
    ASSERT_TRUE(test::MenuDriver(*window_).Click({"Display1", "DisplayGraticule"}));
    const QImage before = Grabbed();
    const int w = MapFrm->MapImageWidth(), h = MapFrm->MapImageHeight();
    ASSERT_EQ(w, h);
    const QPoint pole = Pixel(0, 90);
    // Corners as fractions of the map's size from the pole, in the order dragged.
    struct TBox {
        const char* Shape;
        double X1, Y1, X2, Y2;
    };
    const TBox boxes[] = {
        {"tall and narrow, left of the pole", -0.30, -0.05, -0.24, 0.30},
        {"wide and low, round the pole", 0.30, 0.06, -0.25, -0.06},
        {"square, below right of the pole", 0.08, 0.10, 0.30, 0.32},
        {"no wider than a line, right of the pole", 0.25, 0.20, 0.25, -0.15},
    };
    for (const TBox& box : boxes) {
        const QPoint from = pole + QPoint(int(box.X1 * w), int(box.Y1 * h));
        const QPoint to = pole + QPoint(int(box.X2 * w), int(box.Y2 * h));
        Press("sbZoomIn");
        Click(from);
        Move(to);
        Click(to);
        ASSERT_TRUE(Eventually([&] { return Area().HasPrevious(); })) << box.Shape;
        const QImage zoomed = Grabbed();
        // Where a pixel of the box lies after the zoom.
        const QRect dragged = QRect(from, to).normalized();
        const double left = dragged.left(), top = dragged.top();
        const double right = left + std::abs(to.x() - from.x()), bottom = top + std::abs(to.y() - from.y());
        const double stretch = std::min(right > left ? w / (right - left) : 1e9, h / (bottom - top));
        const auto after = [&](double X, double Y) {
            return QPoint(int(std::lround(w / 2.0 + stretch * (X - (left + right) / 2))),
                          int(std::lround(h / 2.0 + stretch * (Y - (top + bottom) / 2))));
        };
        // Across the box (and along a line box) the zoomed map shows the cells it
        // enclosed where they now lie.
        int same = 0;
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                const double x = left + (right - left) * (i + 0.5) / 12, y = top + (bottom - top) * (j + 0.5) / 12;
                const QPoint at = after(x, y);
                same += zoomed.rect().contains(at) && zoomed.pixel(at) == before.pixel(int(x), int(y));
            }
        EXPECT_GT(same, 144 * 8 / 10) << box.Shape;

        Press("sbZoomOut");
        ASSERT_TRUE(Eventually([&] { return !Area().HasPrevious(); })) << box.Shape;
        EXPECT_EQ(Differences(Grabbed(), before), 0) << box.Shape;
    }
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

TEST_F(MapByMouse, MagnifierCopiesTheMapUnderThePointer)
{
    OpenChart("60", "-60", "-90", "90");
    Trigger("Magnify1");
    ASSERT_NE(MagnifyFrm, nullptr);
    const auto centre = [] {
        const QImage view = MagnifyFrm->View();
        return view.pixel(view.width() / 2, view.height() / 2);
    };
    const QPoint sea = Pixel(5, -33), land = Pixel(5, 33);
    const auto map = [this](QPoint At) { return Grabbed().pixel(At); };
    Move(sea);
    ASSERT_TRUE(Eventually([&] { return centre() == map(sea); })) << std::hex << centre() << " " << map(sea);
    Move(land);
    ASSERT_TRUE(Eventually([&] { return centre() == map(land); })) << std::hex << centre() << " " << map(land);
    EXPECT_NE(map(sea), map(land));
}

TEST_F(MapByMouse, PanDragsTheMapAndShiftsTheArea)
{
    OpenChart("40", "-40", "-60", "60");
    Press("sbPan");
    const QPoint from = Pixel(0, 0), to = Pixel(20, -10);
    Move(from);
    QTest::mousePress(MapWindowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(MapWindowHandle(), to);
    // The image follows the drag.
    ASSERT_TRUE(Eventually([&] { return MapFrm->MapImage->pos() == to - from; }));
    QTest::mouseRelease(MapWindowHandle(), Qt::LeftButton, {}, to);
    ASSERT_TRUE(Eventually([&] { return MapFrm->MapImage->pos() == QPoint(0, 0); }));
    EXPECT_NEAR(Area().GetWest(), -80, 0.5);
    EXPECT_NEAR(Area().GetEast(), 40, 0.5);
    EXPECT_NEAR(Area().GetNorth(), 50, 0.5);
    EXPECT_NEAR(Area().GetSouth(), -30, 0.5);
}

class MapByMouseWithSymbols : public MapByMouse {
protected:
    void SetUp() override
    {
        ShowFeatureSymbols = true;
        MapByMouse::SetUp();
    }
};

TEST_F(MapByMouseWithSymbols, FeatureQueryBlinksOnScreen)
{
    OpenChart("60", "-60", "-90", "90");
    ASSERT_NE(FeatureObj, nullptr);
    Trigger("SearchFeatures");
    const QPoint deep = Pixel(60, -30);
    Click(deep);
    ASSERT_TRUE(MapFrm->Timer1->isActive());
    // Both phases of the blink reach the screen at the feature.
    std::set<QRgb> seen;
    QRect around(deep - QPoint(4, 4), QSize(9, 9));
    const QRgb highlight = ToQColor(CurrentChart->Feature1.Colour).rgb();
    const QRgb query = ToQColor(CurrentChart->QueryContourText).rgb();
    EXPECT_TRUE(Eventually([&] {
                                 const QImage now = OnScreen();
                                 for (int y = around.top(); y <= around.bottom(); ++y)
                                     for (int x = around.left(); x <= around.right(); ++x)
                                         seen.insert(now.pixel(x, y) | 0xFF000000u);
                                 return seen.count(highlight | 0xFF000000u) && seen.count(query | 0xFF000000u);
                             })) << std::hex << highlight << " " << query << " seen " << seen.size() << " first " << *seen.begin();
    Click(deep, Qt::RightButton);
    EXPECT_FALSE(MapFrm->Timer1->isActive());
}

// A profile line being drawn when the feature query is chosen keeps its not-XOR pen
// on the map: the queried feature still blinks in its two colours.
TEST_F(MapByMouseWithSymbols, FeatureQueryBlinksInItsColoursAfterAProfileLine)
{
    OpenChart("60", "-60", "-90", "90");
    window_->show();
    test::MenuDriver menu(*window_);
    ASSERT_TRUE(menu.Click({"Map1", "Profile1"}));
    Click(Pixel(-60, 20));
    Move(Pixel(0, 20));
    ASSERT_TRUE(menu.Click({"Map1", "Search1", "SearchFeatures"}));
    const QPoint deep = Pixel(60, -30);
    Click(deep);
    const QRgb highlight = ToQColor(CurrentChart->Feature1.Colour).rgb();
    const QRgb query = ToQColor(CurrentChart->QueryContourText).rgb();
    // Inside the symbol, clear of the graticule lines through its centre and of its name.
    const QPoint inSymbol = deep + QPoint(-1, -1);
    EXPECT_EQ(ColoursShownAt(inSymbol, {highlight, query}), (std::set<QRgb>{highlight, query}));
}

TEST_F(MapByMouseWithSymbols, RedrawButtonDrawsTheSymbolsAsTheFirstDraw)
{
    OpenChart("60", "-60", "-90", "90");
    const QPoint deep = Pixel(60, -30);
    const QRect around(deep - QPoint(6, 6), QSize(13, 13));
    const QImage map = OnScreen();
    const QImage first = map.copy(around);
    const QRgb symbol = ToQColor(CurrentChart->Feature1.Colour).rgb() | 0xFF000000u;
    bool shown = false;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            shown = shown || (first.pixel(x, y) | 0xFF000000u) == symbol;
    ASSERT_TRUE(shown);

    // A line being measured away from the symbol: the tool stays on through the redraws.
    Trigger("Distance1");
    Click(Pixel(-40, -20));
    Move(Pixel(40, 20));

    // With automatic redraw off, a change waits for the Redraw button: one drawn on
    // the kept base map (the longitude labels), one that rebuilds it (the projection).
    Trigger("AutoRedraw1");
    for (const auto& [Change, Back] : {std::pair{"N0_360", "N1800180"}, std::pair{"Mercator1", "Equidistant1"}}) {
        Trigger(Change);
        Trigger(Back);
        ASSERT_TRUE(MenuItems().Bold("btnRedraw")) << Change;
        Press("btnRedraw");
        ASSERT_TRUE(Eventually([&] { return !MenuItems().Bold("btnRedraw"); })) << Change;
        EXPECT_EQ(Differences(OnScreen().copy(around), first), 0) << Change;
    }
    // Ending the tool leaves the map of the first draw.
    Trigger("Distance1");
    EXPECT_TRUE(Eventually([&] { return Differences(OnScreen(), map) == 0; })) << Differences(OnScreen(), map);
}

class MapByMouseWithContours : public MapByMouse {
protected:
    void SetUp() override
    {
        ShowBathymetry = true;
        MapByMouse::SetUp();
        // A 2000 m contour in one cell of the tile of 10 W..0, 50 N..60 N.
        vectile::VecTileWriter tile = vectile::VecTileWriter::ForTile(-1, 5);
        tile.AddLine(2000, {{55.2, -5.8}, {55.2, -5.2}, {55.8, -5.2}});
        QDir(QString::fromStdString(program_)).mkpath("Atlas/Vector/Qel_Con");
        tile.Save(program_ + "Atlas/Vector/Qel_Con/170_140.VEC");
    }
};

TEST_F(MapByMouseWithContours, ContourQueryHighlightAndBlinkAreOnScreen)
{
    OpenChart("60", "40", "-20", "10");
    Trigger("SearchContours");
    const QPoint vertex = Pixel(-5.2, 55.2);
    const QPoint along = Pixel(-5.5, 55.2);
    Click(vertex);
    ASSERT_NE(QueryContour, nullptr);
    ASSERT_TRUE(MapFrm->Timer1->isActive());
    const QRgb highlight = ToQColor(CurrentChart->QueryContourLine.Colour).rgb() | 0xFF000000u;
    const QRgb own = ToQColor(QueryContour->Colour).rgb() | 0xFF000000u;
    ASSERT_NE(highlight, own);
    // The highlight and then its own colour again reach the screen along the line.
    std::set<QRgb> seen;
    EXPECT_TRUE(Eventually([&] {
        seen.insert(OnScreenAt(along) | 0xFF000000u);
        return seen.count(highlight) && seen.count(own);
    })) << std::hex << highlight << " " << own << " seen " << seen.size();
    // A right press, also on the depth caption at the click, ends the query and its
    // blink.
    Click(vertex, Qt::RightButton);
    EXPECT_EQ(QueryContour, nullptr);
    EXPECT_FALSE(MapFrm->Timer1->isActive());
}

// The queried contour blinks in the query colour and its own, whatever pen a map tool
// used before left on the map: a profile line redrawn by the rebuild of Display >
// Bathymetric Contours > Overlay, or a zoom box left open when the query is chosen.
TEST_F(MapByMouseWithContours, QueriedContourBlinksInItsColoursAfterTheOtherTools)
{
    OpenChart("60", "40", "-20", "10");
    window_->show();
    test::MenuDriver menu(*window_);
    const QPoint vertex = Pixel(-5.2, 55.2);
    const QPoint along = Pixel(-5.5, 55.2);
    const std::pair<const char*, std::function<void()>> toolsBefore[] = {
        {"profile line, then Overlay",
         [&] {
             ASSERT_TRUE(menu.Click({"Map1", "Profile1"}));
             Click(Pixel(-15, 45));
             DoubleClick(Pixel(0, 45));
             ASSERT_TRUE(menu.Click({"Display1", "Bathy1", "BathyOverlay1"}));
         }},
        {"zoom box left open",
         [&] {
             Press("sbZoomIn");
             Click(Pixel(-15, 45));
             Move(Pixel(0, 42));
             ASSERT_EQ(MapFrm->ZoomState, 2);
         }},
    };
    for (const auto& [Before, Act] : toolsBefore) {
        Act();
        ASSERT_TRUE(menu.Click({"Map1", "Search1", "SearchContours"})) << Before;
        Click(vertex);
        ASSERT_NE(QueryContour, nullptr) << Before;
        const QRgb highlight = ToQColor(CurrentChart->QueryContourLine.Colour).rgb();
        const QRgb own = ToQColor(QueryContour->Colour).rgb();
        ASSERT_NE(highlight, own) << Before;
        EXPECT_EQ(ColoursShownAt(along, {highlight, own}), (std::set<QRgb>{highlight, own})) << Before;
        // The end of the tool leaves the line in its own colour.
        ASSERT_TRUE(menu.Click({"Map1", "Search1", "SearchContours"})) << Before;
        EXPECT_EQ(QueryContour, nullptr) << Before;
        EXPECT_EQ(Grabbed().pixel(along), own) << Before;
    }
}

class MapByMouseWithIslands : public MapByMouse {
protected:
    void SetUp() override
    {
        ShowIslands = true;
        MapByMouse::SetUp();
    }
};

TEST_F(MapByMouseWithIslands, IslandQueryAnswersBesideTheIsland)
{
    OpenChart("60", "-60", "-90", "90");
    Trigger("SearchIslands");
    const QPoint island = Pixel(-30.5, 20.5);
    Click(island + QPoint(6, 5));
    QLabel* panel = nullptr;
    ASSERT_TRUE(Eventually([&] {
        for (QLabel* label : MapFrm->findChildren<QLabel*>("QueryPanel"))
            if (!label->isHidden())
                panel = label;
        return panel != nullptr;
    }));
    EXPECT_EQ(panel->text(), "Demo Island");
    // Beside the island, on screen.
    EXPECT_EQ(panel->x(), island.x() + 8);
    EXPECT_FALSE(panel->grab().isNull());
    Click(island, Qt::RightButton);
    EXPECT_TRUE(Eventually([&] { return MapFrm->findChildren<QLabel*>("QueryPanel").isEmpty(); }));
}

TEST_F(MapByMouse, CarterDepthIsTypedIntoTheDialog)
{
    OpenChart("60", "-60", "-90", "90");
    Trigger("Carter1");
    ASSERT_NE(CarterObj, nullptr);
    messages_.Texts.clear();
    TCarterFrm::ShowModal = [](TCarterFrm& Form) {
        Form.show();
        QTest::keyClicks(Form.medDepth, "3200");
        Form.rbCorrected->click();
        QTest::mouseClick(Form.OKBtn, Qt::LeftButton);
        return Form.result();
    };
    Click(Pixel(10, -20));
    EXPECT_EQ(CarterObj->EnteredDepth, 3200);
    EXPECT_EQ(CarterObj->EnteredIsCorrected, 1);
    EXPECT_TRUE(messages_.Texts.empty());
}

// Carter's depth field takes whole metres: a decimal sign (point, comma, the
// keypad's), an exponent or a minus is refused with a message at once, the depth
// typed before stays, and a Cancel leaves the entered depth as it was.
TEST_F(MapByMouse, CarterDepthRefusesAKeyThatIsNoDigit)
{
    OpenChart("60", "-60", "-90", "90");
    Trigger("Carter1");
    ASSERT_NE(CarterObj, nullptr);
    const int32_t entered = CarterObj->EnteredDepth;
    int runs = 0;
    TCarterFrm::ShowModal = [&runs](TCarterFrm& Form) {
        ++runs;
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        const std::string message = "Depth (m) takes a whole number from 0 to 65535.";
        for (const test::TypedNumber& typed : test::DecimalAndOtherKeys())
            test::TypeIntoField(*Form.medDepth, typed, message);
        test::TypeIntoField(*Form.medDepth, test::MinusOne, message);
        QTest::mouseClick(Form.CancelBtn, Qt::LeftButton);
        return Form.result();
    };
    Click(Pixel(10, -20));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(CarterObj->EnteredDepth, entered);
}

TEST_F(MapByMouse, SheetClickHighlightsAndDoubleClickOpens)
{
    OpenChart("60", "-60", "-90", "90");
    ASSERT_NE(SheetChart, nullptr);
    Trigger("ByChartArea1");
    ASSERT_NE(MapFrm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
    ASSERT_EQ(MapFrm->SheetMode, 1);
    const QImage overview = OnScreen();
    Click(Pixel(70, -35));
    EXPECT_EQ(SheetChart->Current, 2);
    // The highlighted outline is on screen.
    ASSERT_TRUE(Eventually([&] { return Differences(OnScreen(), overview) > 20; }));
    DoubleClick(Pixel(70, -35));
    ASSERT_TRUE(Eventually([&] { return Caption() == std::string("TORVA Digital Atlas : [TORVA Sheet 5.03]"); }));
    EXPECT_EQ(MapFrm->SheetMode, 0);
    EXPECT_NEAR(Area().GetWest(), 20, 1e-9);
    EXPECT_NEAR(Area().GetEast(), 120, 1e-9);
    EXPECT_NEAR(Area().GetSouth(), -60, 1e-9);
    EXPECT_NEAR(Area().GetNorth(), -10, 1e-9);
}

TEST_F(MapByMouse, ChartDialogPicksASheetOnTheMap)
{
    // The first chart dialog: "Use Chart Outlines", "Select Area", a double click on
    // the sheet, and the dialog is back with the sheet's area; OK draws it.
    // The user's steps, each taken when the screen is ready for it.
    int step = 0;
    test::AnswerChartDialog(
        {{test::DialogShown, [](TSelectFrm& Dialog) { SelectArea(Dialog, 0); }},
         {[](TSelectFrm& Dialog) { return Overview(Dialog, true); },
          [this](TSelectFrm&) {
              Click(Pixel(-70, -35));
              DoubleClick(Pixel(-70, -35));
          }},
         {test::DialogShown, [](TSelectFrm& Dialog) { QTest::mouseClick(Dialog.OKBtn, Qt::LeftButton); }}},
        step);
    window_->FormActivate(window_.get());
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
    EXPECT_TRUE(MenuItems().Visible("MapToolbar"));
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_NEAR(Area().GetWest(), -120, 1e-6);
    EXPECT_NEAR(Area().GetEast(), -20, 1e-6);
    EXPECT_NEAR(Area().GetSouth(), -60, 1e-6);
    EXPECT_NEAR(Area().GetNorth(), -10, 1e-6);
}

// "Select Area" in the chart dialog gives the map's place to the overview; a pick and
// then Cancel bring the map back as it was: its area with the zoom history, its
// projection and menu marks, its sheet mark and caption, and the same picture.
TEST_F(MapByMouse, ChartDialogCancelledAfterAPickBringsTheMapBack)
{
    window_->show();
    test::MenuDriver menu(*window_);
    OpenChart("60", "-60", "-90", "90");
    const struct {
        bool Zoomed; // the map before: a sheet, or a zoom into it
        int Pick;    // the overview's pick: 0 a sheet by a double click, 1 an area by two clicks
    } cases[] = {{false, 0}, {true, 1}};
    int step = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(menu.Click({"Select1", "SelectArea", "ChartNumber1", "Chart1"}));
        if (c.Zoomed) {
            Press("sbZoomIn");
            Click(Pixel(-100, -20));
            Click(Pixel(-60, -50));
            ASSERT_TRUE(Eventually([&] { return Area().HasPrevious(); }));
        }
        ASSERT_TRUE(menu.Click({"Select1", "Projection1", "Mercator1"}));
        ASSERT_NE(dynamic_cast<tMercatorObj*>(CurrentProjection), nullptr);
        const double bounds[] = {Area().GetWest(), Area().GetSouth(), Area().GetEast(), Area().GetNorth()};
        const std::string caption = Caption();
        ASSERT_EQ(MenuItems().Checked("Chart1"), !c.Zoomed);
        const QImage before = OnScreen();

        const bool sheets = c.Pick == 0;
        test::AnswerChartDialog(
            {{test::DialogShown, [&c](TSelectFrm& Dialog) { SelectArea(Dialog, c.Pick); }},
             {[sheets](TSelectFrm& Dialog) { return Overview(Dialog, sheets); },
              [this, sheets](TSelectFrm&) {
                  if (sheets) {
                      Click(Pixel(70, -35));
                      DoubleClick(Pixel(70, -35));
                  } else {
                      Click(Pixel(-40, 20));
                      if (MapFrm != nullptr && MapFrm->ZoomState == 2)
                          Click(Pixel(20, -20));
                  }
              }},
             {test::DialogShown, [](TSelectFrm& Dialog) { QTest::mouseClick(Dialog.CancelBtn, Qt::LeftButton); }}},
            step);
        ASSERT_TRUE(menu.Click({"Select1", "ChartDef"}));
        EXPECT_EQ(step, 3) << c.Pick;
        ASSERT_NE(MapFrm, nullptr) << c.Pick;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MapFrm));
        EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
        EXPECT_EQ(Area().GetWest(), bounds[0]) << c.Pick;
        EXPECT_EQ(Area().GetSouth(), bounds[1]) << c.Pick;
        EXPECT_EQ(Area().GetEast(), bounds[2]) << c.Pick;
        EXPECT_EQ(Area().GetNorth(), bounds[3]) << c.Pick;
        EXPECT_EQ(Area().HasPrevious(), c.Zoomed) << c.Pick;
        EXPECT_NE(dynamic_cast<tMercatorObj*>(CurrentProjection), nullptr) << c.Pick;
        EXPECT_TRUE(MenuItems().Checked("Mercator1")) << c.Pick;
        EXPECT_FALSE(MenuItems().Checked("Equidistant1")) << c.Pick;
        EXPECT_EQ(MenuItems().Checked("Chart1"), !c.Zoomed) << c.Pick;
        EXPECT_EQ(SheetChart->Current, c.Zoomed ? 0 : 1) << c.Pick;
        EXPECT_TRUE(MenuItems().Enabled("Map1")) << c.Pick;
        EXPECT_TRUE(MenuItems().Enabled("sbZoomOut") == c.Zoomed) << c.Pick;
        EXPECT_TRUE(MenuItems().Visible("MapToolbar")) << c.Pick;
        EXPECT_EQ(Caption(), caption) << c.Pick;
        EXPECT_TRUE(Eventually([&] { return Differences(OnScreen(), before) == 0; }))
            << c.Pick << ": " << Differences(OnScreen(), before);
    }
}

// A double click on a sheet of the overview with the map's close box clicked
// meanwhile (the close waits in the queue that the pick runs): the pick ends with the
// map, and the window goes once the double click is done with.
TEST_F(MapByMouse, TheOverviewClosedWhileASheetIsPicked)
{
    window_->show();
    test::MenuDriver menu(*window_);
    OpenChart("60", "-60", "-90", "90");
    ASSERT_TRUE(menu.Click({"Select1", "SelectArea", "FromMap1", "ByChartArea1"}));
    ASSERT_TRUE(MapFrm != nullptr && MapFrm->SheetMode == 1);
    QPointer<TMapFrm> overview = MapFrm;
    const QPoint sheet = Pixel(70, -35);
    Click(sheet);
    ASSERT_EQ(SheetChart->Current, 2);
    CloseBoxClickedMeanwhile();
    test::SendDoubleClick(*MapFrm, sheet);
    ASSERT_TRUE(Eventually([&] { return overview.isNull(); }));
    EXPECT_EQ(MapFrm, nullptr);
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

// The map's close box clicked while a feature query draws the feature queried before
// (its name's drawing runs the event loop): the map goes once the click is done with.
TEST_F(MapByMouse, TheMapClosedWhileAFeatureIsQueried)
{
    OpenChart("60", "-60", "-90", "90");
    Trigger("SearchFeatures");
    const QPoint deep = Pixel(60, -30);
    Click(deep);
    ASSERT_TRUE(MapFrm->Timer1->isActive());
    QPointer<TMapFrm> map = MapFrm;
    CloseBoxClickedMeanwhile();
    test::SendClick(*MapFrm, deep);
    ASSERT_TRUE(Eventually([&] { return map.isNull(); }));
    EXPECT_EQ(MapFrm, nullptr);
}

TEST_F(MapByMouse, KeyWindowShowsItsCaptionsOnScreen)
{
    OpenChart("60", "-60", "-90", "90");
    // Display > Key: off and on again.
    if (MenuItems().Checked("Key1"))
        Trigger("Key1");
    ASSERT_EQ(KeyDockFrm, nullptr);
    Trigger("Key1");
    ASSERT_NE(KeyDockFrm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(KeyDockFrm));
    // The captions over the colour bars, in the mark colour on the chart's background,
    // as the screen shows the key window.
    const QRgb background = ToQColor(CurrentChart->Background).rgb();
    const QRgb mark = ToQColor(KeyMarkColour(CurrentChart->Background)).rgb();
    int markPixels = 0, backgroundPixels = 0;
    const auto captionsShown = [&] {
        QCoreApplication::processEvents();
        const QImage key =
            KeyDockFrm->screen()->grabWindow(KeyDockFrm->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        markPixels = backgroundPixels = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < key.width(); ++x) {
                markPixels += key.pixel(x, y) == mark;
                backgroundPixels += key.pixel(x, y) == background;
            }
        return markPixels > 30 && backgroundPixels > key.width() * 10;
    };
    EXPECT_TRUE(Eventually(captionsShown)) << markPixels << " " << backgroundPixels;
}

// The Display menu's layer switches, each clicked on and off again: the key window
// shows what the map now shows in the same step, as the key drawn anew does
// (Display > Key off and on). The contour switches with the contours off leave the
// map as it was, but beside the grid the key lists the contour layers.
TEST_F(MapByMouse, DisplaySwitchesReachMapAndKeyTogether)
{
    OpenChart("60", "-60", "-90", "90");
    window_->show();
    test::MenuDriver menu(*window_);
    ASSERT_FALSE(CurrentChart->BathymetryDisplay);
    ASSERT_NE(KeyDockFrm, nullptr);
    struct TSwitch {
        std::vector<const char*> Path;
        bool MapChanges;
    };
    const TSwitch switches[] = {
        {{"Display1", "Bathy1", "Unselected1"}, false},
        {{"Display1", "Bathy1", "BathyOverlay1"}, false},
        {{"Display1", "DisplayLandCol1"}, true},
        {{"Display1", "DisplayGraticule"}, true},
        {{"Display1", "DisplaySupplementaryData1", "DisplayIsland"}, true},
        {{"Display1", "DisplaySupplementaryData1", "DisplayPlaceName"}, true},
    };
    for (const TSwitch& layer : switches)
        for (const char* turn : {"on", "off"}) {
            const std::string item = std::string(layer.Path.back()) + " " + turn;
            const QImage keyBefore = KeyShown();
            const QImage mapBefore = Grabbed();
            ASSERT_TRUE(menu.Click(layer.Path)) << item;
            EXPECT_EQ(Grabbed() != mapBefore, layer.MapChanges) << item;
            const QImage keyAfter = KeyShown();
            EXPECT_NE(keyAfter, keyBefore) << item;
            ExpectKeyAsDrawnAnew(menu, keyAfter, item);
        }
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

// A grid with more nodes than the map has pixels: the view is thinned.
class MapByMouseOnAFineGrid : public MapByMouse {
protected:
    void SetUp() override
    {
        GridSpacing = 0.2;
        MapByMouse::SetUp();
    }
};

// On the last row of a world map the read-out shows the south pole and the depth
// there: that of the row above (one grid row of the relief spans both).
TEST_F(MapByMouseOnAFineGrid, TheReadoutAtThePoleShowsTheDepthThere)
{
    OpenChart("90", "-90", "-180", "180");
    Press("CurPosSpdBtn");
    const auto text = [] { return FromQString(MapFrm->LatLonPos->text()); };
    const int x = MapFrm->MapImageWidth() / 2;
    const int last = MapFrm->MapImageHeight() - 1;
    Move({x, last - 1});
    ASSERT_TRUE(Eventually([&] { return text().find("S") != std::string::npos; })) << text();
    const std::string above = text();
    Move({x, last});
    ASSERT_TRUE(Eventually([&] { return text() != above; })) << text();
    EXPECT_NE(text().find("90.00\u00B0S"), std::string::npos) << text();
    EXPECT_EQ(ReadoutDepth(text()), ReadoutDepth(above)) << text() << " | " << above;
    EXPECT_LT(ReadoutDepth(text()), -1000) << text();
}

TEST_F(MapByMouseOnAFineGrid, ARebuildDrawsTheGridAtTheMapsScale)
{
    OpenChart("90", "-90", "-180", "180");
    const QImage first = OnScreen();
    // Display > Bathymetric Contours > Display, on and off: two rebuilds of the map.
    Trigger("DisplayBathymetry");
    Trigger("DisplayBathymetry");
    EXPECT_EQ(Differences(OnScreen(), first), 0);
}

namespace {

// Writes 16-bit values little-endian, padded with zeros to Count values.
void WriteValues(const std::string& Path, const std::vector<int16_t>& Values, size_t Count)
{
    std::ofstream out(Path, std::ios::binary);
    for (size_t i = 0; i < Count; ++i) {
        const auto v = uint16_t(i < Values.size() ? Values[i] : 0);
        out.put(char(v & 0xFF));
        out.put(char(v >> 8));
    }
}

// Carter's tables: area 1 west of the Greenwich meridian, area 2 east of it, in every
// band. Area 1 corrects 300 m to 303 m, area 2 to 400 m.
void WriteCarterTables(const std::string& Atlas)
{
    std::vector<int16_t> idx(181);
    for (int b = 0; b < 180; ++b) {
        idx[size_t(b)] = int16_t(idx.size());
        idx.insert(idx.end(), {-180, 1, 0, 2});
    }
    idx[180] = int16_t(idx.size());
    WriteValues(Atlas + "Carter.Idx", idx, CarterIdxCount);
    std::vector<int16_t> cor(86, 94); // where each area's nodes start
    cor[0] = 87;
    cor[1] = 91;
    cor.insert(cor.end(), {100, 201, 303, 406, 100, 200, 400});
    WriteValues(Atlas + "Carter.Cor", cor, CarterCorCount);
}

// The text after Label in the caption, up to the next run of blanks, without its own.
std::string CaptionField(const std::string& Caption, const std::string& Label)
{
    const size_t at = Caption.find(Label);
    if (at == std::string::npos)
        return "?";
    size_t start = at + Label.size();
    while (start < Caption.size() && Caption[start] == ' ')
        ++start;
    const size_t end = Caption.find("  ", start);
    return Caption.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The answer panel the map window shows, or null.
QLabel* ShownQueryPanel()
{
    for (QLabel* label : MapFrm->findChildren<QLabel*>("QueryPanel"))
        if (!label->isHidden())
            return label;
    return nullptr;
}

} // namespace

TEST_F(MapByMouse, CarterReadoutFollowsThePointerAndUsesTheTypedDepth)
{
    WriteCarterTables(program_ + "Atlas/");
    OpenChart("60", "-60", "-90", "90");
    // Map > Query > Carter's Tables.
    Trigger("Carter1");
    ASSERT_NE(CarterObj, nullptr);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
    const auto area = [this] { return CaptionField(Caption(), "Area number ="); };
    const auto corrected = [this] { return CaptionField(Caption(), " Corrected depth ="); };

    // On hover the caption names the area under the pointer.
    Move(Pixel(-45, 20));
    ASSERT_TRUE(Eventually([&] { return area() == "1"; })) << Caption();
    Move(Pixel(45, 20));
    ASSERT_TRUE(Eventually([&] { return area() == "2"; })) << Caption();

    // A click asks for a depth: 300 m typed, uncorrected.
    TCarterFrm::ShowModal = [](TCarterFrm& Form) {
        Form.show();
        QTest::keyClicks(Form.medDepth, "300");
        QTest::mouseClick(Form.OKBtn, Qt::LeftButton);
        return Form.result();
    };
    Click(Pixel(45, 20));
    EXPECT_EQ(CarterObj->EnteredDepth, 300);

    // The read-out corrects the typed depth for the area under the pointer.
    Move(Pixel(40, 25));
    ASSERT_TRUE(Eventually([&] { return corrected() == "400m"; })) << Caption();
    EXPECT_EQ(CaptionField(Caption(), "Uncorrected depth ="), "300m");
    Move(Pixel(-40, 25));
    ASSERT_TRUE(Eventually([&] { return corrected() == "303m"; })) << Caption();
    EXPECT_EQ(area(), "1");
}

TEST_F(MapByMouse, UserDataQueryAnswersBesideThePoint)
{
    std::ofstream(program_ + "wrecks.txt", std::ios::binary) << "-20 -30 Old Wreck\n"
                                                                "30 40 New Wreck\n";
    OpenChart("60", "-60", "-90", "90");
    // Select > Supplementary Data > Add User Defined Data, the file chosen in the dialog.
    test::ScriptedDialogs dialogs;
    dialogs.FileName = program_ + "wrecks.txt";
    Trigger("AddUserData1");
    ASSERT_EQ(dialogs.Shown, std::vector<std::string>{"Open"});
    ASSERT_TRUE(window_->Item("QueryUser1")->isVisible());
    // Map > Query > wrecks.
    Trigger("QueryUser1");
    ASSERT_TRUE(MenuItems().Checked("QueryUser1"));

    const QPoint wreck = Pixel(-30, -20);
    const QImage before = OnScreen();
    Click(wreck + QPoint(5, 4));
    QLabel* panel = nullptr;
    ASSERT_TRUE(Eventually([&] { return (panel = ShownQueryPanel()) != nullptr; }));
    EXPECT_EQ(panel->text(), "Old Wreck");
    // Beside the point, and on screen.
    EXPECT_EQ(panel->x(), wreck.x() + 8);
    EXPECT_TRUE(Eventually([&] { return OnScreen().copy(panel->geometry()) != before.copy(panel->geometry()); }));
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

TEST_F(MapByMouse, UserDataQueryWithoutAnAnswerShowsNothing)
{
    // One file with its only point outside the map's area, one with a point inside.
    std::ofstream(program_ + "far.txt", std::ios::binary) << "70 170 Far Wreck\n";
    std::ofstream(program_ + "near.txt", std::ios::binary) << "-20 -30 Near Wreck\n";
    OpenChart("60", "-60", "-90", "90");
    test::ScriptedDialogs dialogs;
    for (const char* file : {"far.txt", "near.txt"}) {
        dialogs.FileName = program_ + file;
        Trigger("AddUserData1");
    }
    Trigger("QueryUser1");
    const QPoint click = Pixel(10, 10);
    const QImage before = OnScreen();
    Click(click);
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownQueryPanel(), nullptr);
    EXPECT_EQ(Differences(OnScreen(), before), 0);

    // The second file answers; back on the first, the next click takes that answer away.
    Trigger("QueryUser2");
    Click(click);
    QLabel* panel = nullptr;
    ASSERT_TRUE(Eventually([&] { return (panel = ShownQueryPanel()) != nullptr; }));
    EXPECT_EQ(panel->text(), "Near Wreck");
    Trigger("QueryUser1");
    ASSERT_TRUE(MenuItems().Checked("QueryUser1"));
    ASSERT_FALSE(MenuItems().Checked("QueryUser2"));
    Click(click);
    EXPECT_TRUE(Eventually([] { return ShownQueryPanel() == nullptr; }));
    EXPECT_TRUE(Eventually([&] { return Differences(OnScreen(), before) == 0; })) << Differences(OnScreen(), before);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

// Map > Query > Survey Boxes on a map across the 180th meridian: a click inside an
// outline east of the meridian (written at 165W..150W) lists that survey.
TEST_F(MapByMouse, SurveyQueryFindsAnOutlineBeyondThe180thMeridian)
{
    std::ofstream(program_ + "Atlas/SrvArea.Dat", std::ios::binary)
        << "9003 1 4  150000-1650000  250000-1650000  250000-1500000  150000-1500000\n";
    std::ofstream(program_ + "Atlas/Surveys.Dat", std::ios::binary) << "9003 Survey around Hawaii\n";
    OpenChart("40", "0", "150", "-140");
    ASSERT_GT(Area().GetEast(), 180);
    window_->show();
    test::MenuDriver menu(*window_);
    // The survey outlines shown, then the query.
    ASSERT_TRUE(menu.Click({"Display1", "DisplaySupplementaryData1", "TrackLineControl", "DisplayAreaOutline"}));
    ASSERT_TRUE(menu.Click({"Map1", "Search1", "SearchSurvey"}));
    ASSERT_TRUE(MenuItems().Checked("SearchSurvey"));
    Click(Pixel(360 - 160, 20));
    ASSERT_NE(MemoFrm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MemoFrm));
    EXPECT_EQ(MemoFrm->Memo1->toPlainText().split('\n').front(), "Survey around Hawaii");
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
}

class MapByMouseWithPointLayers : public MapByMouse {
protected:
    void SetUp() override
    {
        ShowIslands = true;
        ShowPlaceNames = true;
        MapByMouse::SetUp();
    }
};

// Select > Style > Supplementary Data > Islands..., Place Names... and a user file's
// item, the large triangle clicked in the picker, OK; Select > Colour > Contour
// Overlay... beside the grid: the map and the key show the change at once, the key as
// it is drawn anew.
TEST_F(MapByMouseWithPointLayers, StyleAndColourReachMapAndKeyTogether)
{
    std::ofstream(program_ + "wrecks.txt", std::ios::binary) << "-20 -30 Old Wreck\n";
    OpenChart("60", "-60", "-90", "90");
    window_->show();
    test::MenuDriver menu(*window_);
    test::ScriptedDialogs dialogs;
    dialogs.FileName = program_ + "wrecks.txt";
    dialogs.Color = 0x000000FF;
    ASSERT_TRUE(menu.Click({"Select1", "SelectSupplementaryData", "AddUserData1"}));
    // The overlay is listed by the key beside the grid while no contour is drawn.
    ASSERT_FALSE(CurrentChart->BathymetryDisplay);
    ASSERT_TRUE(menu.Click({"Display1", "Bathy1", "BathyOverlay1"}));
    ASSERT_NE(KeyDockFrm, nullptr);
    test::DialogAnswer picker([](QDialog& Dialog) {
        auto& symbols = dynamic_cast<TfrmSymbolStyle&>(Dialog);
        symbols.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&symbols));
        // The large filled triangle: the fourth size of the seventh shape.
        const QPoint cell(3 * TfrmSymbolStyle::CellWidth, 6 * TfrmSymbolStyle::CellHeight);
        QTest::mouseClick(symbols.SymbolImage, Qt::LeftButton, {},
                          cell + QPoint(TfrmSymbolStyle::CellWidth / 2, TfrmSymbolStyle::CellHeight / 2));
        QTest::mouseClick(symbols.OKBtn, Qt::LeftButton);
        return symbols.result();
    });
    // Each command with the place on the map that changes, if any.
    const std::pair<std::vector<const char*>, std::optional<QPoint>> commands[] = {
        {{"Select1", "Style1", "SuppDataStyle1", "Island2"}, Pixel(-30.5, 20.5)},
        {{"Select1", "Style1", "SuppDataStyle1", "PlaceName2"}, Pixel(25.5, -35.5)},
        {{"Select1", "Style1", "SuppDataStyle1", "UserStyle1"}, Pixel(-30, -20)},
        {{"Select1", "Colour1", "OverlayColour1"}, std::nullopt},
    };
    for (const auto& [Path, At] : commands) {
        const char* item = Path.back();
        const QRect around = At ? QRect(*At - QPoint(6, 6), QSize(13, 13)) : QRect();
        const QImage keyBefore = KeyShown();
        const QImage mapBefore = Grabbed().copy(around);
        ASSERT_TRUE(menu.Click(Path)) << item;
        if (At) {
            EXPECT_NE(Grabbed().copy(around), mapBefore) << item;
        }
        const QImage keyAfter = KeyShown();
        EXPECT_NE(keyAfter, keyBefore) << item;
        ExpectKeyAsDrawnAnew(menu, keyAfter, item);
    }
    EXPECT_EQ(picker.Runs, 3);
}

// A point layer's labels are black on every draw, whatever colour the text of the
// layers drawn before them (feature names, graticule labels) left on the map.
TEST_F(MapByMouseWithPointLayers, PointLabelsKeepTheirColourThroughRedraws)
{
    OpenChart("60", "-60", "-90", "90");
    window_->show();
    test::MenuDriver menu(*window_);
    // "Demo Island" is placed above and left of its symbol.
    const QPoint island = Pixel(-30.5, 20.5);
    const QRect label(island - QPoint(100, 20), QSize(92, 20));
    const QImage first = Grabbed().copy(label);
    int black = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            black += first.pixel(x, y) == qRgb(0, 0, 0);
    ASSERT_GT(black, 20);
    // Display > Graticule off and on: two redraws over the kept base map.
    ASSERT_TRUE(menu.Click({"Display1", "DisplayGraticule"}));
    ASSERT_TRUE(menu.Click({"Display1", "DisplayGraticule"}));
    EXPECT_EQ(Grabbed().copy(label), first);
}

class MapByMouseWithPlaceNames : public MapByMouse {
protected:
    void SetUp() override
    {
        ShowPlaceNames = true;
        MapByMouse::SetUp();
    }
};

TEST_F(MapByMouseWithPlaceNames, PlaceQueryAnswersBesideThePlace)
{
    OpenChart("60", "-60", "-90", "90");
    // Map > Query > Place Names.
    Trigger("SearchPlaces");
    const QPoint town = Pixel(25.5, -35.5);
    const QImage before = OnScreen();
    Click(town + QPoint(-4, 6));
    QLabel* panel = nullptr;
    ASSERT_TRUE(Eventually([&] { return (panel = ShownQueryPanel()) != nullptr; }));
    EXPECT_EQ(panel->text(), "Demo Town");
    EXPECT_EQ(panel->x(), town.x() + 8);
    EXPECT_TRUE(Eventually([&] { return OnScreen().copy(panel->geometry()) != before.copy(panel->geometry()); }));
    // A right press ends the answer.
    Click(town, Qt::RightButton);
    EXPECT_TRUE(Eventually([] { return ShownQueryPanel() == nullptr; }));
}

// A drawn profile follows Colour > Background and Map > Query > Cursor Position >
// Format: the window shows the new background, its vertex labels take the new
// format, and the map keeps the profile cursor.
TEST_F(MapByMouse, ProfileWindowFollowsTheBackgroundAndTheCursorFormat)
{
    test::MenuDriver menu(*window_);
    ASSERT_NO_FATAL_FAILURE(OpenProfileTool(menu));
    Click(Pixel(-60, -20));
    DoubleClick(Pixel(60, -20));
    ASSERT_NE(ProfileLine, nullptr);
    ASSERT_EQ(ProfileLine->Count, 2);
    const auto shown = [] {
        QCoreApplication::processEvents();
        return ProfileFrm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto profileCursor = [] {
        const QCursor cursor = MapFrm->MapImage->cursor();
        return MapFrm->MapImage->testAttribute(Qt::WA_SetCursor) && cursor.shape() == Qt::BitmapCursor &&
               cursor.pixmap().toImage() == ScreenCursor(crProfile).pixmap().toImage();
    };
    ASSERT_TRUE(profileCursor());
    ASSERT_EQ(CurrentChart->CursorFormat, "DD");

    // The labels change with the format, and back; the map keeps the profile cursor.
    const auto format = [&](const char* Item) {
        return menu.Click({"Map1", "Search1", "CursorPosition", "CurPosFormat1", Item});
    };
    ASSERT_TRUE(format("CurPosFormatDMS"));
    EXPECT_EQ(CurrentChart->CursorFormat, "DMS");
    EXPECT_TRUE(profileCursor());
    const QImage dms = shown();
    ASSERT_TRUE(format("CurPosFormatDD"));
    EXPECT_TRUE(profileCursor());
    const QImage decimal = shown();
    EXPECT_GT(Differences(dms, decimal), 20);
    ASSERT_TRUE(format("CurPosFormatDMS"));
    EXPECT_EQ(Differences(shown(), dms), 0);

    // A new background fills the window around the section and axes.
    const uint32_t colour = 0x0040A060;
    const QRgb background = ToQColor(colour).rgb();
    const auto backgroundPixels = [&](const QImage& Image) {
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                n += Image.pixel(x, y) == background;
        return n;
    };
    ASSERT_EQ(backgroundPixels(shown()), 0);
    test::ScriptedDialogs dialogs;
    dialogs.Color = colour;
    ASSERT_TRUE(menu.Click({"Select1", "Colour1", "SelectBackground"}));
    ASSERT_EQ(CurrentChart->Background, colour);
    EXPECT_TRUE(ProfileFrm->isVisible());
    EXPECT_TRUE(profileCursor());
    const QImage after = shown();
    EXPECT_GT(backgroundPixels(after), after.width() * ProfileFrm->TopMargin / 2);
    EXPECT_EQ(ProfileLine->Count, 2) << "the line stays";
}

// The key with no stored place opens beside the map, clear of the map and of the
// position label at its top-left corner; a stored place is kept.
TEST_F(MapByMouse, KeyWindowOpensClearOfTheMapUnlessItHasAPlace)
{
    // A narrow area: the screen has room beside the map.
    OpenChart("60", "-60", "-20", "20");
    window_->show();
    test::MenuDriver menu(*window_);
    Press("CurPosSpdBtn");
    ASSERT_FALSE(MapFrm->LatLonPos->isHidden());
    ASSERT_NE(KeyDockFrm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(KeyDockFrm));
    const QRect key = KeyDockFrm->frameGeometry();
    const QRect map = MapFrm->frameGeometry();
    ASSERT_LT(map.width() + key.width(), MapFrm->screen()->availableGeometry().width());
    EXPECT_FALSE(key.intersects(map));
    EXPECT_TRUE(MapFrm->screen()->availableGeometry().contains(key));

    // Display > Key off, a place stored, on again: the key opens there.
    ASSERT_TRUE(menu.Click({"Display1", "Key1"}));
    ASSERT_EQ(KeyDockFrm, nullptr);
    Settings().Write("Window", "KeyXPos", "37");
    Settings().Write("Window", "KeyYPos", "41");
    ASSERT_TRUE(menu.Click({"Display1", "Key1"}));
    ASSERT_NE(KeyDockFrm, nullptr);
    EXPECT_EQ(KeyDockFrm->pos(), QPoint(37, 41));
}

// The key in front, printed by the toolbar's Print button at 300 dots an inch: the
// height bar is solid colour, with no page showing between its rows, and its ticks
// are solid lines.
TEST_F(MapByMouse, ThePrintedHeightBarIsSolid)
{
    if (!test::PdfPageRenderable())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    OpenChart("60", "-60", "-90", "90");
    window_->show();
    ASSERT_NE(KeyDockFrm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(KeyDockFrm));
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("key.pdf");
    {
        test::PdfPrinter printer(pdf, 300);
        // A click on the key brings it to the front: the window system activates it.
        KeyDockFrm->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == KeyDockFrm->windowHandle(); }));
        QTest::mouseClick(KeyDockFrm->KeyImage, Qt::LeftButton);
        Press("PrintSpdBtn");
    }
    ASSERT_EQ(dialogs.Shown, std::vector<std::string>{"Print"});
    const QRect key = KeyDockFrm->PrintedArea;
    ASSERT_FALSE(key.isEmpty());
    const QImage page = test::PdfPage(pdf, 300, key);
    ASSERT_FALSE(page.isNull());
    // The bar's part below 2000 m holds the key's only pixels without any blue: the
    // land colours there; the depth bar is blue, marks, captions and page are grey.
    QRect bar;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qBlue(c) == 0 && qRed(c) + qGreen(c) > 0)
                bar |= QRect(x, y, 1, 1);
        }
    ASSERT_GT(bar.height(), 100);
    ASSERT_GT(bar.width(), 100);
    // Inside it, clear of its frame, no pixel shows the page.
    int gaps = 0;
    for (int y = bar.top() + 4; y < bar.bottom() - 4; ++y)
        for (int x = bar.left() + 4; x < bar.right() - 4; ++x)
            gaps += qBlue(page.pixel(x, y)) > 40;
    EXPECT_EQ(gaps, 0);
    // Its ticks (500 and 1000 m) are solid lines too, not rows of dots.
    int tickRows = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        bool solid = true;
        for (int x = bar.right() + 5; x < bar.right() + 20 && solid; ++x)
            solid = qGray(page.pixel(x, y)) < 100;
        tickRows += solid;
    }
    EXPECT_GE(tickRows, 4);
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace torva
