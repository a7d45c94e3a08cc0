// The chart-definition dialog driven by mouse and keys: the area page's four display
// formats, Cancel after edits on every page, the depth list, the central meridian
// and the island style carried to the map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <map>
#include <optional>

#include "app/DialogControls.h"
#include "app/frmSelect.h"
#include "app/frmSelectLayers.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "platform/Settings.h"
#include "support/DecimalCommaLocale.h"
#include "support/FocusMarkShown.h"
#include "support/ModalMessages.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowInput.h"
#include "tests/app/SelectFrmSupport.h"
#include "tests/app/ShownOnScreen.h"

namespace torva {
namespace {

struct SelectFrmInput : ::testing::Test, test::SelectFixture {
    template <class T>
    T* Control(const char* name)
    {
        T* control = dialog->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Shows the dialog as the active window, so that fields take the focus.
    TSelectFrm& Show()
    {
        TSelectFrm& f = Open();
        f.show();
        QApplication::setActiveWindow(&f);
        return f;
    }
    // Replaces what a field shows by typed text.
    static void Type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    // Moves the focus out of a field.
    static void Leave(QWidget* field) { field->clearFocus(); }
    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
};

TEST_F(SelectFrmInput, TheFourAreaFormatsCarryATypedValueAndItsHemisphere)
{
    TSelectFrm& f = Show();
    f.SetArea(10.51, -40, -20, 30); // 10 30 36 N
    auto* edit = Control<QLineEdit>("NEdit1");
    auto* minutes = Control<QSpinBox>("NMin1");
    auto* seconds = Control<QSpinBox>("NSec1");

    // Decimal minutes, typed, back to whole minutes and seconds.
    Click(f.MPanel1);
    EXPECT_EQ(f.MPanel1->Caption(), "Decimal Minutes");
    EXPECT_TRUE(f.SPanel1->isHidden());
    EXPECT_TRUE(minutes->isHidden());
    EXPECT_FALSE(edit->isHidden());
    EXPECT_EQ(edit->text(), "30.60000");
    Type(edit, "45.5");
    Click(f.MPanel1);
    EXPECT_EQ(f.MPanel1->Caption(), "Minutes");
    EXPECT_EQ(minutes->value(), 45);
    EXPECT_EQ(seconds->value(), 30);
    EXPECT_FALSE(seconds->isHidden());

    // Decimal seconds, typed, then decimal degrees from the typed seconds.
    Click(f.SPanel1);
    EXPECT_EQ(f.SPanel1->Caption(), "Decimal Seconds");
    EXPECT_EQ(edit->text(), "30.00000");
    EXPECT_TRUE(seconds->isHidden());
    EXPECT_FALSE(minutes->isHidden());
    Type(edit, "15.25");
    Click(f.DPanel1);
    EXPECT_EQ(f.DPanel1->Caption(), "Decimal Degrees");
    EXPECT_EQ(edit->text(), "10.75417");

    // The hemisphere, then back: the decimal-seconds format returns with the value.
    Click(Control<QToolButton>("NSpinButton1"));
    EXPECT_EQ(Control<QLineEdit>("NHemi1")->text(), "S");
    Click(f.DPanel1);
    EXPECT_EQ(f.DPanel1->Caption(), "Degrees");
    EXPECT_EQ(f.SPanel1->Caption(), "Decimal Seconds");
    EXPECT_EQ(edit->text(), "15.00000");
    EXPECT_EQ(minutes->value(), 45);

    Click(f.OKBtn);
    EXPECT_DOUBLE_EQ(CurrentChart->Area->GetNorth(), -(10 + 45 / 60.0 + 15 / 3600.0));
}

// A value typed and then given its hemisphere at once (no other field visited) is kept.
TEST_F(SelectFrmInput, ATypedValueSurvivesAHemisphereClick)
{
    TSelectFrm& f = Show();
    if (f.DPanel1->Caption() != "Decimal Degrees")
        Click(f.DPanel1);
    ASSERT_EQ(f.DPanel1->Caption(), "Decimal Degrees");
    auto* edit = Control<QLineEdit>("NEdit1");
    Type(edit, "45");
    Click(Control<QToolButton>("NSpinButton1"));
    EXPECT_EQ(Control<QLineEdit>("NHemi1")->text(), "S");
    EXPECT_EQ(edit->text().toDouble(), 45.0);
    Type(Control<QLineEdit>("SEdit1"), "50");
    Click(f.OKBtn);
    EXPECT_DOUBLE_EQ(CurrentChart->Area->GetNorth(), -45);
}

TEST_F(SelectFrmInput, DecimalMinutesTypedAreStoredByOk)
{
    TSelectFrm& f = Show();
    Click(f.MPanel1);
    Type(Control<QSpinBox>("NDeg1"), "10");
    Type(Control<QLineEdit>("NEdit1"), "30");
    Click(f.OKBtn);
    EXPECT_DOUBLE_EQ(CurrentChart->Area->GetNorth(), 10.5);
}

// A bad number typed into a decimal edit, then a format panel clicked: one message,
// the format stays, every field stays on screen with its text and the bad field gets
// the focus back; OK is refused the same way; Clear puts the field right.
TEST_F(SelectFrmInput, ARefusedNumberKeepsTheFormatAndEveryField)
{
    const struct {
        const char* formats; // panels clicked first: D, M or S
        const char* typed;
        char clicked;
        const char* message;
        const char* degrees, *minutes, *seconds; // panel captions afterwards
    } cases[] = {
        {"D", "abc", 'D', "'abc' is not a valid floating point value", "Decimal Degrees", "Minutes", "Seconds"},
        {"M", "abc", 'M', "'abc' is not a valid floating point value", "Degrees", "Decimal Minutes", "Seconds"},
        {"M", "abc", 'D', "'abc' is not a valid floating point value", "Degrees", "Decimal Minutes", "Seconds"},
        {"S", "-5", 'S', "Invalid negative value", "Degrees", "Minutes", "Decimal Seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formats) + " " + c.typed + " " + c.clicked);
        TSelectFrm& f = Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QTabBar* tabs = f.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(f.PageControl1->indexOf(f.tsArea)).center());
        const std::map<char, TCaptionPanel*> panels{{'D', f.DPanel1}, {'M', f.MPanel1}, {'S', f.SPanel1}};
        for (const char* p = c.formats; *p != 0; ++p)
            Click(panels.at(*p));
        auto* north = Control<QLineEdit>("NEdit1");
        Type(north, c.typed);
        messages.Texts.clear();

        Click(panels.at(c.clicked));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Texts.empty(); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.Texts, std::vector<std::string>{c.message});
        EXPECT_EQ(f.DPanel1->Caption(), c.degrees);
        EXPECT_EQ(f.MPanel1->Caption(), c.minutes);
        EXPECT_EQ(f.SPanel1->Caption(), c.seconds);
        EXPECT_EQ(north->text(), c.typed);
        EXPECT_TRUE(north->hasFocus());
        for (const char* name : {"NEdit1", "SEdit1", "WEdit1", "EEdit1"})
            EXPECT_TRUE(test::ShownWhole(*Control<QLineEdit>(name))) << name;

        // OK: the one message again, and the dialog stays.
        messages.Texts.clear();
        Click(f.OKBtn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Texts.empty() && north->hasFocus(); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.Texts, std::vector<std::string>{c.message});
        EXPECT_TRUE(f.isVisible());

        // Clear: zeros in the field, shown, and no message.
        messages.Texts.clear();
        Click(f.ClearBtn);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.Texts.empty());
        EXPECT_EQ(north->text().toDouble(), 0.0);
        EXPECT_TRUE(test::ShownWhole(*north));
        Click(f.CancelBtn);
        delete dialog.data();
    }
}

// The hemisphere box after an editing key or a shortcut: the typed letter is the
// hemisphere, and the box never stands empty.
TEST_F(SelectFrmInput, TheTypedLetterIsTheHemisphereAfterAnyKey)
{
    const struct {
        Qt::Key first;
        Qt::KeyboardModifiers modifiers;
        Qt::Key letter;
        const char* shown;
    } cases[] = {{Qt::Key_Delete, {}, Qt::Key_S, "S"},       {Qt::Key_Backspace, {}, Qt::Key_N, "N"},
                 {Qt::Key_A, Qt::ControlModifier, Qt::Key_S, "S"}, {Qt::Key_V, Qt::ControlModifier, Qt::Key_N, "N"},
                 {Qt::Key_Home, {}, Qt::Key_S, "S"},         {Qt::Key_Delete, {}, Qt::Key_X, "S"}};
    Show();
    auto* hemi = Control<QLineEdit>("NHemi1");
    hemi->setFocus();
    for (const auto& c : cases) {
        QTest::keyClick(hemi, c.first, c.modifiers);
        EXPECT_FALSE(hemi->text().isEmpty());
        QTest::keyClick(hemi, c.letter);
        EXPECT_EQ(hemi->text(), c.shown) << QKeySequence(c.first | c.modifiers).toString().toStdString();
    }
}

// Every value the chart would store, as written to an empty store.
std::map<std::string, std::string> StoredChart(tChartObj& chart)
{
    test::TempSettings store;
    RegObj->WriteChartSettings(chart);
    std::map<std::string, std::string> values;
    SettingsKey key;
    for (const std::string& section : key->Sections())
        for (const auto& [name, value] : key->Values(section))
            values[section + "/" + name] = value;
    return values;
}

// Keys only: Ctrl+Tab to the area page, Tab to the format headings, which show the
// focus mark, Space switches the format; Enter confirms from a field, Escape cancels.
TEST_F(SelectFrmInput, TheAreaFormatIsSwitchedAndTheDialogClosedFromTheKeyboard)
{
    const auto press = [this](Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        test::SendKey(*dialog, Key, Modifiers);
    };
    const auto tabTo = [&](QWidget* Control) {
        for (int i = 0; i < 40 && !Control->hasFocus(); ++i)
            press(Qt::Key_Tab);
        return Control->hasFocus();
    };
    TSelectFrm& f = Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (int i = 0; i < 10 && f.PageControl1->currentWidget() != f.tsArea; ++i)
        press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(f.DPanel1->Caption(), "Degrees");
    ASSERT_TRUE(tabTo(f.DPanel1));
    EXPECT_TRUE(test::FocusMarkShown(*f.DPanel1));
    press(Qt::Key_Space);
    EXPECT_EQ(f.DPanel1->Caption(), "Decimal Degrees");
    EXPECT_TRUE(f.isVisible());

    auto* north = Control<QLineEdit>("NEdit1");
    ASSERT_TRUE(tabTo(north));
    EXPECT_FALSE(test::FocusMarkShown(*f.DPanel1));
    press(Qt::Key_A, Qt::ControlModifier);
    test::SendText(f, "12.5");
    press(Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(CurrentChart->Area->GetNorth(), 12.5);

    delete dialog.data();
    TSelectFrm& again = Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    press(Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_FALSE(again.isVisible());
    EXPECT_DOUBLE_EQ(CurrentChart->Area->GetNorth(), 12.5);
}

// A decimal sign (or an exponent, a minus) typed into a whole-degree field of the
// area page: the message at once, the digits typed before kept, and what is typed on
// while the message is up does not reach the field.
TEST_F(SelectFrmInput, ADecimalSignInAWholeDegreeFieldIsRefusedWithAMessage)
{
    const std::string degrees = "The degrees field takes whole degrees: type the minutes and seconds into "
                                "their own fields, or choose decimal degrees with the Degrees heading.";
    const struct {
        bool decimalComma;
        const char* field;
        const char* typed; // up to the decimal sign, and after it
        const char* after;
        int shown;
    } cases[] = {
        {false, "WDeg1", "12,", "5", 12}, {false, "NDeg1", "55.", "5", 55},
        {true, "EDeg1", "12.", "5", 12},  {true, "SDeg1", "12,", "5", 12},
        {false, "WDeg1", "1e", "3", 1},   {true, "NDeg1", "1-", "5", 1},
    };
    TSelectFrm& f = Show();
    f.PageControl1->setCurrentWidget(f.tsArea);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.decimalComma ? "decimal comma, " : "") + c.field + " " + c.typed + c.after);
        std::optional<test::DecimalCommaLocale> comma;
        if (c.decimalComma)
            comma.emplace();
        f.activateWindow(); // again after the last message box
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        auto* field = Control<QSpinBox>(c.field);
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        test::SendKey(f, Qt::Key_A, Qt::ControlModifier);
        // The user types on without a pause: the rest arrives while a message is up.
        bool typedOn = false;
        test::ModalMessages shown;
        shown.WhileShown = [&] {
            test::SendText(f, c.after);
            typedOn = true;
        };
        test::SendText(f, c.typed);
        if (!typedOn)
            test::SendText(f, c.after);
        EXPECT_EQ(shown.Texts, std::vector<std::string>{degrees});
        EXPECT_EQ(field->text().toStdString(), std::to_string(c.shown));
        EXPECT_EQ(field->value(), c.shown);
    }
}

TEST_F(SelectFrmInput, CancelAfterEditsOnEveryPageLeavesTheChartAsItWas)
{
    items.SetVisible("DisplayUser1", true);
    UserDataFiles[1]->FileName = "/data/wrecks.txt";
    CurrentChart->UserData[1].Visible = 1;
    const auto before = StoredChart(*CurrentChart);
    test::ScriptedDialogs dialogs;
    dialogs.Color = 0x00123456;

    TSelectFrm& f = Show();
    Click(f.ProjectionButtons[1]);
    Click(f.ClearBtn);
    Click(f.rgSource->Button(0));
    Click(f.rbDiscrete);
    Type(f.seDiscrete, "300");
    Leave(f.seDiscrete);
    Click(f.btnInvert);
    Click(Control<QCheckBox>("cbLandCol"));
    Click(Control<TColourPanel>("pLandCol"));
    Click(Control<QCheckBox>("cbIslands"));
    Click(Control<QCheckBox>("cbUser1"));
    Click(f.rgDisplayRange->Button(0));
    Click(f.rgGraticuleFormat->Button(0));
    Click(f.rgIce->Button(1));
    Click(f.IceRows[14].Display);
    ASSERT_NE(StoredChart(*CurrentChart), before);

    Click(f.CancelBtn);
    EXPECT_EQ(StoredChart(*CurrentChart), before);
    UserDataFiles[1]->FileName.clear();
}

TEST_F(SelectFrmInput, EveryDepthCanBeSeenAndChosenByKey)
{
    std::string codes;
    for (int i = 1; i <= 11; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%04d %4d c     1\r\n", i, (i - 1) * 100);
        codes += line;
    }
    const test::ChartDepthFile file(codes);
    delete CurrentChart;
    CurrentChart = new tChartObj(file.path);
    CurrentChart->Area = std::make_unique<tAreaDefObj>(-20.0, -40.0, 30.0, 10.0);

    TSelectFrm& f = Show();
    f.PageControl1->setCurrentWidget(f.tsBathy);
    ASSERT_EQ(f.lbDepth->count(), 10); // the coast is not listed
    const QRect shown = f.lbDepth->viewport()->rect();
    for (int i = 0; i < f.lbDepth->count(); ++i)
        EXPECT_TRUE(shown.contains(f.lbDepth->visualItemRect(f.lbDepth->item(i)))) << i;

    f.lbDepth->setFocus();
    QTest::keyClick(f.lbDepth, Qt::Key_End);
    QTest::keyClick(f.lbDepth, Qt::Key_Space);
    EXPECT_FALSE(f.lbDepth->item(9)->isSelected());
    EXPECT_EQ(CurrentChart->Depths->Items[10].Enabled, 0);
}

// The focus mark on the depth the keys rest on: also on a selected depth, in the
// selection's text colour, and gone from it as the keys move on.
TEST_F(SelectFrmInput, TheDepthListShowsItsFocusOnASelectedDepth)
{
    TSelectFrm& f = Show();
    QTabBar* tabs = f.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(f.PageControl1->indexOf(f.tsBathy)).center());
    ASSERT_EQ(f.PageControl1->currentWidget(), f.tsBathy);
    ASSERT_GE(f.lbDepth->count(), 2);
    f.lbDepth->setFocus();
    QTest::keyClick(f.lbDepth, Qt::Key_Home);
    if (!f.lbDepth->item(0)->isSelected())
        QTest::keyClick(f.lbDepth, Qt::Key_Space);
    ASSERT_TRUE(f.lbDepth->item(0)->isSelected());
    ASSERT_EQ(f.lbDepth->currentRow(), 0);

    // The mark: the middle of each side of the item's rectangle.
    const QColor mark = f.lbDepth->palette().color(QPalette::Active, QPalette::HighlightedText);
    const auto marked = [&](int Row) {
        const QImage shown = f.lbDepth->viewport()->grab().toImage();
        const QRect r = f.lbDepth->visualItemRect(f.lbDepth->item(Row));
        const double scale = shown.devicePixelRatio();
        for (const QPoint& p : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                                QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())})
            if (shown.pixelColor(int(p.x() * scale), int(p.y() * scale)) != mark)
                return false;
        return true;
    };
    EXPECT_TRUE(marked(0));
    QTest::keyClick(f.lbDepth, Qt::Key_Down);
    ASSERT_EQ(f.lbDepth->currentRow(), 1);
    EXPECT_FALSE(marked(0));
}

TEST_F(SelectFrmInput, AWesternCentralMeridianIsTypedAndWrapsWhenLeft)
{
    CurrentChart->GraticuleEast = 0;
    TSelectFrm& f = Show();
    Click(f.ProjectionButtons[2]); // polar: the meridian can be edited
    Type(f.seCentre, "-45");
    Leave(f.seCentre);
    EXPECT_EQ(f.seCentre->value(), -45);
    Type(f.seCentre, "2000");
    QTest::keyClick(f.seCentre, Qt::Key_Backspace);
    Leave(f.seCentre);
    EXPECT_EQ(f.seCentre->value(), -160);
}

TEST_F(SelectFrmInput, ANewIslandColourRestylesTheShownLayer)
{
    std::vector<uint32_t> made;
    SelectLayerHooks().SwitchIslands = [&](bool shown, const tLineObj& layer) {
        if (shown)
            made.push_back(layer.Colour);
    };
    CurrentChart->Feature2.Visible = 1;
    test::ScriptedDialogs dialogs;
    dialogs.Color = 0x00654321;
    TSelectFrm& f = Show();
    Click(Control<TColourPanel>("pIslandCol"));
    Click(f.OKBtn);
    SelectLayerHooks() = {};
    EXPECT_EQ(made, std::vector<uint32_t>{0x00654321u});
}

} // namespace
} // namespace torva
