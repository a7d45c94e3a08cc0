// The chart-definition dialog's layer rows: colour panels and style panels open
// their pickers and write the choice into the chart, by mouse or by keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "ScriptedPickers.h"
#include "SelectFrmSupport.h"
#include "app/DialogControls.h"
#include "platform/Image.h"
#include "support/FocusMarkShown.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowInput.h"

namespace torva {
namespace {

class SelectPickers : public ::testing::Test {
protected:
    template <class T>
    T* Control(const char* name)
    {
        T* control = fixture_.dialog->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(TPanel* panel) { panel->OnClick(panel); }

    // The dialog shown and active, so that keys reach its focus widget.
    TSelectFrm& ShowActive()
    {
        TSelectFrm& f = fixture_.Open();
        f.show();
        Activate();
        return f;
    }
    // Active again after a picker closed (the window manager's part).
    void Activate()
    {
        fixture_.dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fixture_.dialog));
    }
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        test::SendKey(*fixture_.dialog, Key, Modifiers);
    }
    // Ctrl+Tab to a page, then Tab to a control on it; false when it is not reached.
    bool TabTo(QWidget* Page, QWidget* Control)
    {
        for (int i = 0; i < 10 && fixture_.dialog->PageControl1->currentWidget() != Page; ++i)
            Press(Qt::Key_Tab, Qt::ControlModifier);
        for (int i = 0; i < 60 && !Control->hasFocus(); ++i)
            Press(Qt::Key_Tab);
        return Control->hasFocus();
    }

    test::SelectFixture fixture_;
    test::ScriptedDialogs dialogs_;
    test::ScriptedPickers pickers_;
};

TEST_F(SelectPickers, ColourPanelStoresOnOkOnly)
{
    CurrentChart->Trackline2.Colour = 0x000000FF;
    fixture_.Open();
    auto* panel = Control<TColourPanel>("pTrackLineCol");
    dialogs_.Answer = false;
    dialogs_.Color = 0x0000FF00;
    Click(panel);
    EXPECT_EQ(CurrentChart->Trackline2.Colour, 0x000000FFu);
    EXPECT_EQ(panel->Colour(), 0x000000FFu);

    dialogs_.Answer = true;
    Click(panel);
    EXPECT_EQ(CurrentChart->Trackline2.Colour, 0x0000FF00u);
    EXPECT_EQ(panel->Colour(), 0x0000FF00u);
    EXPECT_TRUE(MainDialogs().ColorDialog1.SolidColor);

    // Ice, user data and the coastline follow the same protocol.
    Click(Control<TColourPanel>("p22050Col"));
    Click(Control<TColourPanel>("pUser3"));
    Click(Control<TColourPanel>("pCoastCol"));
    EXPECT_EQ(CurrentChart->Ice[11].Colour, 0x0000FF00u);
    EXPECT_EQ(CurrentChart->UserData[3].Colour, 0x0000FF00u);
    EXPECT_EQ(CurrentChart->Coastline, 0x0000FF00u);
}

TEST_F(SelectPickers, DirectColourRowsAndTheBackground)
{
    fixture_.Open();
    dialogs_.Color = 0x00336699;
    Click(Control<TColourPanel>("pLandCol"));
    EXPECT_EQ(CurrentChart->Land.Colour, 0x00336699u);
    EXPECT_FALSE(MainDialogs().ColorDialog1.SolidColor);

    dialogs_.Color = 0x00102030;
    Click(Control<TColourPanel>("pBKColour"));
    EXPECT_EQ(CurrentChart->Background, 0x00102030u);
    EXPECT_EQ(Control<TStylePanel>("pGridLineStyle")->Colour(), 0x00102030u);
}

TEST_F(SelectPickers, StylePanelsStoreTheChosenCell)
{
    CurrentChart->Graticule.Style = 0;
    CurrentChart->Feature2.Style = 1;
    CurrentChart->Feature2.Colour = 0x000000FF;
    fixture_.Open();

    pickers_.Choice = 2;
    Click(Control<TStylePanel>("pGridLineStyle"));
    EXPECT_EQ(CurrentChart->Graticule.Style, 2);
    Click(Control<TStylePanel>("p22010Style"));
    EXPECT_EQ(CurrentChart->Ice[1].Style, 2);

    pickers_.Choice = 12;
    auto* island = Control<TStylePanel>("pIslandStyle");
    Click(island);
    EXPECT_EQ(CurrentChart->Feature2.Style, 12);
    // The new symbol stands centred in the layer colour.
    const QImage picture = island->Image()->Picture();
    EXPECT_EQ(picture.pixelColor((island->width() - 4) / 2, (island->height() - 4) / 2), QColor(255, 0, 0));

    Click(Control<TStylePanel>("psUser2"));
    EXPECT_EQ(CurrentChart->UserData[2].Style, 12);

    pickers_.Choice = -1; // Cancel
    Click(Control<TStylePanel>("pTrackLineStyle"));
    Click(Control<TStylePanel>("pIsolatedSoundingStyle"));
    EXPECT_EQ(CurrentChart->Trackline2.Style, fixture_.dialog->BackupChart().Trackline2.Style);
    EXPECT_EQ(CurrentChart->Trackline4.Style, fixture_.dialog->BackupChart().Trackline4.Style);
}

// Keys only: Tab reaches the colour and style panels of the layer pages, which show
// the focus mark; Space or Enter opens their pickers, which are driven by keys too.
TEST_F(SelectPickers, PanelsAndPickersTakeTheKeyboard)
{
    CurrentChart->Graticule.Style = 0;
    CurrentChart->Graticule.Colour = 0x000000FF;
    CurrentChart->Feature2.Style = 1;
    TSelectFrm& f = ShowActive();
    test::TypedPickers typed;

    auto* lineStyle = Control<TStylePanel>("pGridLineStyle");
    ASSERT_TRUE(TabTo(f.tsGraticule, lineStyle));
    EXPECT_TRUE(test::FocusMarkShown(*lineStyle));
    typed.Keys = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
    Press(Qt::Key_Space);
    EXPECT_EQ(typed.Runs, 1);
    EXPECT_EQ(CurrentChart->Graticule.Style, 2);
    typed.Keys = {Qt::Key_Down, Qt::Key_Escape};
    Press(Qt::Key_Return);
    EXPECT_EQ(typed.Runs, 2);
    EXPECT_EQ(CurrentChart->Graticule.Style, 2);
    Activate();
    EXPECT_TRUE(lineStyle->hasFocus());

    auto* colour = Control<TColourPanel>("pGridLineCol");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(colour->hasFocus());
    EXPECT_TRUE(test::FocusMarkShown(*colour));
    EXPECT_FALSE(test::FocusMarkShown(*lineStyle));
    dialogs_.Color = 0x0000FF00;
    Press(Qt::Key_Space);
    EXPECT_EQ(CurrentChart->Graticule.Colour, 0x0000FF00u);
    EXPECT_EQ(colour->Colour(), 0x0000FF00u);

    Activate();
    auto* island = Control<TStylePanel>("pIslandStyle");
    ASSERT_TRUE(TabTo(f.tsSupplementaryData, island));
    EXPECT_TRUE(test::FocusMarkShown(*island));
    typed.Keys = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return};
    Press(Qt::Key_Space);
    EXPECT_EQ(CurrentChart->Feature2.Style, 6);
    typed.Keys = {Qt::Key_Left, Qt::Key_Escape};
    Press(Qt::Key_Space);
    EXPECT_EQ(CurrentChart->Feature2.Style, 6);
    EXPECT_EQ(typed.Runs, 4);
    EXPECT_FALSE(typed.LeftOpen);
}

TEST_F(SelectPickers, LineSampleSpansThePanel)
{
    CurrentChart->Trackline2.Colour = 0x000000FF;
    CurrentChart->Background = 0x00FFFFFF;
    fixture_.Open();
    auto* panel = Control<TStylePanel>("pTrackLineStyle");
    panel->Place(panel->x(), panel->y(), 60, 24);
    pickers_.Choice = 0;
    Click(panel);
    const QImage& picture = panel->Image()->Picture();
    ASSERT_GT(picture.width(), 44);
    // From x = H/2 = 12 up to (not including) W - 4 - H/2 = 44, at y = H/2 - 2 = 10.
    EXPECT_EQ(picture.pixelColor(12, 10), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(43, 10), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(44, 10), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(11, 10), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(20, 11), QColor(255, 255, 255));
}

} // namespace
} // namespace torva
