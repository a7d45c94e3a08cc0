// The road from the chart dialog's OK to a drawn map: the first activation, the
// projection, the automatic-redraw switch and the manual redraw.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <fstream>

#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uMercator.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "data/GridFixture.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "ChartRoad.h"

namespace torva {
namespace {

// FormActivate asks for the chart through the dialog, which AnswerOk has to set up beforehand; the
// one call then leads all the way to a drawn map. The count of dialogs shows that the chart was
// asked for just once.
TEST_F(ChartRoad, TheFirstOkDrawsTheWholeWorld)
{
    EXPECT_TRUE(MenuItems().Checked("AutoRedraw1")); // the stored default
    AnswerOk(90, -90, -180, 180);
    window_->FormActivate(window_.get());
    EXPECT_EQ(dialogs_, 1);
    ASSERT_NE(MapFrm, nullptr);
    // AnswerOk was given no projection, so its default of 1 applies, which is the rectangular one.
    EXPECT_NE(dynamic_cast<tRectProjObj*>(CurrentProjection), nullptr);
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_TRUE(MapFrm->isEnabled());
    EXPECT_FALSE(MapFrm->isHidden());
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);
    EXPECT_EQ(FromQString(MapFrm->windowTitle()), "TORVA Digital Atlas");
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
    EXPECT_TRUE(MenuItems().Enabled("sbZoomIn"));
    EXPECT_FALSE(MenuItems().Enabled("sbZoomOut"));
    // Coloured by depth: the sea and the land differ, north is up.
    const QRgb sea = MapPixel(15, -45);
    const QRgb land = MapPixel(15, 45);
    EXPECT_NE(sea, land);
    // The fixture's grid holds one value on each side of the equator, -4000 and 500, so a second
    // point ten degrees nearer the pole must repeat the colour of the first.
    EXPECT_EQ(MapPixel(15, -55), sea);
    EXPECT_EQ(MapPixel(15, 55), land);
    EXPECT_TRUE(messages_.Texts.empty());
}

// Projection 3 clicks the dialog's third button, and the -30 put into its centre box must come
// back as the central meridian. The area from 60.5 to 90 must give the north pole, and the map
// window must be square.
TEST_F(ChartRoad, APolarChartGetsItsPoleAndMeridian)
{
    AnswerOk(90, 60.5, -180, 180, 3, -30);
    window_->FormActivate(window_.get());
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(polar->IsNorth, 1);
    EXPECT_EQ(polar->GetCentreLon(), -30);
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_EQ(MapFrm->width(), MapFrm->height());
}

TEST_F(ChartRoad, WithAutomaticRedrawOffTheRedrawCommandDraws)
{
    // The handler toggles the switch, which starts out on, so this call turns it off and the one
    // at the end of the test turns it on again.
    window_->AutoRedraw1Click(window_->Item("AutoRedraw1"));
    EXPECT_FALSE(MenuItems().Checked("AutoRedraw1"));
    EXPECT_TRUE(MenuItems().Visible("btnRedraw"));
    AnswerOk(60, -60, -90, 90);
    window_->FormActivate(window_.get());
    // With the switch off, OK in the dialog opens no map; the bold redraw button is the sign that
    // a drawing is due.
    EXPECT_EQ(MapFrm, nullptr);
    EXPECT_TRUE(MenuItems().Bold("btnRedraw"));

    // The command draws this once and must leave the automatic switch off.
    window_->Redraw1Click(window_->Item("Redraw1"));
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
    EXPECT_FALSE(MenuItems().Checked("AutoRedraw1"));
    EXPECT_TRUE(window_->isEnabled());
    const int width = MapFrm->MapImageWidth();
    EXPECT_GT(width, 0);

    // A colour change only marks the redraw; switching automatic redraw on draws.
    MapFrm->NeedsFullRedraw = 1;
    // With the switch still off, RedrawMap must keep the flag at 1 instead of drawing, so that the
    // pending redraw isn't lost.
    MapFrm->RedrawMap(false);
    EXPECT_TRUE(MenuItems().Bold("btnRedraw"));
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 1);
    window_->AutoRedraw1Click(window_->Item("AutoRedraw1"));
    EXPECT_TRUE(MenuItems().Checked("AutoRedraw1"));
    EXPECT_FALSE(MenuItems().Bold("btnRedraw"));
    EXPECT_FALSE(MenuItems().Visible("btnRedraw"));
    // The flag set above is back to 0: switching on carried out the redraw that was waiting.
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);
}

TEST_F(ChartRoad, TheProjectionFollowsTheChartAndTheMeridianCaption)
{
    tChartObj& chart = *CurrentChart;
    chart.CursorOnMap = 1;
    chart.CursorInCaption = 1;
    chart.Projection = 2;
    // CreateProjection builds the projection from the chart's number, here 2 for Mercator. Both
    // cursor switches were set to 1 beforehand to show that the exchange leaves them alone.
    window_->CreateProjection(false);
    EXPECT_NE(dynamic_cast<tMercatorObj*>(CurrentProjection), nullptr);
    EXPECT_EQ(chart.CursorOnMap, 1);
    EXPECT_EQ(chart.CursorInCaption, 1);

    // The centre is read from the menu caption, with west negative: "30 W" gives -30 and "175 E"
    // gives 175. The pole comes from the argument instead, so the cases mix both values of it.
    const struct {
        const char* caption;
        bool north;
        double centre;
    } cases[] = {{"&Central Meridian [ 30 W ]", true, -30},
                 {"&Central Meridian [ 0 E ]", false, 0},
                 {"&Central Meridian [ 175 E ]", true, 175}};
    chart.Projection = 3;
    for (const auto& c : cases) {
        // The caption must be in place before the call, which reads it while building the polar
        // projection.
        MenuItems().SetCaption("CentralMeridian1", c.caption);
        window_->CreateProjection(c.north);
        auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
        ASSERT_NE(polar, nullptr) << c.caption;
        EXPECT_EQ(polar->IsNorth != 0, c.north) << c.caption;
        EXPECT_EQ(polar->GetCentreLon(), c.centre) << c.caption;
    }

    // A caption that does not convert leaves the projection and the switches.
    tProjectionObj* before = CurrentProjection;
    MenuItems().SetCaption("CentralMeridian1", "&Central Meridian [ x E ]");
    // The "x" stands where the number of degrees belongs. The conversion must fail before anything
    // is exchanged, so the same projection object is still current afterwards.
    EXPECT_THROW(window_->CreateProjection(true), EConvertError);
    EXPECT_EQ(CurrentProjection, before);
    EXPECT_EQ(chart.CursorOnMap, 1);
    EXPECT_EQ(chart.CursorInCaption, 1);
}

// The chart starts as Mercator with a colour scheme and two display switches of its own. Opening
// the overview may change its area and, for the time of the pick, its projection number; the other
// settings must come through unchanged.
TEST_F(ChartRoad, TheOverviewMapIsTheWholeWorldAndKeepsTheChart)
{
    tChartObj& chart = *CurrentChart;
    chart.SetTORVA();
    chart.Projection = 2;
    chart.ColourScheme = 4;
    chart.Graticule.Visible = 0;
    chart.GridDataDisplay = 0;
    window_->OpenOverviewMap();
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_NE(dynamic_cast<tRectProjObj*>(CurrentProjection), nullptr);
    EXPECT_EQ(chart.Area->GetWest(), -180);
    EXPECT_EQ(chart.Area->GetNorth(), 90);
    // While it is picked on, the chart's code is the overview's own.
    EXPECT_EQ(chart.Projection, 1);
    EXPECT_EQ(chart.ColourScheme, 4);
    EXPECT_EQ(chart.Graticule.Visible, 0);
    EXPECT_EQ(chart.GridDataDisplay, 0);
    EXPECT_FALSE(MenuItems().Enabled("Map1"));
    EXPECT_FALSE(window_->isEnabled());
    // The picking map takes the mouse while the main window waits.
    EXPECT_TRUE(MapFrm->isEnabled());
    // Closed without a pick: the chart's projection is back.
    MapFrm->close();
    // Deletions put off with deleteLater() wait for an event loop, which the test doesn't run, so
    // they are delivered by hand before the checks on the restored projection.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chart.Projection, 2);
    // The projection object must be Mercator again too, not just the chart's number.
    EXPECT_NE(dynamic_cast<tMercatorObj*>(CurrentProjection), nullptr);
}

} // namespace
} // namespace torva
