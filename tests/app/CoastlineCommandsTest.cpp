// Coastline source and scale, the coastline switch and the trackline source with
// its one warning.
#include <gtest/gtest.h>

#include <QAction>

#include "MainWithMap.h"
#include "RedrawRecorder.h"
#include "app/MainForm.h"
#include "app/TracklineWarning.h"
#include "core/uChart.h"
#include "core/uDepth.h"
#include "mapview/uMemoFrm.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// The order carries meaning: an item's index here is the CoastlineResolution that picking it must
// store, so "NotWVSRes1" is 0 and "WVSRes2" is 4. A new item has to go in at the place of its
// value.
constexpr const char* CoastItems[] = {"NotWVSRes1", "WVSAutoRes1", "WVSFullRes1", "WVSRes1",
                                      "WVSRes2",    "WVSRes3",     "WVSRes4",     "WVSRes5"};

// Puts a recorder in the place of RunTracklineWarning, a global: each warning window has its title
// and lines noted and is closed at once. Warnings grows with every call while Lines keeps only the
// latest text, so the size of Warnings tells how often the warning came.
class CoastlineCommands : public test::MainWithMap {
protected:
    void SetUp() override
    {
        MainWithMap::SetUp();
        previous_ = RunTracklineWarning;
        RunTracklineWarning = [this](TMemoFrm& window) {
            Warnings.push_back(window.windowTitle().toStdString());
            Lines = window.Lines();
            window.close();
        };
    }
    void TearDown() override
    {
        // The recorder holds this fixture's address, so the former function must be back before
        // the fixture is destroyed.
        RunTracklineWarning = previous_;
        MainWithMap::TearDown();
    }
    std::vector<std::string> Warnings;
    std::vector<std::string> Lines;
    test::RedrawRecorder redraws_;

private:
    std::function<void(TMemoFrm&)> previous_;
};

TEST_F(CoastlineCommands, ResolutionChecksExactlyOneItem)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("DisplayCoastline", true);
    for (int pass = 0; pass < 2; ++pass) // the second pass picks the checked item again
        for (size_t r = 0; r < std::size(CoastItems); ++r) {
            window_->CoastRes1Click(window_->Item(CoastItems[r]));
            EXPECT_EQ(CurrentChart->CoastlineResolution, r);
            for (size_t o = 0; o < std::size(CoastItems); ++o)
                EXPECT_EQ(items.Checked(CoastItems[o]), o == r) << CoastItems[o];
            // Entry 0 of the depth table is switched on only with the first item and off with the
            // other seven.
            EXPECT_EQ(CurrentChart->Depths->Items[0].Enabled, r == 0 ? 1 : 0);
        }
    // Two passes over eight items make 16 redraws, each recorded as 1.
    EXPECT_EQ(redraws_.Calls, std::vector<int>(16, 1));

    // With the coastline hidden a pick adds no redraw, so the count stays at 16.
    items.SetChecked("DisplayCoastline", false);
    window_->CoastRes1Click(window_->Item("WVSRes2"));
    EXPECT_EQ(redraws_.Calls.size(), 16u);
}

TEST_F(CoastlineCommands, ResolutionCaptionsFollowTheSeries)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("TORVAMap", true);
    window_->Resolution1Click(nullptr);
    EXPECT_EQ(items.Caption("NotWVSRes1"), "&TORVA Coastline");
    // A single & marks the menu's shortcut letter, while && shows as one plain ampersand.
    EXPECT_EQ(items.Caption("WVSAutoRes1"), "WVS &Auto Res. && SCAR Auto Res.");
    EXPECT_EQ(items.Caption("WVSRes5"), "WVS 1:&43 000 000 && SCAR 1:10 000 000");
    // The same items are captioned a second time, which shows that the handler sets the texts in
    // both directions and not only for the checked series.
    items.SetChecked("TORVAMap", false);
    window_->Resolution1Click(nullptr);
    EXPECT_EQ(items.Caption("NotWVSRes1"), "&IBCM 1:1 000 000");
    EXPECT_EQ(items.Caption("WVSFullRes1"), "WVS &Full Res.");
}

TEST_F(CoastlineCommands, TracklineSourceWarnsOnceAndRedrawsWhenShown)
{
    // The start is the main series with the warning not yet shown, so the first click below is a
    // real change of source and has a warning due.
    IMenuItems& items = MenuItems();
    items.SetChecked("TorvaTracklines1", true);
    items.SetChecked("GeodasTracklines1", false);
    items.SetChecked("DisplayTrackline", false);
    items.SetChecked("DisplayAreaOutline", true);
    items.SetChecked("DisplayIsolatedSounding", false);
    CurrentChart->TracklineWarningShown = 0;

    // IHO DCDB with only survey boxes shown: rebuilt, as any of the three trackline
    // layers is drawn from the chosen series.
    window_->GeodasTracklines1Click(nullptr);
    EXPECT_EQ(CurrentChart->UseTORVATracklines, 0);
    EXPECT_TRUE(items.Checked("GeodasTracklines1"));
    EXPECT_FALSE(items.Checked("TorvaTracklines1"));
    EXPECT_EQ(Warnings, std::vector<std::string>{"IHO DCDB Trackline Data : Warning"});
    ASSERT_EQ(Lines.size(), 6u);
    EXPECT_EQ(Lines[5], "You will not be shown this dialog again. Close this window to continue.");
    EXPECT_EQ(CurrentChart->TracklineWarningShown, 1);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});

    // Back to the main series with only survey boxes shown: redrawn.
    window_->TorvaTracklines1Click(nullptr);
    EXPECT_EQ(CurrentChart->UseTORVATracklines, 1);
    EXPECT_EQ(redraws_.Calls, (std::vector<int>{1, 1}));
    // Picking the source already in use leaves the count at two.
    window_->TorvaTracklines1Click(nullptr); // already checked
    EXPECT_EQ(redraws_.Calls.size(), 2u);

    // The second switch shows no warning; with none of the three shown, no redraw.
    items.SetChecked("DisplayAreaOutline", false);
    window_->GeodasTracklines1Click(nullptr);
    EXPECT_EQ(Warnings.size(), 1u);
    EXPECT_EQ(redraws_.Calls.size(), 2u);
}

// The handler turns the check mark over itself: the item starts checked, and one call clears it,
// stores 0 in the chart and asks for one redraw.
TEST_F(CoastlineCommands, CoastlineSwitch)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("DisplayCoastline", true);
    window_->DisplayCoastlineClick(nullptr);
    EXPECT_FALSE(items.Checked("DisplayCoastline"));
    EXPECT_EQ(CurrentChart->CoastlineDisplay, 0);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});
}

} // namespace
} // namespace torva
