// Graticule spacing, format and font commands, the cursor read-out formats and the
// central meridian of the polar projection.
#include <gtest/gtest.h>

#include <QLabel>

#include "MainWithMap.h"
#include "RedrawRecorder.h"
#include "ValueDialogAnswer.h"
#include "app/MainForm.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"

namespace torva {
namespace {

// Drives the graticule, cursor and central meridian commands by calling the main form's click
// handlers with a null sender, then checks what they leave in CurrentChart, in the menu item and
// button states and on MapFrm. A recorder notes one number per redraw, so a test can tell no
// redraw, a redraw with 0 and a redraw with 1 apart. The fixture starts with the graticule
// switched on, because a spacing click draws nothing while it is off.
class GraticuleCommands : public test::MainWithMap {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: the next line already goes through MapFrm.
        MainWithMap::SetUp();
        MapFrm->NeedsFullRedraw = 0;
        MenuItems().SetChecked("DisplayGraticule", true);
    }
    test::RedrawRecorder redraws_;
};

TEST_F(GraticuleCommands, SpacingChecksOneItemAndOneButtonAndAlwaysRedraws)
{
    struct Row {
        void (TMainFrm::*Handler)(QObject*);
        const char* Item;
        const char* Button;
    };
    // The row order is part of the test: a row's index is the GraticuleScale expected from its
    // handler, from 0 for automatic to 6 for 20 degrees.
    const Row rows[] = {
        {&TMainFrm::GraticuleAutoClick, "GraticuleAuto", "GraticuleAutoSpdBtn"},
        {&TMainFrm::GraticuleFractionalClick, "GraticuleFractional", "GraticuleFracSpdBtn"},
        {&TMainFrm::Graticule1DegreeClick, "Graticule1Degree", "Graticule1SpdBtn"},
        {&TMainFrm::Graticule2DegreesClick, "Graticule2Degrees", "Graticule2SpdBtn"},
        {&TMainFrm::Graticule5DegreesClick, "Graticule5Degrees", "Graticule5SpdBtn"},
        {&TMainFrm::Graticule10DegreesClick, "Graticule10Degrees", "Graticule10SpdBtn"},
        {&TMainFrm::Graticule20DegreesClick, "Graticule20Degrees", "Graticule20SpdBtn"},
    };
    IMenuItems& items = MenuItems();
    for (int pass = 0; pass < 2; ++pass) // the second pass clicks the spacing already set
        for (size_t r = 0; r < std::size(rows); ++r) {
            // Set to 1 before each click, so the 0 found afterwards must come from the handler.
            MapFrm->ZoomState = 1;
            (window_.get()->*rows[r].Handler)(nullptr);
            EXPECT_EQ(CurrentChart->GraticuleScale, r);
            EXPECT_EQ(MapFrm->ZoomState, 0);
            for (size_t o = 0; o < std::size(rows); ++o) {
                EXPECT_EQ(items.Checked(rows[o].Item), o == r) << rows[o].Item;
                EXPECT_EQ(items.Down(rows[o].Button), o == r) << rows[o].Button;
            }
        }
    // Two passes over seven rows give 14 redraws, each with 0; the repeated clicks count as much
    // as the first ones.
    EXPECT_EQ(redraws_.Calls, std::vector<int>(14, 0));

    // With the graticule hidden a new spacing asks for no redraw, so the count stays at 14.
    items.SetChecked("DisplayGraticule", false);
    window_->Graticule5DegreesClick(nullptr);
    EXPECT_EQ(redraws_.Calls.size(), 14u);
}

TEST_F(GraticuleCommands, FormatActsOnlyWhenNotChecked)
{
    IMenuItems& items = MenuItems();
    window_->GraticuleFormatDDClick(nullptr);
    EXPECT_EQ(CurrentChart->GraticuleFormat, 2);
    EXPECT_TRUE(items.Checked("GraticuleFormatDD"));
    EXPECT_FALSE(items.Checked("GraticuleFormatDMS"));
    EXPECT_TRUE(items.Down("GraticuleDDSpdBtn"));
    // The count so far is the base line: the repeated click must add nothing, the change to DDM
    // exactly one.
    const size_t drawn = redraws_.Calls.size();
    window_->GraticuleFormatDDClick(nullptr);
    EXPECT_EQ(redraws_.Calls.size(), drawn);
    window_->GraticuleFormatDDMClick(nullptr);
    EXPECT_EQ(CurrentChart->GraticuleFormat, 1);
    EXPECT_FALSE(items.Checked("GraticuleFormatDD"));
    EXPECT_EQ(redraws_.Calls.size(), drawn + 1);
}

TEST_F(GraticuleCommands, FontSizeStaysWithinOneByte)
{
    CurrentChart->GraticuleFontSize = 1;
    window_->GraticuleFontDecSpdBtnClick(nullptr);
    EXPECT_EQ(CurrentChart->GraticuleFontSize, 1);
    EXPECT_TRUE(redraws_.Calls.empty());
    // 255 is the largest value one byte holds; a further step would wrap round to 0.
    CurrentChart->GraticuleFontSize = 255;
    window_->GraticuleFontIncSpdBtnClick(nullptr);
    EXPECT_EQ(CurrentChart->GraticuleFontSize, 255);
    CurrentChart->GraticuleFontSize = 9;
    window_->GraticuleFontIncSpdBtnClick(nullptr);
    EXPECT_EQ(CurrentChart->GraticuleFontSize, 10);
    // One redraw in all, from 9 to 10: the click at 255 drew nothing either.
    EXPECT_EQ(redraws_.Calls, std::vector<int>{0});
}

TEST_F(GraticuleCommands, DisplaySwitchAndCursorFormats)
{
    IMenuItems& items = MenuItems();
    window_->DisplayGraticuleClick(nullptr);
    EXPECT_FALSE(items.Checked("DisplayGraticule"));
    EXPECT_EQ(CurrentChart->Graticule.Visible, 0);
    EXPECT_EQ(redraws_.Calls.size(), 1u); // redrawn to take it away

    items.SetChecked("CurPosFormatDMS", true);
    window_->CurPosFormatDDMClick(nullptr);
    EXPECT_EQ(CurrentChart->CursorFormat, "DDM");
    EXPECT_TRUE(items.Checked("CurPosFormatDDM"));
    EXPECT_FALSE(items.Checked("CurPosFormatDMS"));
    EXPECT_TRUE(items.Down("CurPosDDMSpdBtn"));

    window_->CurPosOverlayClick(nullptr);
    // The state before the click is not assumed; the chart's flag and the label are compared with
    // the item as it now stands. The label fills its background just when the overlay is off.
    EXPECT_EQ(CurrentChart->CursorOverlay, items.Checked("CurPosOverlay") ? 1 : 0);
    EXPECT_EQ(MapFrm->LatLonPos->autoFillBackground(), !items.Checked("CurPosOverlay"));
}

TEST_F(GraticuleCommands, CentralMeridianCaptionRoundTrip)
{
    IMenuItems& items = MenuItems();
    CurrentChart->GraticuleEast = 0;
    CurrentChart->Projection = 1;
    struct Case {
        const char* Typed;
        const char* Caption;
        int Signed;
    };
    const Case cases[] = {
        {"0", "&Central Meridian [ 0 W ]", 0},
        {"-30", "&Central Meridian [ 30 W ]", -30},
        {"45", "&Central Meridian [ 45 E ]", 45},
        {"200", "&Central Meridian [ 160 W ]", -160}, // wrapped into -180..180
    };
    for (const Case& c : cases) {
        test::ValueDialogAnswer answer(c.Typed);
        window_->CentralMeridian1Click(nullptr);
        EXPECT_EQ(items.Caption("CentralMeridian1"), c.Caption);
        // Reopening shows the same signed value.
        answer.Typed.clear();
        window_->CentralMeridian1Click(nullptr);
        // Loaded is the value the dialog opened with. After 200 was typed the caption says 160 W,
        // which has to load as -160.
        EXPECT_EQ(answer.Loaded, c.Signed);
        EXPECT_EQ(items.Caption("CentralMeridian1"), c.Caption);
    }
    // Not polar: only the caption changed.
    EXPECT_TRUE(redraws_.Calls.empty());

    // The polar projection is created from the caption the command wrote.
    CurrentChart->Projection = 3;
    window_->CreateProjection(true);
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    const double before = polar->GetCentreLon();
    {
        test::ValueDialogAnswer answer("60");
        window_->CentralMeridian1Click(nullptr);
    }
    // Polar now, so the click redraws once, with 1 where the spacing and font commands gave 0.
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});
    window_->CreateProjection(true);
    // Fetched again, since CreateProjection may have replaced the object the old pointer refers
    // to.
    polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    ASSERT_NE(polar, nullptr);
    EXPECT_DOUBLE_EQ(polar->GetCentreLon(), 60.0);
    // Without this, a centre already at 60 would pass the check above.
    EXPECT_NE(before, 60.0);
}

TEST_F(GraticuleCommands, CentralMeridianInTheEastRangeAndABadCaption)
{
    IMenuItems& items = MenuItems();
    CurrentChart->GraticuleEast = 1;
    items.SetCaption("CentralMeridian1", "&Central Meridian [ 30 W ]");
    {
        // An empty answer, since just the value on opening matters here: 360 - 30 = 330.
        test::ValueDialogAnswer answer("");
        window_->CentralMeridian1Click(nullptr);
        EXPECT_EQ(answer.Loaded, 330); // west meridians go round into 0..360
    }
    {
        test::ValueDialogAnswer answer("-90");
        window_->CentralMeridian1Click(nullptr);
        EXPECT_EQ(items.Caption("CentralMeridian1"), "&Central Meridian [ 270 E ]");
    }
    items.SetCaption("CentralMeridian1", "&Central Meridian [ x E ]");
    test::ValueDialogAnswer answer("10");
    // The x in the old caption cannot be converted to a number. The throw leaves the caption as it
    // was, so the typed 10 has no effect on it.
    EXPECT_THROW(window_->CentralMeridian1Click(nullptr), EConvertError);
    EXPECT_EQ(items.Caption("CentralMeridian1"), "&Central Meridian [ x E ]");
}

} // namespace
} // namespace torva
