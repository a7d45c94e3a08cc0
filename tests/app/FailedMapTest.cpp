// A map command whose new map cannot be drawn (a sheet wider than the world): the new
// window goes, the area, the automatic-redraw check and the pending-redraw button are
// those from before, and the next redraw neither recurses nor fails.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include <fstream>
#include <memory>

#include "ProgramTree.h"
#include "app/MainForm.h"
#include "tests/app/MainWindowStart.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "data/GridFixture.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

class FailedMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sheet 1 is sound; sheet 2 runs from 180 W round to 150 W again.
        std::ofstream(tree_.Path() + "Atlas/TORVA.Dat", std::ios::binary)
            << "> 5.01\n0 0\n10 0\n10 10\n0 10\n> 5.05\n-180 0\n210 0\n210 10\n-180 10\n";
        test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", test::GridSpec{});
        window_ = test::StartMainWindow();
        window_->CreateProjection(false);
    }
    void TearDown() override
    {
        test::CloseMainWindow(window_);
    }

    test::TempSettings settings_;
    test::ProgramTree tree_;
    test::MessageRecorder messages_;
    std::unique_ptr<TMainFrm> window_;
};

TEST_F(FailedMap, ChartNumberThatCannotBeDrawnRestoresTheStateBeforeIt)
{
    IMenuItems& menu = MenuItems();
    CurrentChart->Area = std::make_unique<tAreaDefObj>(20.0, 20.0, 30.0, 30.0);
    menu.SetChecked("AutoRedraw1", false);
    menu.SetVisible("btnRedraw", true);
    menu.SetBold("btnRedraw", true);

    window_->Item("Chart2")->trigger();

    EXPECT_EQ(messages_.Texts, std::vector<std::string>{"Range check error"});
    EXPECT_EQ(MapFrm, nullptr) << "the never-shown window is closed";
    EXPECT_EQ(CurrentChart->Area->GetWest(), 20);
    EXPECT_EQ(CurrentChart->Area->GetEast(), 30);
    EXPECT_FALSE(menu.Checked("AutoRedraw1"));
    EXPECT_TRUE(menu.Visible("btnRedraw"));
    EXPECT_TRUE(menu.Bold("btnRedraw"));

    // The pending redraw then draws the area from before, once.
    messages_.Texts.clear();
    window_->Item("Redraw1")->trigger();
    ASSERT_NE(MapFrm, nullptr);
    EXPECT_TRUE(MapFrm->isVisible());
    EXPECT_FALSE(MapFrm->Redrawing);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
    EXPECT_FALSE(menu.Bold("btnRedraw"));
}

TEST_F(FailedMap, AHiddenMapWindowIsNotRedrawnForItsSize)
{
    int redraws = 0;
    window_->OpenMapArea("", 0, 0, 10, 10);
    ASSERT_NE(MapFrm, nullptr);
    const auto kept = TMapFrm::Links.RedrawMap;
    TMapFrm::Links.RedrawMap = [&](TMapFrm&, bool) { ++redraws; };
    // The map window has a fixed size; a window manager that resizes it all the same.
    MapFrm->setMinimumSize(0, 0);
    MapFrm->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    MapFrm->hide();
    MapFrm->resize(MapFrm->width() + 40, MapFrm->height() + 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 0);
    MapFrm->show();
    MapFrm->resize(MapFrm->width() + 40, MapFrm->height() + 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1) << "a shown window is redrawn for its new size";
    TMapFrm::Links.RedrawMap = kept;
}

} // namespace
} // namespace torva
