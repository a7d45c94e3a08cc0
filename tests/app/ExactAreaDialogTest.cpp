// The exact-area dialog: loading bounds, reading them back signed, refusing bad
// input with the dialog left open, and the entry style kept in the settings store.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QSpinBox>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProgramTree.h"
#include "app/DialogControls.h"
#include "app/Geogsrch5.h"
#include "core/uChart.h"
#include "platform/Settings.h"
#include "platform/StringConv.h"
#include "support/DecimalCommaLocale.h"
#include "support/FocusMarkShown.h"
#include "support/MessageRecorder.h"
#include "support/ModalMessages.h"
#include "support/TempSettings.h"
#include "support/WindowInput.h"

namespace torva {
namespace {

class ExactAreaDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentChart = new tChartObj;
        CurrentChart->Projection = 1;
        dialog_ = std::make_unique<TGeographicSearch>();
    }
    void TearDown() override
    {
        dialog_.reset();
        delete CurrentChart;
        CurrentChart = nullptr;
    }
    TGeographicSearch::TRow& Row(char Key) { return dialog_->Rows[std::string("NSWE").find(Key)]; }
    std::string Hemi(char Key) { return FromQString(Row(Key).Hemi->text()); }
    void Load(double North, double South, double West, double East)
    {
        dialog_->SetCoordinate('N', North);
        dialog_->SetCoordinate('S', South);
        dialog_->SetCoordinate('W', West);
        dialog_->SetCoordinate('E', East);
    }
    // Shown and active: keys reach its focus widget.
    void ShowActive()
    {
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    }
    // A key as the window system delivers it: to the dialog's focus widget.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        test::SendKey(*dialog_, Key, Modifiers);
    }
    std::string StoredFormat()
    {
        SettingsKey key;
        return key->Read("Search", "Format").value_or("(none)");
    }
    void StoreFormat(const std::string& Value)
    {
        SettingsKey key;
        key->Write("Search", "Format", Value);
    }

    test::TempSettings settings_;
    test::MessageRecorder messages_;
    test::ProgramTree tree_;
    std::unique_ptr<TGeographicSearch> dialog_;
};

TEST_F(ExactAreaDialog, LoadsMagnitudesWithTheirHemispheres)
{
    Load(12.9999999, 0, -30.51, 200);
    EXPECT_EQ(Row('N').Deg->value(), 13); // the seconds carry
    EXPECT_EQ(Row('N').Min->value(), 0);
    EXPECT_EQ(Row('N').Sec->value(), 0);
    EXPECT_EQ(Hemi('N'), "N");
    EXPECT_EQ(Row('S').Deg->value(), 0);
    EXPECT_EQ(Hemi('S'), "N"); // exactly 0 is north
    EXPECT_EQ(Row('W').Deg->value(), 30);
    EXPECT_EQ(Row('W').Min->value(), 30);
    EXPECT_EQ(Row('W').Sec->value(), 36);
    EXPECT_EQ(Hemi('W'), "W");
    EXPECT_EQ(Row('E').Deg->value(), 200);
    EXPECT_EQ(Hemi('E'), "E");
    dialog_->SetCoordinate('X', 5); // no such row: nothing
}

TEST_F(ExactAreaDialog, ReadsSignedBoundsOnOk)
{
    struct Case {
        double West;
        const char* WestLetter;
        double Expected;
    } cases[] = {{200, "W", 160}, {200, "E", -160}, {180, "W", -180}, {10, "W", -10}, {10, "E", 10}};
    for (const Case& c : cases) {
        Load(90.5, -10, c.West, 20);
        Row('W').Hemi->setText(c.WestLetter);
        dialog_->OKBtnClick(dialog_->OKBtn);
        EXPECT_EQ(dialog_->result(), QDialog::Accepted) << c.West << c.WestLetter;
        EXPECT_DOUBLE_EQ(dialog_->West, c.Expected) << c.West << c.WestLetter;
        EXPECT_EQ(dialog_->North, 90); // 90 30' N gives 90
        EXPECT_NEAR(dialog_->South, -10, 1e-9);
        EXPECT_NEAR(dialog_->East, 20, 1e-9);
    }
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(ExactAreaDialog, RefusedInputKeepsTheDialogOpenWithAMessage)
{
    Load(10, 10, 0, 20);
    dialog_->OKBtnClick(dialog_->OKBtn);
    EXPECT_NE(dialog_->result(), QDialog::Accepted);
    ASSERT_EQ(messages_.Texts.size(), 1u);
    EXPECT_EQ(messages_.Texts[0], "Northern latitude <= Southern latitude");

    // North below South through the hemisphere letters.
    Load(10, 20, 0, 20);
    Row('N').Hemi->setText("S");
    dialog_->OKBtnClick(dialog_->OKBtn);
    EXPECT_NE(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(messages_.Texts.size(), 2u);

    // Decimal degrees: a text that is no number, a negative number, a longitude past 360.
    Load(10, -10, 0, 20);
    dialog_->DPanel1Click(dialog_->DPanel1);
    for (const char* text : {"abc", "-5", "400"}) {
        const size_t before = messages_.Texts.size();
        Row('E').Edit->setText(text);
        dialog_->OKBtnClick(dialog_->OKBtn);
        EXPECT_NE(dialog_->result(), QDialog::Accepted) << text;
        EXPECT_EQ(messages_.Texts.size(), before + 1) << text;
    }
    Row('E').Edit->setText(" 20.50000");
    dialog_->OKBtnClick(dialog_->OKBtn);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog_->East, 20.5);
}

TEST_F(ExactAreaDialog, PolarRules)
{
    CurrentChart->Projection = 3;
    struct Case {
        double North, South;
        bool Accepted;
        const char* Message;
    } cases[] = {{90, 0, true, ""},
                 {90, -10, false, "The Polar projection has a maximum latitude range of 90 degrees"},
                 {80, 10, false, "The Polar projection requires a latitude of 90 North or South"},
                 {0, -90, true, ""}};
    for (const Case& c : cases) {
        messages_.Texts.clear();
        dialog_->setResult(0);
        Load(c.North, c.South, 0, 0);
        dialog_->OKBtnClick(dialog_->OKBtn);
        EXPECT_EQ(dialog_->result() == QDialog::Accepted, c.Accepted) << c.North << " " << c.South;
        if (!c.Accepted) {
            ASSERT_EQ(messages_.Texts.size(), 1u);
            EXPECT_EQ(messages_.Texts[0], c.Message);
        }
    }
}

// Keys typed into a hemisphere box: the row's own letters are the hemisphere, in
// either case and after any editing key; an arrow or another character toggles it.
TEST_F(ExactAreaDialog, TheTypedLetterIsTheHemisphere)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const struct {
        char row;
        double loaded;
        std::vector<Key> keys;
        const char* shown;
    } cases[] = {
        {'N', 10, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_S}}, "S"},
        {'N', -10, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_N}}, "N"},
        {'N', -10, {{Qt::Key_Backspace}, {Qt::Key_N}}, "N"},
        {'S', -10, {{Qt::Key_Delete}, {Qt::Key_N, Qt::ShiftModifier}}, "N"},
        {'S', 10, {{Qt::Key_Backspace}, {Qt::Key_Delete}, {Qt::Key_End}}, "N"},
        {'N', 10, {{Qt::Key_N}, {Qt::Key_N}}, "N"},
        {'W', -10, {{Qt::Key_W}}, "W"},
        {'E', -10, {{Qt::Key_E}}, "E"},
        {'E', 10, {{Qt::Key_X}}, "W"},
        {'W', 10, {{Qt::Key_Up}}, "W"},
        {'W', -10, {{Qt::Key_Down}, {Qt::Key_Down}}, "W"},
    };
    dialog_->show();
    for (const auto& c : cases) {
        dialog_->SetCoordinate(c.row, c.loaded);
        QLineEdit* hemi = Row(c.row).Hemi;
        hemi->setFocus();
        std::string typed;
        for (const Key& k : c.keys) {
            QTest::keyClick(hemi, k.key, k.modifiers);
            typed += QKeySequence(k.key | k.modifiers).toString().toStdString() + " ";
        }
        EXPECT_EQ(Hemi(c.row), c.shown) << c.row << " " << c.loaded << ": " << typed;
    }

    // The spin button toggles; the spin edits take digits and control keys only.
    QTest::mouseClick(Row('S').SpinButton, Qt::LeftButton);
    EXPECT_EQ(Hemi('S'), "S");
    QTest::mouseClick(Row('S').SpinButton, Qt::LeftButton);
    EXPECT_EQ(Hemi('S'), "N");
    EXPECT_FALSE(dialog_->seKeyPress(Row('N').Deg, "7"));
    EXPECT_FALSE(dialog_->seKeyPress(Row('N').Deg, "\b"));
    EXPECT_TRUE(dialog_->seKeyPress(Row('N').Deg, "."));
    EXPECT_TRUE(dialog_->seKeyPress(Row('N').Deg, "-"));
}

// A decimal sign (or an exponent, a minus, a digit past the range) typed into a
// whole-number field (degrees, minutes, seconds) is refused with a message at once;
// the digits typed before keep their meaning, and what the user types on while the
// message is up does not reach the field.
TEST_F(ExactAreaDialog, ADecimalSignInAWholeNumberFieldIsRefusedWithAMessage)
{
    using TSpin = QSpinBox* TGeographicSearch::TRow::*;
    const std::string degrees = "The degrees field takes whole degrees: type the minutes and seconds into "
                                "their own fields, or choose decimal degrees with the Degrees heading.";
    const std::string minutes = "The minutes field takes whole minutes: type the seconds into their own "
                                "field, or choose decimal minutes with the Minutes heading.";
    const std::string seconds = "The seconds field takes whole seconds: choose decimal seconds with the "
                                "Seconds heading to type a fraction.";
    const std::string northDegrees = "The degrees field takes a whole number from 0 to 90.";
    const struct {
        bool decimalComma; // the system's decimal sign is a comma
        char row;
        TSpin field;
        const char* typed; // up to the decimal sign, and after it
        const char* after;
        int shown;
        const std::string& message;
    } cases[] = {
        {false, 'W', &TGeographicSearch::TRow::Deg, "12,", "5", 12, degrees},
        {false, 'W', &TGeographicSearch::TRow::Deg, "12.", "5", 12, degrees},
        {false, 'E', &TGeographicSearch::TRow::Deg, "170,", "25", 170, degrees},
        {false, 'N', &TGeographicSearch::TRow::Deg, "55,", "5", 55, degrees},
        {false, 'S', &TGeographicSearch::TRow::Deg, "12.", "5", 12, degrees},
        {true, 'W', &TGeographicSearch::TRow::Deg, "12,", "5", 12, degrees},
        {true, 'W', &TGeographicSearch::TRow::Deg, "12.", "5", 12, degrees},
        {true, 'N', &TGeographicSearch::TRow::Deg, "12,", "5", 12, degrees},
        {true, 'N', &TGeographicSearch::TRow::Deg, "12.", "5", 12, degrees},
        {false, 'N', &TGeographicSearch::TRow::Min, "30.", "5", 30, minutes},
        {true, 'E', &TGeographicSearch::TRow::Sec, "7,", "5", 7, seconds},
        // An exponent, a minus: no more a whole number of the field than a fraction.
        {false, 'W', &TGeographicSearch::TRow::Deg, "1e", "3", 1, degrees},
        {true, 'N', &TGeographicSearch::TRow::Min, "1-", "5", 1, minutes},
        // A digit past the field's range.
        {false, 'N', &TGeographicSearch::TRow::Deg, "95", "0", 9, northDegrees},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.decimalComma ? "decimal comma, " : "") + c.row + " " + c.typed + c.after);
        std::optional<test::DecimalCommaLocale> comma;
        if (c.decimalComma)
            comma.emplace();
        ShowActive(); // again after the last message box
        Load(0, 0, 0, 0);
        QSpinBox* field = Row(c.row).*c.field;
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        Press(Qt::Key_A, Qt::ControlModifier);
        // The user types on without a pause: the rest arrives while a message is up.
        bool typedOn = false;
        test::ModalMessages shown;
        shown.WhileShown = [&] {
            test::SendText(*dialog_, c.after);
            typedOn = true;
        };
        test::SendText(*dialog_, c.typed);
        if (!typedOn)
            test::SendText(*dialog_, c.after);
        EXPECT_EQ(shown.Texts, std::vector<std::string>{c.message});
        EXPECT_EQ(field->text().toStdString(), std::to_string(c.shown));
        EXPECT_EQ(field->value(), c.shown);
    }
}

// From the keyboard alone: the entry starts at the first bound, Shift+Tab reaches the
// format headings, which show the focus mark, Space or Enter switches the format,
// Enter confirms the dialog from a field and Escape cancels it.
TEST_F(ExactAreaDialog, TheFormatIsSwitchedAndTheDialogClosedFromTheKeyboard)
{
    Load(10, -10, 0, 20);
    ShowActive();
    ASSERT_TRUE(Row('N').Deg->hasFocus());
    for (TCaptionPanel* heading : {dialog_->SPanel1, dialog_->MPanel1, dialog_->DPanel1}) {
        EXPECT_FALSE(test::FocusMarkShown(*heading)) << FromQString(heading->Caption());
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(heading->hasFocus()) << FromQString(heading->Caption());
        EXPECT_TRUE(test::FocusMarkShown(*heading)) << FromQString(heading->Caption());
    }
    Press(Qt::Key_Space);
    EXPECT_EQ(dialog_->FormatLetter(), 'D');
    EXPECT_EQ(FromQString(dialog_->DPanel1->Caption()), "Decimal Degrees");
    Press(Qt::Key_Return); // back to whole degrees, minutes and seconds
    EXPECT_EQ(dialog_->FormatLetter(), '-');
    EXPECT_TRUE(dialog_->isVisible()) << "Enter on a heading switches, it does not confirm";
    Press(Qt::Key_Space);
    ASSERT_EQ(dialog_->FormatLetter(), 'D');

    // Tab goes on to the first bound's decimal field: type it, Enter confirms.
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Row('N').Edit->hasFocus());
    Press(Qt::Key_A, Qt::ControlModifier);
    test::SendText(*dialog_, "12.5");
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog_->North, 12.5);
    EXPECT_FALSE(dialog_->isVisible());

    // A new dialog, cancelled with Escape.
    dialog_ = std::make_unique<TGeographicSearch>();
    ShowActive();
    Press(Qt::Key_Escape);
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(ExactAreaDialog, StylesConvertTheRows)
{
    Load(30.51, 0, 0, 0); // 30 30' 36"
    dialog_->MPanel1Click(dialog_->MPanel1);
    EXPECT_EQ(FromQString(Row('N').Edit->text()), "30.60000");
    EXPECT_FALSE(Row('N').Edit->isHidden());
    EXPECT_TRUE(Row('N').Min->isHidden());
    EXPECT_EQ(dialog_->FormatLetter(), 'M');
    Row('N').Edit->setText("59.999");
    dialog_->MPanel1Click(dialog_->MPanel1); // back: the carry reaches the degrees
    EXPECT_EQ(Row('N').Deg->value(), 31);
    EXPECT_EQ(Row('N').Min->value(), 0);
    EXPECT_EQ(Row('N').Sec->value(), 0);

    dialog_->SPanel1Click(dialog_->SPanel1);
    EXPECT_EQ(dialog_->FormatLetter(), 'S');
    dialog_->DPanel1Click(dialog_->DPanel1);
    EXPECT_EQ(dialog_->FormatLetter(), 'D');
    EXPECT_EQ(FromQString(Row('N').Edit->text()), "31.00000");
    Row('N').Edit->setText("12.5");
    dialog_->DPanel1Click(dialog_->DPanel1); // back to decimal seconds
    EXPECT_EQ(dialog_->FormatLetter(), 'S');
    EXPECT_EQ(Row('N').Deg->value(), 12);
    EXPECT_EQ(Row('N').Min->value(), 30);
    EXPECT_EQ(FromQString(Row('N').Edit->text()), " 0.00000");

    dialog_->ClearBtnClick(dialog_->ClearBtn);
    EXPECT_EQ(Row('N').Deg->value(), 0);
    EXPECT_EQ(Hemi('S'), "N");
    EXPECT_EQ(Hemi('W'), "E");
}

TEST_F(ExactAreaDialog, ASwitchOfStyleStartsFromTheTypedValue)
{
    Load(30.51, 0, 0, 0);
    dialog_->show();
    QLineEdit* edit = Row('N').Edit;
    const auto type = [edit](const QString& text) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    };
    // Decimal seconds typed, then decimal minutes.
    QTest::mouseClick(dialog_->SPanel1, Qt::LeftButton);
    type("30");
    QTest::mouseClick(dialog_->MPanel1, Qt::LeftButton);
    EXPECT_EQ(FromQString(edit->text()), "30.50000");
    // Decimal minutes typed, then decimal degrees.
    type("45");
    QTest::mouseClick(dialog_->DPanel1, Qt::LeftButton);
    EXPECT_EQ(FromQString(edit->text()), "30.75000");
}

TEST_F(ExactAreaDialog, TheStyleIsStoredAndRestored)
{
    EXPECT_EQ(StoredFormat(), "(none)");
    StoreFormat("M");
    Load(30.51, 0, 0, 0);
    dialog_->show();
    EXPECT_EQ(FromQString(Row('N').Edit->text()), "30.60000");
    dialog_->reject();
    EXPECT_EQ(StoredFormat(), "M");

    // Cancel after switching to decimal degrees still stores "D".
    dialog_ = std::make_unique<TGeographicSearch>();
    dialog_->show();
    dialog_->DPanel1Click(dialog_->DPanel1);
    dialog_->reject();
    EXPECT_EQ(StoredFormat(), "D");

    // The whole style stores "-".
    dialog_ = std::make_unique<TGeographicSearch>();
    dialog_->show();
    dialog_->DPanel1Click(dialog_->DPanel1);
    EXPECT_EQ(dialog_->FormatLetter(), '-');
    Load(10, 0, 0, 0);
    dialog_->OKBtnClick(dialog_->OKBtn);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(StoredFormat(), "-");
}

} // namespace
} // namespace torva
