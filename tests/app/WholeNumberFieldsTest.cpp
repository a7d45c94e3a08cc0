// Keys typed into the whole-number fields of the dialogs the menus open (the value
// dialogs, the chart dialog's central meridian and discrete band, the grid export's
// decimal places): a key the field can't take is refused at once with a message that
// says what the field takes, and the number typed before keeps its meaning.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "DialogAnswer.h"
#include "MapInFront.h"
#include "QtDialogAnswers.h"
#include "WholeNumberTyping.h"
#include "app/DialogControls.h"
#include "app/SpinEdit.h"
#include "app/frmExport.h"
#include "app/frmSelect.h"
#include "app/frmValueDialog.h"
#include "app/Geogsrch5.h"
#include "core/uProjection.h"
#include "mapview/frmCarter.h"
#include "mapview/frmMap.h"
#include "core/uChart.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// A field, the menu command whose dialog holds it and what the field takes.
struct NumberField {
    std::vector<const char*> Menu;
    const char* Name; // the field's object name
    std::string Message;
    bool Minus;       // a minus sign is taken (a western longitude)
    bool FiveDigits;  // five digits are more than it takes
    const char* Beyond; // a number past what it takes
    const char* Choice = nullptr; // the radio button that enables the field
};

const NumberField Fields[] = {
    {{"Map1", "Adjacent1", "Overlap1"}, "seOverlap", "Area overlap (%) takes a whole number from 0 to 100.", false,
     false, "1234567"},
    {{"Select1", "Projection1", "CentralMeridian1"}, "seCentreLon",
     "Centre Longitude takes a whole number from -180 to 180.", true, false, "1234567"},
    {{"Select1", "Colour1", "DiscreteGradation"}, "seBand",
     "Band width (Metres) takes a whole number from 1 to 5000.", false, false, "1234567"},
    {{"Select1", "ChartDef"}, "seCentre", "Central Meridian takes a whole number from -180 to 180.", true, false,
     "1234567", "rbPolar"},
    {{"Select1", "ChartDef"}, "seDiscrete", "Discrete band (Metres) takes a whole number from 1 to 5000.", false,
     false, "5001", "rbDiscrete"},
    {{"File1", "Export1", "ExportGrid"}, "seDegrees", "Degrees decimal places takes a whole number from 0 to 10.",
     false, true, "11"},
    {{"File1", "Export1", "ExportGrid"}, "seMinutes", "Minutes decimal places takes a whole number from 0 to 8.",
     false, true, "9"},
    {{"File1", "Export1", "ExportGrid"}, "seSeconds", "Seconds decimal places takes a whole number from 0 to 6.",
     false, true, "7"},
};

// A text pasted into a field, and the message that refuses it (empty: taken).
struct Pasted {
    QString Text;
    std::string Message;
};

// The texts a field refuses with `Refusal` (a decimal sign either way, which Qt's spin
// box reads as the C locale's or the German group separator, an exponent, a minus
// where no negative number goes) or with `Rule` (a number past its range, where it
// has one), and last a number it takes.
std::vector<Pasted> Pastes(const std::string& Refusal, const std::string& Rule, bool Minus,
                           const std::string& Beyond = {})
{
    std::vector<Pasted> texts = {{"12,5", Refusal}, {"12.5", Refusal}, {"1e3", Refusal},
                                 {"-1", Minus ? std::string() : Refusal}};
    if (!Beyond.empty())
        texts.push_back({QString::fromStdString(Beyond), Rule});
    texts.push_back({"5", {}});
    return texts;
}

// Each text pasted each way, and a text the field refuses and one it takes dropped.
void PasteAndDrop(QWidget& Field, const std::vector<Pasted>& Texts, bool TakesDrops)
{
    for (const Pasted& pasted : Texts)
        test::PasteIntoField(Field, pasted.Text, pasted.Message);
    test::DropIntoField(Field, Texts.front().Text, Texts.front().Message, TakesDrops);
    test::DropIntoField(Field, Texts.back().Text, Texts.back().Message, TakesDrops);
}

class WholeNumberFields : public MapInFront {
protected:
    void SetUp() override
    {
        MapInFront::SetUp();
        // A polar cap: Central Meridian is offered.
        OpenMapInFront(90, 50, -180, 180);
    }
    void TearDown() override
    {
        TExportFrm::ShowModal = export_;
        MapInFront::TearDown();
    }

    // Each field's dialog opened through its menu command and shown, the radio button
    // that enables the field chosen; Use runs on the field in the dialog's loop, then
    // the dialog is cancelled.
    void InEachField(const std::function<void(const NumberField&, QSpinBox&)>& Use)
    {
        CurrentChart->GridDataDisplay = 1; // a grid shown: its export is offered
        MenuItems().SetEnabled("ExportGrid", true);
        for (const NumberField& field : Fields) {
            SCOPED_TRACE(field.Name);
            int runs = 0;
            const auto use = [&](QDialog& dialog) {
                ++runs;
                dialog.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                if (field.Choice != nullptr)
                    if (auto* choice = dialog.findChild<QRadioButton*>(field.Choice)) {
                        test::FocusField(*choice);
                        QTest::mouseClick(choice, Qt::LeftButton);
                    }
                auto* spin = dialog.findChild<QSpinBox*>(field.Name);
                EXPECT_NE(spin, nullptr);
                if (spin != nullptr)
                    Use(field, *spin);
                dialog.reject();
                return int(QDialog::Rejected);
            };
            test::DialogAnswer small(use);
            ExecuteChartDialog = [&](TSelectFrm& d) { return use(d); };
            TExportFrm::ShowModal = [&](TExportFrm& d) { return use(d); };
            ASSERT_TRUE(menu_->Click(field.Menu));
            EXPECT_EQ(runs, 1);
        }
    }

    std::function<int(TExportFrm&)> export_ = TExportFrm::ShowModal;
};

// Every typing in every field: the refused keys with the field's message, the typed
// number as it was; a minus where a western longitude goes is taken.
TEST_F(WholeNumberFields, AKeyTheFieldCannotTakeIsRefusedWithWhatItTakes)
{
    InEachField([](const NumberField& field, QSpinBox& spin) {
        for (const test::TypedNumber& typed : test::DecimalAndOtherKeys())
            test::TypeIntoField(spin, typed, field.Message);
        test::TypeIntoField(spin, test::MinusOne, field.Message, field.Minus);
        if (field.FiveDigits)
            test::TypeIntoField(spin, {"9", Qt::Key_9, Qt::NoModifier, "9", "999"}, field.Message);
    });
}

// Every field, under the C locale and a German one, a text pasted with Ctrl+V,
// Shift+Insert or the context menu: what the field can't take is refused with the
// field's message and the number there stays (Qt's spin box of the discrete band would
// read "12,5", or "12.5" in German, as 125); what it takes is pasted. A spin box takes
// no drop.
TEST_F(WholeNumberFields, APastedTextTheFieldCannotTakeIsRefusedWithWhatItTakes)
{
    test::UnderCAndGerman([this](bool german) {
        InEachField([german](const NumberField& field, QSpinBox& spin) {
            if (german) {
                EXPECT_EQ(spin.locale().language(), QLocale::German);
            }
            PasteAndDrop(spin, Pastes(field.Message, field.Message, field.Minus, field.Beyond), false);
        });
    });
}

// The chart dialog's discrete band with a number typed, its context menu opened and
// closed: the menu does not leave the field (the band is taken and the palettes drawn
// only when the field is left), as a line edit keeps its focus under its menu.
TEST_F(WholeNumberFields, OpeningTheDiscreteBandsContextMenuDoesNotLeaveTheField)
{
    const uint16_t band = CurrentChart->DiscreteBand;
    const QString typed = band == 250 ? "260" : "250";
    int runs = 0;
    ExecuteChartDialog = [&](TSelectFrm& dialog) {
        ++runs;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        test::FocusField(*dialog.rbDiscrete);
        QTest::mouseClick(dialog.rbDiscrete, Qt::LeftButton);
        test::FocusField(*dialog.seDiscrete);
        test::SendKey(dialog, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        test::SendText(dialog, typed);
        test::ModalMessages shown;
        uint16_t underMenu = 0;
        EXPECT_TRUE(test::InContextMenu(*dialog.seDiscrete, [&](QMenu& menu) {
            underMenu = CurrentChart->DiscreteBand;
            QTest::keyClick(&menu, Qt::Key_Escape);
        }));
        EXPECT_EQ(underMenu, band) << "the menu took the band";
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.seDiscrete->hasFocus(); }));
        test::SendKey(dialog, Qt::Key_Tab);
        EXPECT_EQ(CurrentChart->DiscreteBand, typed.toInt());
        EXPECT_EQ(shown.Texts, std::vector<std::string>{});
        dialog.reject();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    EXPECT_EQ(runs, 1);
}

// A map of the Atlantic in front: every area row of the chart dialog and of
// Select > Area > Exact offered, and Carter's depth asked at a click on the map.
class WholeNumberFieldsOfAnAtlanticMap : public MapInFront {
protected:
    void SetUp() override
    {
        MapInFront::SetUp();
        OpenMapInFront(60, -60, -90, 90);
    }
    void TearDown() override
    {
        ExecuteExactAreaDialog = exact_;
        TCarterFrm::ShowModal = carter_;
        MapInFront::TearDown();
    }

    std::function<int(TGeographicSearch&)> exact_ = ExecuteExactAreaDialog;
    std::function<int(TCarterFrm&)> carter_ = TCarterFrm::ShowModal;
};

// The degrees, minutes and seconds of each area row, in the chart dialog and in
// Select > Area > Exact, under the C locale and a German one: a pasted text with a
// character other than a digit is refused with the message that says where a fraction
// goes, a number past the field's range with the range, and the number there stays.
TEST_F(WholeNumberFieldsOfAnAtlanticMap, APastedTextAnAreaFieldCannotTakeIsRefused)
{
    const std::string fraction[3] = {
        "The degrees field takes whole degrees: type the minutes and seconds into their own fields, or choose "
        "decimal degrees with the Degrees heading.",
        "The minutes field takes whole minutes: type the seconds into their own field, or choose decimal minutes "
        "with the Minutes heading.",
        "The seconds field takes whole seconds: choose decimal seconds with the Seconds heading to type a fraction."};
    const char* const names[3] = {"degrees", "minutes", "seconds"};
    const char* const parts[3] = {"Deg1", "Min1", "Sec1"};
    const auto pasteIntoRows = [&](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Whole degrees, minutes and seconds: a click on each heading that offers
        // decimals.
        for (const char* heading : {"DPanel1", "MPanel1", "SPanel1"})
            if (auto* panel = dialog.findChild<TCaptionPanel*>(heading); panel && panel->Caption().startsWith("Decimal"))
                QTest::mouseClick(panel, Qt::LeftButton);
        for (const char row : std::string("NSWE"))
            for (int part = 0; part < 3; ++part) {
                const std::string name = row + std::string(parts[part]);
                SCOPED_TRACE(name);
                auto* spin = dialog.findChild<QSpinBox*>(QString::fromStdString(name));
                if (spin == nullptr) {
                    ADD_FAILURE() << "no field " << name;
                    continue;
                }
                const std::string rule = std::string("The ") + names[part] + " field takes a whole number from 0 to " +
                                         std::to_string(spin->maximum()) + ".";
                PasteAndDrop(*spin, Pastes(fraction[part], rule, false, std::to_string(spin->maximum() + 1)), false);
            }
        dialog.reject();
        return int(QDialog::Rejected);
    };
    test::UnderCAndGerman([&](bool) {
        int runs = 0;
        ExecuteChartDialog = [&](TSelectFrm& d) {
            ++runs;
            return pasteIntoRows(d);
        };
        ExecuteExactAreaDialog = [&](TGeographicSearch& d) {
            ++runs;
            return pasteIntoRows(d);
        };
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        ASSERT_TRUE(menu_->Click({"Select1", "SelectArea", "Exact1"}));
        EXPECT_EQ(runs, 2);
    });
}

// Map > Query > Carter's Tables, a click on the map: the depth field, under the C locale and
// a German one, refuses a pasted or dropped text that is no whole number of metres
// with its message and keeps the depth there; a whole number is pasted or dropped.
TEST_F(WholeNumberFieldsOfAnAtlanticMap, APastedOrDroppedDepthThatIsNoWholeNumberIsRefused)
{
    ASSERT_TRUE(menu_->Click({"Map1", "Search1", "Carter1"}));
    const std::string rule = "Depth (m) takes a whole number from 0 to 65535.";
    test::UnderCAndGerman([&](bool) {
        int runs = 0;
        TCarterFrm::ShowModal = [&](TCarterFrm& Form) {
            ++runs;
            Form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
            PasteAndDrop(*Form.medDepth, Pastes(rule, rule, false), true);
            Form.reject();
            return Form.result();
        };
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(-30, 0, x, y);
        QTest::mouseMove(MapFrm->windowHandle(), QPoint(x, y));
        QTest::mouseClick(MapFrm->windowHandle(), Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_EQ(runs, 1);
    });
}

// Map > Adjacent > Overlap, "12,5" and Enter as a user types them: the message comes
// at the comma, and the overlap stored is the 12 typed before it (not 125, nor the
// 100 it would be clamped to).
TEST_F(WholeNumberFields, TheOverlapTypedBeforeARefusedCommaIsTheOneStored)
{
    IMenuItems& items = MenuItems();
    items.SetCaption("Overlap1", "&Overlap [ 25%]");
    test::DialogAnswer answer([](QDialog& dialog) {
        auto& value = dynamic_cast<TValueDialog&>(dialog);
        dialog.show();
        test::FocusField(*value.Edit);
        test::ModalMessages shown;
        shown.WhileShown = [&] { test::SendText(dialog, "5"); };
        test::SendKey(dialog, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        test::SendText(dialog, "12,");
        EXPECT_EQ(shown.Texts, std::vector<std::string>{"Area overlap (%) takes a whole number from 0 to 100."});
        test::SendKey(dialog, Qt::Key_Return);
        return dialog.result();
    });
    ASSERT_TRUE(menu_->Click({"Map1", "Adjacent1", "Overlap1"}));
    EXPECT_EQ(answer.Runs, 1);
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [ 12%]");
}

// File > Page Setup, a comma typed into a margin in Qt's dialog under the C locale,
// where the field would read it as a thousands separator ("2,5": 25): refused at once
// with the sign the field takes, and the margin typed before stays.
TEST_F(WholeNumberFields, PageSetupMarginsRefuseADecimalSignNotTheirs)
{
    int runs = 0;
    test::QtDialogAnswers answers({[&](QDialog& dialog) {
        ++runs;
        auto* right = dialog.findChild<QDoubleSpinBox*>("rightMargin");
        ASSERT_NE(right, nullptr);
        test::FocusField(*right);
        test::SendKey(dialog, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        test::ModalMessages shown;
        shown.WhileShown = [&] { test::SendText(dialog, "5"); };
        test::SendText(dialog, "2,");
        EXPECT_EQ(shown.Texts,
                  std::vector<std::string>{"The margins take a number with a decimal point (\".\"), such as 1.5."});
        // The field, left for the message, shows the 2 typed before in its own format.
        EXPECT_EQ(right->value(), 2.0) << FromQString(right->text());
        dialog.reject();
    }});
    ASSERT_TRUE(menu_->Click({"File1", "PageSetup1"}));
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace torva
