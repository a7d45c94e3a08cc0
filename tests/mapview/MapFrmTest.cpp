/*
 * Checks how a map window sizes itself for a cylindrical or polar area, what it draws of the
 * graticule, and what it stores and resets when it closes. The fixture puts its own chart, form
 * list and registry object behind the globals the window works with, and sends redraw requests to
 * a counter. Tests that size or draw a map choose a projection first, then build the window and
 * call SetMapSize, which fits the window, its image and the projection to the screen. Pixel checks
 * come after that, because they find a position in the image through CurrentProjection.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>

#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "core/uWindow.h"
#include "mapview/GraticulePen.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/RunError.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "platform/SystemSettings.h"
#include "core/ChartTestSupport.h"
#include "tests/mapview/MapTestCharts.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

// Opaque red as 0xAARRGGBB. The chart's colours hold red in the lowest byte, so its 0x000000FF is
// drawn as this value.
constexpr QRgb Red = 0xFFFF0000;

// A chart, a projection and a settings store for one map window.
struct MapFixture : ::testing::Test {
    test::TempSettings settings;
    test::ChartDepthFile depths;
    std::unique_ptr<test::StandardScreen> screen;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tChartObj> chart;
    std::unique_ptr<tProjectionObj> projection;
    std::unique_ptr<tFormListClass> forms;
    InMemoryMenuItems menu;
    int redraws = 0;

    void SetUp() override
    {
        screen = std::make_unique<test::StandardScreen>();
        InstallMenuItems(&menu);
        menu.SetChecked("AutoRedraw1", true);
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        chart = std::make_unique<tChartObj>(depths.path);
        CurrentChart = chart.get();
        forms = std::make_unique<tFormListClass>();
        FormListObj = forms.get();
        TMapFrm::Links = {};
        // Counts redraw requests instead of drawing. The lambda holds this fixture, so TearDown
        // clears Links.
        TMapFrm::Links.RedrawMap = [this](TMapFrm&, bool) { ++redraws; };
    }
    void TearDown() override
    {
        // The globals are set to null before the objects behind them are freed, and the projection
        // goes before the chart it was set up with.
        TMapFrm::Links = {};
        CurrentProjection = nullptr;
        projection.reset();
        FormListObj = nullptr;
        CurrentChart = nullptr;
        chart.reset();
        RegObj = nullptr;
        store.reset();
        InstallMenuItems(nullptr);
        screen.reset();
    }
    void Cylindrical(double w, double s, double e, double n)
    {
        test::UseCylindricalChart(*chart, menu, projection, w, s, e, n);
    }
    void Polar(bool north, double limit) { test::UsePolarChart(*chart, menu, projection, north, limit); }
    std::string Stored(const std::string& name)
    {
        SettingsKey key;
        // A missing name reads as an empty string here, so the two cannot be told apart.
        return key->Read("Window", name).value_or("");
    }
    // The map image's pixel of a position.
    QRgb At(TMapFrm& frm, double lon, double lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(lon, lat, x, y);
        frm.MapImageCanvas()->Release();
        // A position outside the image is reported with its coordinates, as the colour comparison
        // alone would not show the cause.
        if (!frm.MapImage->Picture().valid(x, y))
            ADD_FAILURE() << lon << " " << lat << " at " << x << "," << y;
        return frm.MapImage->Picture().pixel(x, y);
    }
};

// Flushes the deletion that close() queued, so it has to follow close(). The window is gone
// afterwards and the caller's pointer must not be used again.
void Delete(TMapFrm* frm)
{
    (void)frm;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(MapFixture, WholeWorldSizesTheClientArea)
{
    Cylindrical(-180, -90, 180, 90);
    TMapFrm frm;
    frm.SetMapSize();
    // The south-east corner lands on pixel (1274, 637): the client area is one larger.
    EXPECT_EQ(frm.size(), QSize(1275, 638));
    EXPECT_EQ(frm.DrawTarget().GetWidth(), 1275);
    EXPECT_EQ(frm.DrawTarget().GetHeight(), 638);
    EXPECT_EQ(frm.MapImageWidth(), 1275);
    EXPECT_EQ(frm.MapImageHeight(), 638);
    EXPECT_EQ(frm.WindowDef->GetWidth(), 1281);
    EXPECT_EQ(frm.WindowDef->GetHeight(), 638 + 6 + 19);
    EXPECT_EQ(frm.pos(), QPoint(0, 60));
    EXPECT_TRUE(frm.ResizeHandlerAttached());
}

TEST_F(MapFixture, ProgrammaticSizingStartsNoRedraw)
{
    Cylindrical(-180, -90, 180, 90);
    TMapFrm frm;
    frm.SetMapSize();
    frm.show();
    QCoreApplication::processEvents();
    // Sized once before showing and once while visible; processEvents runs whatever resize
    // handling is pending before the count is read.
    frm.SetMapSize();
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 0);
    // The size follows the area and scale: an attempt from outside changes nothing,
    // so the grid, the coastline and the graticule stay at one scale.
    const QSize mapSize = frm.size();
    frm.NeedsFullRedraw = 0;
    frm.resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm.size(), mapSize);
    EXPECT_EQ(frm.MapImage->Picture().size(), mapSize);
    EXPECT_EQ(frm.DrawTarget().GetWidth(), mapSize.width());
    EXPECT_EQ(frm.DrawTarget().GetHeight(), mapSize.height());
    EXPECT_EQ(redraws, 0);
}

TEST_F(MapFixture, ClosingWritesThePlacement)
{
    Cylindrical(-180, -90, 180, 90);
    // Allocated with new because close() leads to the window's own deletion; a local would be
    // destroyed twice.
    auto* frm = new TMapFrm;
    MapFrm = frm;
    frm->SetMapSize();
    frm->show();
    frm->move(40, 80);
    QCoreApplication::processEvents();
    frm->FormActivate();
    EXPECT_EQ(FormListObj->GetFormState(MapFormSlot), 1);
    frm->close();
    Delete(frm);
    EXPECT_EQ(MapFrm, nullptr);
    EXPECT_EQ(FormListObj->GetFormState(MapFormSlot), 0);
    EXPECT_EQ(Stored("MapXPos"), "40");
    EXPECT_EQ(Stored("MapYPos"), "80");
    // The outer size is stored, not the client size: 1275 + 6 = 1281 and 638 + 6 + 19 = 663.
    EXPECT_EQ(Stored("MapWidth"), "1281");
    EXPECT_EQ(Stored("MapHeight"), "663");
    EXPECT_FALSE(menu.Visible("Redraw1"));
    EXPECT_FALSE(menu.Enabled("Map1"));
}

TEST_F(MapFixture, ClosingStopsTheTimerAndEndsTheSurveyTool)
{
    Cylindrical(-10, -10, 10, 10);
    bool surveyFreed = false;
    TMapFrm::Links.FreeSurveyObj = [&] { surveyFreed = true; };
    menu.SetChecked("SearchSurvey", true);
    auto* frm = new TMapFrm;
    frm->SetMapSize();
    frm->Timer1->start();
    frm->close();
    // Checked between close() and Delete(), while the window still exists: closing itself stops
    // the timer and drops the canvas.
    EXPECT_FALSE(frm->Timer1->isActive());
    EXPECT_EQ(frm->DrawTarget().GetCanvas(), nullptr);
    Delete(frm);
    EXPECT_TRUE(surveyFreed);
    EXPECT_FALSE(menu.Checked("SearchSurvey"));
}

TEST_F(MapFixture, CreationFollowsTheRedrawSwitch)
{
    // Set before the window is built, since its creation reads the switch.
    menu.SetChecked("AutoRedraw1", false);
    TMapFrm frm;
    EXPECT_TRUE(menu.Visible("Redraw1"));
    EXPECT_TRUE(menu.Visible("btnRedraw"));
    EXPECT_EQ(frm.Tag, 1);
    EXPECT_EQ(frm.NeedsFullRedraw, 1);
    EXPECT_EQ(frm.Timer1->interval(), 333);
    EXPECT_FALSE(frm.Timer1->isActive());
    ASSERT_NE(frm.findChild<QObject*>("Label27"), nullptr);
    EXPECT_EQ(frm.DrawTarget().GetCanvas(), frm.MapImageCanvas());
}

// The click that brings the pick map to the front may come before its activation:
// the activation keeps the box that click began; leaving the window re-arms it.
TEST_F(MapFixture, ActivationKeepsABegunBoxLeavingRearmsIt)
{
    TMapFrm frm;
    menu.SetEnabled("Map1", false);
    // 2 stands for a box already begun and 1 for the armed state.
    frm.ZoomState = 2;
    int buttons = 0;
    TMapFrm::Links.UpdateCommandButtons = [&] { ++buttons; };
    frm.FormActivate();
    EXPECT_EQ(frm.ZoomState, 2);
    EXPECT_EQ(buttons, 1);
    frm.FormDeactivate();
    EXPECT_EQ(frm.ZoomState, 1);
}

TEST_F(MapFixture, FullWindowDragIsSwitchedOffWhileMoving)
{
    TMapFrm frm;
    SetDragFullWindowsSetting(true);
    frm.WMEnterSizeMove();
    EXPECT_FALSE(DragFullWindowsSetting());
    frm.WMExitSizeMove();
    EXPECT_TRUE(DragFullWindowsSetting());
    // With the setting off beforehand, leaving the move has to put back that value, not simply
    // switch it on.
    SetDragFullWindowsSetting(false);
    frm.WMEnterSizeMove();
    frm.WMExitSizeMove();
    EXPECT_FALSE(DragFullWindowsSetting());
    SetDragFullWindowsSetting(true);
}

TEST_F(MapFixture, MovesDuringCreationAreNotStored)
{
    TMapFrm frm;
    // Tag 0 marks creation: the move is ignored then, and the same position is recorded once Tag
    // is 1.
    frm.Tag = 0;
    frm.move(123, 456);
    frm.WMMove();
    EXPECT_NE(frm.WindowDef->GetLeft(), 123);
    frm.Tag = 1;
    frm.WMMove();
    EXPECT_EQ(frm.WindowDef->GetLeft(), 123);
    EXPECT_EQ(frm.WindowDef->GetTop(), 456);
}

TEST_F(MapFixture, GraticuleOnA720PixelWorldMap)
{
    // Reset first: assigning directly would build the new screen before the old one's destructor
    // ran, leaving the old one's clean-up to act last.
    screen.reset();
    screen = std::make_unique<test::StandardScreen>(726, 994);
    Cylindrical(-180, -90, 180, 90);
    chart->Graticule.Colour = 0x000000FF;
    chart->GraticuleFontSize = 8;
    TMapFrm frm;
    frm.SetMapSize();
    // The pixel checks rest on this width: 720 pixels for 360 degrees is 2 per degree, so y = 100
    // is 90 - 50 = 40 N and x = 200 is 100 - 180 = -80.
    ASSERT_EQ(frm.DrawTarget().GetWidth(), 721);
    frm.DrawGraticuleFrame();
    frm.MapImageCanvas()->Release();
    const QImage& img = frm.MapImage->Picture();
    // Automatic spacing over 180 and 360 degrees: every 20 degrees.
    EXPECT_EQ(img.pixel(210, 100), Red); // 40 N
    EXPECT_NE(img.pixel(210, 99), Red);
    EXPECT_NE(img.pixel(210, 120), Red); // 30 N is not drawn
    EXPECT_EQ(img.pixel(200, 200), Red); // 80 W
    EXPECT_NE(img.pixel(210, 200), Red);
}

TEST_F(MapFixture, PolarGraticuleAtALimitOf60AndAHalf)
{
    Polar(true, 60.5);
    chart->Graticule.Colour = 0x000000FF;
    chart->GraticuleFontSize = 8;
    chart->GraticuleEast = 1;
    TMapFrm frm;
    frm.SetMapSize();
    EXPECT_EQ(frm.size(), QSize(909, 909));
    auto* polar = static_cast<tPolarObj*>(CurrentProjection);
    EXPECT_EQ(polar->GetCentreX(), 454);
    EXPECT_EQ(polar->GetCentreY(), 454);
    frm.DrawGraticuleFrame();
    EXPECT_EQ(chart->GraticuleEast, 1);
    // Parallels every 2 degrees from 61 up: 62 and 88 drawn, 61 and 60 not.
    EXPECT_EQ(At(frm, 5, 62), Red);
    // Longitudes 5 and 45 fall between the meridians, so red there comes from a parallel.
    EXPECT_EQ(At(frm, 45, 88), Red);
    EXPECT_NE(At(frm, 5, 61), Red);
    EXPECT_NE(At(frm, 5, 63), Red);
    // Meridians every 10 degrees.
    EXPECT_EQ(At(frm, 10, 75), Red);
    EXPECT_EQ(At(frm, -120, 70), Red);
    EXPECT_NE(At(frm, 5, 75), Red);

    // The outline fills the ring from 59 to 60.5 with the background colour.
    chart->Background = 0x0000FF00;
    // White removes the graticule, so green afterwards was painted by the outline, and 61 N
    // staying white shows that it stops at the limit.
    frm.MapImage->Picture().fill(Qt::white);
    frm.DrawPolarOutline();
    EXPECT_EQ(At(frm, 5, 60.2), 0xFF00FF00);
    EXPECT_EQ(At(frm, 100, 60.4), 0xFF00FF00);
    EXPECT_EQ(At(frm, 5, 61), 0xFFFFFFFF);
}

// The polar map is a square below the main window (60 high), as tall as the work area
// leaves room for and no wider than the work area: wholly on a screen taller than wide.
TEST_F(MapFixture, APolarMapFitsTheWorkAreaEitherWay)
{
    Polar(true, 40);
    const struct {
        QSize WorkArea;
        int Side;
    } cases[] = {
        {{1280, 994}, 994 - 60 - 25}, // bounded by the height
        {{768, 1024}, 768 - 6},       // bounded by the width
        {{1024, 1024}, 1024 - 60 - 25},
    };
    // The 25 is the frame's 6 plus the caption's 19. At 1024 x 1024 the height leaves 939 and the
    // width 1018, so the smaller one sets the side.
    for (const auto& c : cases) {
        screen.reset();
        screen = std::make_unique<test::StandardScreen>(c.WorkArea.width(), c.WorkArea.height());
        TMapFrm frm;
        frm.SetMapSize();
        EXPECT_EQ(frm.size(), QSize(c.Side, c.Side)) << c.WorkArea.width() << " x " << c.WorkArea.height();
        EXPECT_LE(frm.x() + c.Side + 6, c.WorkArea.width());
        EXPECT_EQ(static_cast<tPolarObj*>(CurrentProjection)->GetCentreX(), c.Side / 2);
    }
}

TEST_F(MapFixture, ZoomedPolarMapKeepsItsWindow)
{
    Polar(true, 60);
    TMapFrm frm;
    frm.SetMapSize();
    const QSize before = frm.size();
    auto* polar = static_cast<tPolarObj*>(CurrentProjection);
    // Pushing an area and a pole makes this a zoomed view. Unzoomed, the 800 high screen would
    // give 800 - 60 - 25 = 715; zoomed, the size and the pole at (100, 100) have to stay.
    chart->Area->Push(-180, 70, 180, 90);
    polar->PoleDefs->Push(100, 100, polar->PoleDefs->Last().Scale * 2);
    screen.reset();
    screen = std::make_unique<test::StandardScreen>(1280, 800);
    frm.SetMapSize();
    EXPECT_EQ(frm.size(), before);
    EXPECT_EQ(polar->GetCentreX(), 100);
}

TEST_F(MapFixture, PolarMeridianLabels)
{
    Polar(true, 60);
    chart->Graticule.Colour = 0x000000FF;
    chart->GraticuleFontSize = 8;
    menu.SetChecked("Graticule5Degrees", true);
    TMapFrm frm;
    frm.SetMapSize();
    std::vector<int32_t> rim;
    // The hook gets the edge and the longitude of a label, so labels are checked without reading
    // text from the image.
    frm.OnPolarLabel = [&](const char* edge, int32_t L, int32_t, int32_t) {
        EXPECT_STREQ(edge, "rim");
        rim.push_back(L);
    };
    frm.DrawGraticuleFrame();
    // Meridians every 5 degrees are drawn; only the multiples of 10 are labelled.
    EXPECT_EQ(At(frm, 5, 75), Red);
    // From Trunc(-180 + 1e-10) = -179: -170 .. 180.
    ASSERT_EQ(rim.size(), 36u);
    // The count of 36 is (180 + 170) / 10 + 1; starting past -180 keeps that meridian from being
    // labelled twice, as -180 and as 180.
    for (int32_t L : rim)
        EXPECT_EQ(L % 10, 0);

    // Zoomed with the pole above the map: only meridians running down into the
    // map are labelled, on the bottom or side edges.
    chart->Area->Push(-180, 70, 180, 90);
    auto* polar = static_cast<tPolarObj*>(CurrentProjection);
    polar->PoleDefs->Push(450, -200, polar->PoleDefs->Last().Scale * 3);
    std::vector<std::pair<std::string, int32_t>> edges;
    frm.OnPolarLabel = [&](const char* edge, int32_t L, int32_t, int32_t) { edges.emplace_back(edge, L); };
    frm.MapImage->Picture().fill(Qt::white);
    frm.DrawGraticuleFrame();
    ASSERT_FALSE(edges.empty());
    for (const auto& [edge, L] : edges) {
        EXPECT_NE(edge, "top") << L;
        EXPECT_LT(std::abs(L), 90) << edge;
    }
    EXPECT_EQ(chart->GraticuleEast, 0);
}

TEST_F(MapFixture, RestoringFromMaximisedStepsTheZoomBack)
{
    Cylindrical(-180, -90, 180, 90);
    chart->Area->Push(-20, -10, 20, 10);
    TMapFrm frm;
    frm.SetMapSize();
    // Tag 2 stands for a maximised window; a resize then drops the pushed area, sets Tag back to 1
    // and asks for one redraw.
    frm.Tag = 2;
    frm.NeedsFullRedraw = 0;
    frm.FormResize();
    EXPECT_FALSE(chart->Area->HasPrevious());
    EXPECT_EQ(frm.Tag, 1);
    EXPECT_EQ(frm.NeedsFullRedraw, 1);
    EXPECT_EQ(redraws, 1);
    // During creation a resize only ends the creation state.
    frm.Tag = 0;
    frm.FormResize();
    EXPECT_EQ(frm.Tag, 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(MapFixture, GraticuleInTheBackgroundColourIsBlackWithoutGrid)
{
    chart->Background = 0x00FFFFFF;
    chart->Graticule.Colour = 0x00FFFFFF;
    chart->GridDataDisplay = 0;
    // Lines in the background colour would be invisible on a map without grid data, so they turn
    // black; with a grid shown the chosen colour is kept.
    EXPECT_EQ(GraticulePen::ColourOf(*chart), 0u);
    chart->GridDataDisplay = 1;
    EXPECT_EQ(GraticulePen::ColourOf(*chart), 0x00FFFFFFu);
}

TEST_F(MapFixture, RangeErrorsEndTheGraticulesQuietly)
{
    Polar(true, 60);
    chart->GraticuleEast = 1;
    chart->GraticuleFontSize = 8;
    TMapFrm frm;
    frm.SetMapSize();
    chart->Area->Push(-180, 70, 180, 90);
    auto* polar = static_cast<tPolarObj*>(CurrentProjection);
    // Pixels far beyond 32 bits.
    polar->PoleDefs->Push(100, 100, -1e15);
    int32_t x = 0, y = 0;
    CurrentProjection->UpdateView();
    // Shows first that this view does throw, so that the quiet return below means the error was
    // caught inside the drawing.
    EXPECT_THROW(CurrentProjection->LatLonToScreen(10, 70, x, y), ERangeError);
    EXPECT_NO_THROW(frm.DrawGraticuleFrame());
    EXPECT_EQ(chart->GraticuleEast, 1);
    // The brush has to be solid and GraticuleEast unchanged even when a range error cuts the
    // drawing short.
    EXPECT_EQ(frm.MapImageCanvas()->BrushStyle(), TBrushStyle::bsSolid);
}
