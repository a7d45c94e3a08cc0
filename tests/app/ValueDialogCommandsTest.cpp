// The overlap and discrete-gradation commands: their dialog, caption and redraw.
#include <gtest/gtest.h>

#include "MainWithMap.h"
#include "RedrawRecorder.h"
#include "ValueDialogAnswer.h"
#include "app/MainForm.h"
#include "core/uChart.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// Runs the commands with scripted answers: a number in Typed is entered and confirmed with OK, an
// empty Typed cancels, and Loaded tells what the dialog started with.
class ValueDialogCommands : public test::MainWithMap {
protected:
    test::ValueDialogAnswer answer_;
    // Typed and Loaded are references into answer_, so answer_ must stay declared before them.
    std::string& Typed = answer_.Typed;
    const int& Loaded = answer_.Loaded;
    test::RedrawRecorder redraws_;
};

TEST_F(ValueDialogCommands, OverlapShowsTheNewValueInItsCaption)
{
    IMenuItems& items = MenuItems();
    // The caption is where the command finds the current overlap: "[ 25%]" loads 25, and 7 is
    // written back padded to three places, "[  7%]".
    items.SetCaption("Overlap1", "&Overlap [ 25%]");
    Typed = "7";
    window_->Overlap1Click(nullptr);
    EXPECT_EQ(Loaded, 25);
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [  7%]");
    Typed.clear();
    window_->Overlap1Click(nullptr);
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [  7%]");
    // Neither the accepted nor the cancelled run redraws the map.
    EXPECT_TRUE(redraws_.Calls.empty());
}

TEST_F(ValueDialogCommands, DiscreteGradationTakesTheBandFromItsCaption)
{
    IMenuItems& items = MenuItems();
    tChartObj& chart = *CurrentChart;
    chart.GridDataDisplay = 1;
    // Starts from continuous gradation, so that the switch of both flag and check marks shows.
    chart.DiscreteGradation = 0;
    items.SetChecked("ContinousGradation", true);

    // The window's own caption holds no number: the dialog's 10.
    items.SetCaption("DiscreteGradation", "&Discrete Gradation [m]");
    Typed = "250";
    window_->DiscreteGradationClick(nullptr);
    EXPECT_EQ(Loaded, 10);
    EXPECT_EQ(chart.DiscreteGradation, 1);
    EXPECT_EQ(chart.DiscreteBand, 250);
    EXPECT_TRUE(items.Checked("DiscreteGradation"));
    EXPECT_FALSE(items.Checked("ContinousGradation"));
    EXPECT_EQ(items.Caption("DiscreteGradation"), "&Discrete Gradation [250m]");
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});

    // Again while on: a new band; a typed 0 is the smallest band, 1.
    Typed = "0";
    window_->DiscreteGradationClick(nullptr);
    // The 250 comes from the first run. "0" is not empty, so it is confirmed rather than
    // cancelled.
    EXPECT_EQ(Loaded, 250);
    EXPECT_EQ(chart.DiscreteBand, 1);
    EXPECT_EQ(items.Caption("DiscreteGradation"), "&Discrete Gradation [1m]");

    // Cancel changes nothing.
    Typed.clear();
    window_->DiscreteGradationClick(nullptr);
    EXPECT_EQ(chart.DiscreteBand, 1);
    // The two accepted bands, 250 and 1, drew once each; the cancelled run added nothing.
    EXPECT_EQ(redraws_.Calls.size(), 2u);
}

} // namespace
} // namespace torva
