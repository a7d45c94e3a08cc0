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
#include "app/SpinEdit.h"
#include "app/frmExport.h"
#include "app/frmSelect.h"
#include "app/frmValueDialog.h"
#include "core/uChart.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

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

    std::function<int(TExportFrm&)> export_ = TExportFrm::ShowModal;
};

// A field, the menu command whose dialog holds it and what the field takes.
struct NumberField {
    std::vector<const char*> Menu;
    const char* Name; // the field's object name
    std::string Message;
    bool Minus;       // a minus sign is taken (a western longitude)
    bool FiveDigits;  // five digits are more than it takes
    const char* Choice = nullptr; // the radio button that enables the field
};

const NumberField Fields[] = {
    {{"Map1", "Adjacent1", "Overlap1"}, "seOverlap", "Area overlap (%) takes a whole number from 0 to 100.", false,
     false},
    {{"Select1", "Projection1", "CentralMeridian1"}, "seCentreLon",
     "Centre Longitude takes a whole number from -180 to 180.", true, false},
    {{"Select1", "Colour1", "DiscreteGradation"}, "seBand",
     "Band width (Metres) takes a whole number from 1 to 5000.", false, false},
    {{"Select1", "ChartDef"}, "seCentre", "Central Meridian takes a whole number from -180 to 180.", true, false,
     "rbPolar"},
    {{"Select1", "ChartDef"}, "seDiscrete", "Discrete band (Metres) takes a whole number from 1 to 5000.", false,
     false, "rbDiscrete"},
    {{"File1", "Export1", "ExportGrid"}, "seDegrees", "Degrees decimal places takes a whole number from 0 to 10.",
     false, true},
    {{"File1", "Export1", "ExportGrid"}, "seMinutes", "Minutes decimal places takes a whole number from 0 to 8.",
     false, true},
    {{"File1", "Export1", "ExportGrid"}, "seSeconds", "Seconds decimal places takes a whole number from 0 to 6.",
     false, true},
};

// Every typing in every field: the refused keys with the field's message, the typed
// number as it was; a minus where a western longitude goes is taken.
TEST_F(WholeNumberFields, AKeyTheFieldCannotTakeIsRefusedWithWhatItTakes)
{
    CurrentChart->GridDataDisplay = 1;
    MenuItems().SetEnabled("ExportGrid", true);
    for (const NumberField& field : Fields) {
        SCOPED_TRACE(field.Name);
        int runs = 0;
        const auto type = [&](QDialog& dialog) {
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
            if (spin != nullptr) {
                for (const test::TypedNumber& typed : test::DecimalAndOtherKeys())
                    test::TypeIntoField(*spin, typed, field.Message);
                test::TypeIntoField(*spin, test::MinusOne, field.Message, field.Minus);
                if (field.FiveDigits)
                    test::TypeIntoField(*spin, {"9", Qt::Key_9, Qt::NoModifier, "9", "999"}, field.Message);
            }
            dialog.reject();
            return int(QDialog::Rejected);
        };
        test::DialogAnswer small(type);
        ExecuteChartDialog = [&](TSelectFrm& d) { return type(d); };
        TExportFrm::ShowModal = [&](TExportFrm& d) { return type(d); };
        ASSERT_TRUE(menu_->Click(field.Menu));
        EXPECT_EQ(runs, 1);
    }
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
