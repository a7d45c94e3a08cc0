// The Colour and Style commands: the colour dialog's answer, the pickers' choice,
// what is stored and which redraw follows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "MainWithMap.h"
#include "RedrawRecorder.h"
#include "ScriptedPickers.h"
#include "app/MainForm.h"
#include "core/uChart.h"
#include "core/uDepth.h"
#include "mapview/frmMap.h"
#include "platform/CommonDialogs.h"
#include "platform/MenuItems.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

// Each test sets the colour the scripted dialog will answer with, calls a handler of the main
// window, then looks at the chart's stored value and at the recorded redraws. An entry of 1 is a
// rebuild, 0 a redraw of the overlays only, and an empty list means nothing was asked for.
class ColourCommands : public test::MainWithMap {
protected:
    void SetUp() override
    {
        MainWithMap::SetUp();
        chart_ = CurrentChart;
        // Every test starts with this at 0, whatever the base set-up left in it.
        MapFrm->NeedsFullRedraw = 0;
    }
    tChartObj* chart_ = nullptr;
    test::ScriptedDialogs dialogs_;
    test::RedrawRecorder redraws_;
};

TEST_F(ColourCommands, TracklineColourStoredAndRebuiltOnlyWhenChangedAndShown)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("DisplayTrackline", true);
    chart_->Trackline2.Colour = 0x000000FF;
    // Set to false first, so that finding it true afterwards shows that the command set it.
    MainDialogs().ColorDialog1.SolidColor = false;
    MapFrm->ZoomState = 1;

    dialogs_.Color = 0x0000FF00;
    window_->TrackLineColClick(window_->Item("racklines1"));
    EXPECT_EQ(chart_->Trackline2.Colour, 0x0000FF00u);
    EXPECT_TRUE(MainDialogs().ColorDialog1.SolidColor);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});
    EXPECT_EQ(MapFrm->ZoomState, 1); // the tool goes on

    // The same colour again: nothing drawn.
    window_->TrackLineColClick(nullptr);
    EXPECT_EQ(redraws_.Calls.size(), 1u);

    // Cancel: nothing changes.
    dialogs_.Answer = false;
    // A colour unlike the stored one, so that a cancelled answer stored by mistake would show.
    dialogs_.Color = 0x00123456;
    window_->TracklineColSpdBtnClick(nullptr);
    EXPECT_EQ(chart_->Trackline2.Colour, 0x0000FF00u);
    EXPECT_EQ(redraws_.Calls.size(), 1u);

    // Hidden layer: stored, not drawn.
    dialogs_.Answer = true;
    // With the layer hidden the new colour must still reach the chart, ready for when the layer is
    // shown, but the redraw count stays at one.
    items.SetChecked("DisplayTrackline", false);
    window_->TrackLineColClick(nullptr);
    EXPECT_EQ(chart_->Trackline2.Colour, 0x00123456u);
    EXPECT_EQ(redraws_.Calls.size(), 1u);
    // The dialog came up for all four calls, the unchanged, cancelled and hidden ones included.
    EXPECT_EQ(dialogs_.Shown.size(), 4u);
}

// Unlike the trackline colour, which leaves ZoomState at 1, this command puts it back to 0, and
// its redraw is recorded as 0, not 1.
TEST_F(ColourCommands, GraticuleColourEndsTheToolAndRedrawsTheOverlays)
{
    MenuItems().SetChecked("DisplayGraticule", true);
    MapFrm->ZoomState = 1;
    dialogs_.Color = 0x00808080;
    window_->GraticuleColourClick(nullptr);
    EXPECT_EQ(MapFrm->ZoomState, 0);
    EXPECT_EQ(chart_->Graticule.Colour, 0x00808080u);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{0});
}

// Entry 0 of the depth table takes the chosen coastline colour unless that equals the background,
// where it would not be seen. Then it turns black, or white if the background is itself black. The
// coastline's own colour is stored as chosen in each case.
TEST_F(ColourCommands, CoastlineCodeColourKeepsApartFromTheBackground)
{
    struct Case {
        uint32_t Background, Chosen, Code;
    };
    const Case cases[] = {
        {0x00000000, 0x00000000, 0x00FFFFFF}, // black on black: white
        {0x00FF0000, 0x00FF0000, 0x00000000}, // same as any other background: black
        {0x00FFFFFF, 0x000000FF, 0x000000FF}, // else its own colour
    };
    for (const Case& c : cases) {
        chart_->Background = c.Background;
        // Differs from all the chosen colours, so every case is a change of colour.
        chart_->Coastline = 0x00010101;
        dialogs_.Color = c.Chosen;
        window_->CoastColour1Click(nullptr);
        EXPECT_EQ(chart_->Coastline, c.Chosen);
        EXPECT_EQ(chart_->Depths->Items[0].Colour, c.Code) << std::hex << c.Background;
    }
    // The same colour is stored again and the code colour set, without a redraw.
    MenuItems().SetChecked("DisplayCoastline", true);
    // The background is still white and the coastline 0x000000FF from the last case, so the
    // dialog's answer is now an unchanged colour. The odd value put in entry 0 next shows that the
    // handler writes it again all the same.
    redraws_.Calls.clear();
    chart_->Depths->Items[0].Colour = 0x00ABCDEF;
    window_->CoastColour1Click(nullptr);
    EXPECT_EQ(chart_->Depths->Items[0].Colour, 0x000000FFu);
    EXPECT_TRUE(redraws_.Calls.empty());
}

// With the grid shown under projection 1, a new background is stored but no redraw reaches the
// recorder. Once the grid is off, the next change is recorded as 1.
TEST_F(ColourCommands, BackgroundUnderTheGridRedrawsOnlyTheKey)
{
    chart_->Projection = 1;
    chart_->Background = 0;
    chart_->GridDataDisplay = 1;
    dialogs_.Color = 0x00FFFFFF;
    window_->SelectBackgroundClick(nullptr);
    EXPECT_EQ(chart_->Background, 0x00FFFFFFu);
    // The background command leaves this false, where the trackline colour command sets it to
    // true.
    EXPECT_FALSE(MainDialogs().ColorDialog1.SolidColor);
    EXPECT_TRUE(redraws_.Calls.empty());

    chart_->GridDataDisplay = 0;
    dialogs_.Color = 0x00C0C0C0;
    window_->SelectBackgroundClick(nullptr);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});
}

TEST_F(ColourCommands, PositionLabelColoursFollowTheLabel)
{
    MainDialogs().ColorDialog1.SolidColor = true;
    dialogs_.Color = 0x000000FF;
    window_->CurPosTextColourClick(nullptr);
    EXPECT_EQ(chart_->Cursor, 0x000000FFu);
    // Colours are stored with red in the lowest byte: 0x000000FF is QColor(255, 0, 0), and
    // 0x00FF0000 below is QColor(0, 0, 255). The label's palette is changed directly, so no map
    // redraw is recorded.
    EXPECT_EQ(MapFrm->LatLonPos->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(MainDialogs().ColorDialog1.SolidColor); // options kept
    dialogs_.Color = 0x00FF0000;
    window_->CurPosBkgrdColourClick(nullptr);
    EXPECT_EQ(chart_->CursorBackground, 0x00FF0000u);
    EXPECT_EQ(MapFrm->LatLonPos->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(redraws_.Calls.empty());
}

TEST_F(ColourCommands, LandAndQueryColoursAreStoredEvenWhenUnchanged)
{
    chart_->Land.Colour = 5;
    chart_->Land.Visible = 1;
    chart_->GridDataDisplay = 1;
    // The same value as the stored land colour: although land and grid are both on, nothing is
    // redrawn until the answer becomes 6.
    dialogs_.Color = 5;
    window_->LandColour1Click(nullptr);
    EXPECT_TRUE(redraws_.Calls.empty());
    dialogs_.Color = 6;
    window_->LandColour1Click(nullptr);
    EXPECT_EQ(chart_->Land.Colour, 6u);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{1});

    dialogs_.Color = 0x00112233;
    // The two query colours are stored without a redraw, so the count stays at the one that the
    // land colour caused.
    window_->ContourText1Click(nullptr);
    window_->ContourLine1Click(nullptr);
    EXPECT_EQ(chart_->QueryContourText, 0x00112233u);
    EXPECT_EQ(chart_->QueryContourLine.Colour, 0x00112233u);
    EXPECT_EQ(redraws_.Calls.size(), 1u);
}

// The redraw depends on the picked number alone. The trackline starts at 0 and the graticule at 2,
// both shown: picking 0 changes nothing, 2 matches the graticule and is recorded as 0, and 1
// matches neither and is recorded as 1.
TEST_F(ColourCommands, LineStyleRedrawDecidedByValue)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("DisplayTrackline", true);
    items.SetChecked("DisplayGraticule", true);
    chart_->Trackline2.Style = 0;
    chart_->Graticule.Style = 2;

    // The same value: no redraw.
    test::ScriptedPickers same(0);
    window_->TracklineStyleClick(nullptr);
    EXPECT_TRUE(redraws_.Calls.empty());

    // A trackline style equal to the shown graticule's: an overlay redraw.
    same.Choice = 2;
    window_->TracklineStyleSpdBtnClick(nullptr);
    EXPECT_EQ(chart_->Trackline2.Style, 2);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{0});

    same.Choice = 1;
    window_->TracklineStyleClick(nullptr);
    EXPECT_EQ(redraws_.Calls, (std::vector<int>{0, 1}));

    // A picker answer of -1 is no choice: the graticule keeps style 2 and the count stays at two.
    same.Choice = -1;
    window_->GraticuleStyleClick(nullptr);
    EXPECT_EQ(chart_->Graticule.Style, 2);
    EXPECT_EQ(redraws_.Calls.size(), 2u);
}

TEST_F(ColourCommands, SymbolRedrawRebuildsOnlyForSoundings)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("DisplayIsolatedSounding", true);
    items.SetChecked("DisplayUFNSymbol", true);
    // Both symbols start at 3, so the pick of 7 is a change for each, and only the kind of redraw
    // differs: 0 for the feature, 1 for the soundings.
    chart_->Trackline4.Style = 3;
    chart_->Feature1.Style = 3;

    test::ScriptedPickers pick(7);
    window_->FeatureStyleClick(nullptr);
    EXPECT_EQ(chart_->Feature1.Style, 7);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{0});

    window_->SoundingsStyleSpdBtnClick(nullptr);
    EXPECT_EQ(chart_->Trackline4.Style, 7);
    EXPECT_EQ(redraws_.Calls, (std::vector<int>{0, 1}));
}

// At size 1 the decrease button does nothing and asks for no redraw. The increase then gives 2 and
// one overlay redraw.
TEST_F(ColourCommands, FeatureNameSizeStopsAtOne)
{
    MenuItems().SetChecked("DisplayUFNName", true);
    chart_->UFNFontSize = 1;
    window_->UFNFontDecSpdBtnClick(nullptr);
    EXPECT_EQ(chart_->UFNFontSize, 1);
    EXPECT_TRUE(redraws_.Calls.empty());
    window_->UFNFontIncSpdBtnClick(nullptr);
    EXPECT_EQ(chart_->UFNFontSize, 2);
    EXPECT_EQ(redraws_.Calls, std::vector<int>{0});
}

} // namespace
} // namespace torva
