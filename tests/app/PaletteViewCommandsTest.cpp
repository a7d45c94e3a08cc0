// The Colour and Style menus' palette and contour-style commands, the Projection
// menu, the longitude ranges and the window options, with a map window whose redraw
// only counts (and, with automatic redraw off, only marks the redraw pending).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>

#include "MainWithMap.h"
#include "app/MainForm.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uMercator.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"

namespace torva {
namespace {

// Each test clicks real menu actions, then compares three things: the menu marks, the fields of
// CurrentChart, and the redraw counters fed by the hook installed in SetUp. The hook and
// CurrentProjection outlive a test, so TearDown puts both back.
class PaletteViewCommands : public test::MainWithMap {
protected:
    void SetUp() override
    {
        // Has to come first: the lines below already dereference CurrentChart and window_.
        MainWithMap::SetUp();
        // The arguments run west, south, east, north: 20 W to 30 E and 40 S to 10 N. The area is
        // in place before the projection is created.
        CurrentChart->Area = std::make_unique<tAreaDefObj>(-20.0, -40.0, 30.0, 10.0);
        window_->CreateProjection(false);
        saved_ = TMapFrm::Links.RedrawMap;
        TMapFrm::Links.RedrawMap = [this](TMapFrm& map, bool) {
            // This branch leaves NeedsFullRedraw alone, so a test can still see what the command
            // asked for.
            if (!MenuItems().Checked("AutoRedraw1")) {
                MenuItems().SetBold("btnRedraw", true);
                return;
            }
            ++redraws_;
            // The flag is added before it is cleared, so a redraw asked for with the flag at 0
            // raises redraws_ only.
            fullRedraws_ += map.NeedsFullRedraw;
            map.NeedsFullRedraw = 0;
        };
        // Creating the window and the projection may have left the flag set, and the first counted
        // redraw would then pass for a full one.
        MapFrm->NeedsFullRedraw = 0;
        MenuItems().SetChecked("AutoRedraw1", true);
        MenuItems().SetBold("btnRedraw", false);
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must not stay installed once the test object is
        // gone.
        TMapFrm::Links.RedrawMap = saved_;
        MainWithMap::TearDown();
        delete CurrentProjection;
        // Cleared after the delete so that the next test does not start with a dangling pointer.
        CurrentProjection = nullptr;
    }
    void Click(const char* item)
    {
        QAction* action = window_->Item(item);
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    void ResetCounts() { redraws_ = fullRedraws_ = 0; }
    // With automatic redraw off a click only marks the full redraw pending.
    void ExpectOnlyPending(const char* item)
    {
        // Automatic redraw stays off afterwards, so later clicks in the same test no longer raise
        // the counters. The item must be one that changes something, or nothing becomes pending.
        MenuItems().SetChecked("AutoRedraw1", false);
        ResetCounts();
        Click(item);
        EXPECT_EQ(redraws_, 0) << item;
        EXPECT_TRUE(MenuItems().Bold("btnRedraw")) << item;
        EXPECT_EQ(MapFrm->NeedsFullRedraw, 1) << item;
    }

    std::function<void(TMapFrm&, bool)> saved_;
    int redraws_ = 0;
    int fullRedraws_ = 0;
};

// The order matters: an entry's index is the ColourScheme value its item stores, for example 3 for
// RainBow1.
const char* const Schemes[] = {"RedBlack1", "GreenBlack1", "BlueBlack1", "RainBow1", "LightRainbow1", "BlackWhite1"};

TEST_F(PaletteViewCommands, SchemeItemsSetTheSchemeAndRebuildWhileDepthColoursShow)
{
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    menu.SetChecked("Bathy1", true);
    // No value follows itself, so each of the seven clicks is a change, provided the chart does
    // not start at scheme 3. Ending on 5 sets up the repeated BlackWhite1 click below.
    const int sequence[] = {3, 5, 0, 4, 1, 2, 5};
    for (int s : sequence) {
        Click(Schemes[s]);
        EXPECT_EQ(chart.ColourScheme, s);
        // Counting the marks proves the items exclude each other; checking the clicked one alone
        // would miss an old mark left on.
        int checked = 0;
        for (int i = 0; i < 6; ++i)
            checked += menu.Checked(Schemes[i]) ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(menu.Checked(Schemes[s]));
    }
    EXPECT_EQ(redraws_, 7);
    EXPECT_EQ(fullRedraws_, 7);

    // The checked scheme again: nothing.
    ResetCounts();
    Click("BlackWhite1");
    EXPECT_EQ(redraws_, 0);

    // Neither contours nor grid image: stored, not drawn.
    menu.SetChecked("Bathy1", false);
    chart.GridDataDisplay = 0;
    Click("RainBow1");
    EXPECT_EQ(chart.ColourScheme, 3);
    EXPECT_EQ(redraws_, 0);

    // The grid image alone is enough.
    chart.GridDataDisplay = 1;
    Click("GreenBlack1");
    EXPECT_EQ(redraws_, 1);

    // Automatic redraw off: only the pending marker.
    ExpectOnlyPending("BlueBlack1");
    // The scheme is stored at once even though the drawing waits.
    EXPECT_EQ(chart.ColourScheme, 2);
}

TEST_F(PaletteViewCommands, ColourRangeReverseAndUnselected)
{
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    menu.SetChecked("Bathy1", true);
    // The marks are set by hand because the command compares against them: a click on the checked
    // item must do nothing.
    menu.SetChecked("LocalColourRange1", true);
    menu.SetChecked("GlobalColourRange1", false);

    Click("LocalColourRange1"); // already checked
    EXPECT_EQ(redraws_, 0);
    Click("GlobalColourRange1");
    EXPECT_EQ(chart.UseGlobalDepths, 1);
    EXPECT_TRUE(menu.Checked("GlobalColourRange1"));
    EXPECT_FALSE(menu.Checked("LocalColourRange1"));
    Click("LocalColourRange1");
    EXPECT_EQ(chart.UseGlobalDepths, 0);
    EXPECT_EQ(redraws_, 2);

    ResetCounts();
    // The starting mark is read, not assumed. If it is off, the first click gives Reverse 1 and
    // the second 0, with a full redraw each time.
    const bool before = menu.Checked("ReversePalette1");
    Click("ReversePalette1");
    EXPECT_EQ(menu.Checked("ReversePalette1"), !before);
    EXPECT_EQ(chart.Reverse, before ? 0 : 1);
    Click("ReversePalette1");
    EXPECT_EQ(chart.Reverse, before ? 1 : 0);
    EXPECT_EQ(fullRedraws_, 2);

    // Unselected contours redraw only while the bathymetry is displayed.
    ResetCounts();
    // Bathy1 is still checked here, so the missing redraw comes from BathymetryDisplay being 0 and
    // not from the menu mark.
    chart.BathymetryDisplay = 0;
    const bool unselected = menu.Checked("Unselected1");
    Click("Unselected1");
    EXPECT_EQ(chart.Unselected.Visible, unselected ? 0 : 1);
    EXPECT_EQ(redraws_, 0);
    chart.BathymetryDisplay = 1;
    Click("Unselected1");
    EXPECT_EQ(chart.Unselected.Visible, unselected ? 1 : 0);
    EXPECT_EQ(redraws_, 1);
}

TEST_F(PaletteViewCommands, ContourStylesRedrawOnlyWithContoursShown)
{
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    const char* const styles[] = {"Cyclic1", "Solid1", "Dash1", "Dot1"};
    for (const char* s : styles)
        menu.SetChecked(s, false);
    menu.SetChecked("Cyclic1", true);
    menu.SetChecked("Bathy1", false);

    Click("Cyclic1");
    // With contours hidden no redraw would come anyway, so the untouched flag is what shows that
    // the repeated click did nothing.
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);

    // Hidden contours: the style is stored and the next redraw is a full one.
    Click("Dash1");
    EXPECT_EQ(chart.DepthStyle, 2);
    EXPECT_EQ(redraws_, 0);
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 1);
    EXPECT_TRUE(menu.Checked("Dash1"));
    EXPECT_FALSE(menu.Checked("Cyclic1"));

    menu.SetChecked("Bathy1", true);
    // The flag still pending from Dash1 is used up by this redraw, so the full count reaches 1,
    // not 2.
    Click("Dot1");
    EXPECT_EQ(chart.DepthStyle, 3);
    EXPECT_EQ(fullRedraws_, 1);
    Click("Solid1");
    EXPECT_EQ(chart.DepthStyle, 1);
    int checked = 0;
    for (const char* s : styles)
        checked += menu.Checked(s) ? 1 : 0;
    EXPECT_EQ(checked, 1);
}

TEST_F(PaletteViewCommands, ChangingTheProjectionRecreatesItAndRebuilds)
{
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    // The hand-set Equidistant1 mark below is only consistent with the chart if the projection
    // code starts at 1.
    ASSERT_EQ(chart.Projection, 1);
    menu.SetChecked("Equidistant1", true);

    // The projection already checked: nothing.
    tProjectionObj* before = CurrentProjection;
    Click("Equidistant1");
    EXPECT_EQ(CurrentProjection, before);
    EXPECT_EQ(redraws_, 0);

    Click("Mercator1");
    EXPECT_EQ(chart.Projection, 2);
    EXPECT_NE(dynamic_cast<tMercatorObj*>(CurrentProjection), nullptr);
    EXPECT_TRUE(menu.Checked("Mercator1"));
    EXPECT_FALSE(menu.Checked("Equidistant1"));
    EXPECT_EQ(fullRedraws_, 1);

    // Equidistant1 comes last so that the Mercator1 click after the loop is a real change again.
    const struct {
        const char* item;
        uint8_t code;
    } items[] = {{"Lambert1", 4}, {"Miller1", 5}, {"Behrmann1", 6}, {"Equidistant1", 1}};
    for (const auto& i : items) {
        Click(i.item);
        EXPECT_EQ(chart.Projection, i.code) << i.item;
    }

    // Automatic redraw off: the map stays, the Redraw button turns bold.
    ExpectOnlyPending("Mercator1");
    EXPECT_EQ(chart.Projection, 2);

    // An unreadable central meridian keeps the projection, its code and its marks.
    menu.SetCaption("CentralMeridian1", "&Central Meridian [ x E ]");
    // A full circle reaching the north pole, so that the unreadable caption is what stops the
    // change to polar.
    chart.Area = std::make_unique<tAreaDefObj>(-180.0, 0.0, 180.0, 90.0);
    tProjectionObj* kept = CurrentProjection;
    // Called directly, not through a click, because an exception must not travel through Qt's
    // signal dispatch.
    EXPECT_THROW(window_->ChangeProjection(window_->Item("Polar1")), EConvertError);
    EXPECT_EQ(CurrentProjection, kept);
    EXPECT_EQ(chart.Projection, 2);
    EXPECT_TRUE(menu.Checked("Mercator1"));
    EXPECT_FALSE(menu.Checked("Polar1"));
    menu.SetCaption("CentralMeridian1", "&Central Meridian [ 30 W ]");
    Click("Polar1");
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    // West longitudes are negative, so "30 W" is read as -30.
    EXPECT_EQ(polar->GetCentreLon(), -30);
    EXPECT_NE(polar->IsNorth, 0);

    // The overview map's stand-in runs the Equidistant command from any marks.
    window_->UseEquidistantProjection();
    EXPECT_EQ(chart.Projection, 1);
    EXPECT_TRUE(menu.Checked("Equidistant1"));
    EXPECT_FALSE(menu.Checked("Mercator1"));
    EXPECT_NE(dynamic_cast<tRectProjObj*>(CurrentProjection), nullptr);
}

TEST_F(PaletteViewCommands, ProjectionMenuEnablesPolarAndRewritesTheMeridian)
{
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    // Polar needs a pole and the full circle: 89.9 stops short of the pole, and -10 to 10 covers
    // only 20 degrees. The last row shows that the south pole counts too.
    const struct {
        double north, south, west, east;
        bool polar;
    } areas[] = {{89.9, 60, -180, 180, false}, {90, 60, -180, 180, true}, {90, 60, -10, 10, false},
                 {-60, -90, -180, 180, true}};
    for (const auto& a : areas) {
        chart.Area = std::make_unique<tAreaDefObj>(a.west, a.south, a.east, a.north);
        window_->Projection1Click(window_->Item("Projection1"));
        EXPECT_EQ(menu.Enabled("Polar1"), a.polar) << a.north;
        EXPECT_EQ(menu.Enabled("CentralMeridian1"), a.polar) << a.north;
    }
    // This area meets neither condition, so Polar1 is enabled here because of projection code 3
    // alone.
    chart.Area = std::make_unique<tAreaDefObj>(-10.0, 0.0, 10.0, 20.0);
    chart.Projection = 3;
    window_->Projection1Click(nullptr);
    EXPECT_TRUE(menu.Enabled("Polar1"));

    // The meridian is rewritten to suit the checked longitude range: 90 W becomes 360 - 90 = 270
    // E, and 270 E goes back to 90 W. 180 E keeps its form in both ranges, and 45 W already fits
    // the second.
    const struct {
        bool east;
        const char* before;
        const char* after;
    } captions[] = {{true, "&Central Meridian [ 90 W ]", "&Central Meridian [ 270 E ]"},
                    {false, "&Central Meridian [ 270 E ]", "&Central Meridian [ 90 W ]"},
                    {true, "&Central Meridian [ 180 E ]", "&Central Meridian [ 180 E ]"},
                    {false, "&Central Meridian [ 180 E ]", "&Central Meridian [ 180 E ]"},
                    {false, "&Central Meridian [ 45 W ]", "&Central Meridian [ 45 W ]"}};
    for (const auto& c : captions) {
        menu.SetChecked("N0_360", c.east);
        menu.SetChecked("N1800180", !c.east);
        menu.SetCaption("CentralMeridian1", c.before);
        window_->Projection1Click(nullptr);
        EXPECT_EQ(menu.Caption("CentralMeridian1"), c.after) << c.before;
    }
    EXPECT_EQ(redraws_, 0);
}

TEST_F(PaletteViewCommands, LongitudeRangeSwitchesAndRedrawsTheOverlays)
{
    IMenuItems& menu = MenuItems();
    tChartObj& chart = *CurrentChart;
    menu.SetChecked("N0_360", false);
    menu.SetChecked("N1800180", true);
    chart.GraticuleEast = 0;

    Click("N1800180");
    EXPECT_EQ(redraws_, 0);

    Click("N0_360");
    EXPECT_EQ(chart.GraticuleEast, 1);
    EXPECT_TRUE(menu.Checked("N0_360"));
    EXPECT_FALSE(menu.Checked("N1800180"));
    EXPECT_EQ(redraws_, 1);
    EXPECT_EQ(fullRedraws_, 0); // the base map is kept

    Click("N1800180");
    EXPECT_EQ(chart.GraticuleEast, 0);
    EXPECT_TRUE(menu.Checked("N1800180"));
    EXPECT_FALSE(menu.Checked("N0_360"));
    EXPECT_EQ(redraws_, 2);
}

TEST_F(PaletteViewCommands, FitToScreenAndWindowOptions)
{
    IMenuItems& menu = MenuItems();
    const bool fit = menu.Checked("FittoScreen1");
    // Only the mark changes; the projection object is still the one from SetUp, so the command
    // goes by the mark.
    menu.SetChecked("Polar1", true);
    Click("FittoScreen1");
    EXPECT_EQ(menu.Checked("FittoScreen1"), !fit);
    EXPECT_EQ(redraws_, 0); // polar: only the check

    menu.SetChecked("Polar1", false);
    Click("FittoScreen1");
    EXPECT_EQ(menu.Checked("FittoScreen1"), fit);
    EXPECT_EQ(fullRedraws_, 1);

    const bool fast = menu.Checked("Fastredraw1");
    Click("Fastredraw1");
    EXPECT_EQ(menu.Checked("Fastredraw1"), !fast);

    const bool bold = menu.Checked("BoldText1");
    Click("BoldText1");
    EXPECT_EQ(menu.Checked("BoldText1"), !bold);
    EXPECT_EQ(window_->font().bold(), !bold);
    Click("BoldText1");
    EXPECT_EQ(window_->font().bold(), bold);

    const bool supplementary = menu.Checked("SupplementaryToolbar1");
    Click("SupplementaryToolbar1");
    EXPECT_EQ(menu.Checked("SupplementaryToolbar1"), !supplementary);
    // isHidden gives the toolbar's own state even if the main window is not on screen, when
    // isVisible would be false either way.
    EXPECT_EQ(window_->pSupplementary->isHidden(), supplementary);

    // Hiding and showing the toolbar gives the window its height back exactly.
    ResetCounts();
    menu.SetChecked("FittoScreen1", true);
    const bool toolbar = menu.Checked("ToolBar");
    // The height must be measured with the toolbar showing, whatever state the window started in.
    if (!toolbar)
        Click("ToolBar");
    const int shownHeight = window_->height();
    Click("ToolBar");
    EXPECT_FALSE(menu.Checked("ToolBar"));
    EXPECT_TRUE(window_->pToolBar->isHidden());
    EXPECT_LT(window_->height(), shownHeight);
    // At least one, because the click that first shows the toolbar may have redrawn as well.
    EXPECT_GE(fullRedraws_, 1); // the map fits the new space
    Click("ToolBar");
    EXPECT_TRUE(menu.Checked("ToolBar"));
    EXPECT_FALSE(window_->pToolBar->isHidden());
    EXPECT_EQ(window_->height(), shownHeight);
}

TEST_F(PaletteViewCommands, MinuteDataItemsChangeOnlyOnANewResolution)
{
    IMenuItems& menu = MenuItems();
    window_->GridResolution = 10;
    window_->N10MinuteData1Click(nullptr);
    EXPECT_EQ(redraws_, 0);
    // The 5-minute item ends with Polar1 checked, and a change to polar reads the meridian from
    // this caption, so it has to be readable.
    menu.SetCaption("CentralMeridian1", "&Central Meridian [ 0 E ]");
    window_->N5MinuteData1Click(nullptr);
    EXPECT_EQ(window_->GridResolution, 5);
    EXPECT_TRUE(menu.Checked("Polar1"));
    // Resolution and projection both change, yet the map is fully redrawn just once.
    EXPECT_EQ(fullRedraws_, 1);
}

} // namespace
} // namespace torva
