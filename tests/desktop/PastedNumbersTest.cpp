// The middle button pastes the X selection into a whole-number field of the chart
// dialog, through the X server, under the C locale and a German one: a text the field
// can't take (a decimal sign, which Qt's spin box of the discrete band reads as a group
// separator) is refused with the field's message and the number there stays; a number
// is pasted where the button was pressed. (The app tests paste with the keys and the
// context menu, and drop: the offscreen platform has no X selection.)
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>

#include <X11/keysym.h>

#include <optional>
#include <string>
#include <vector>

#include "OnADesktop.h"
#include "app/DialogControls.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "platform/PastedText.h"
#include "tests/app/WholeNumberTyping.h"

namespace torva::test {
namespace {

class MiddleButtonPaste : public OnADesktop {
protected:
    // Field focused by a click, "3" typed into it, then Text put in the X selection
    // and pasted with the middle button in the field's middle: refused with Message
    // (and no other) while the field keeps its "3", or, when Message is empty, taken
    // where the button was pressed.
    ::testing::AssertionResult PasteWithTheMiddleButton(QSpinBox& Field, const QString& Text,
                                                        const std::string& Message)
    {
        if (::testing::AssertionResult clicked = ClickOn(Field); !clicked)
            return clicked;
        if (::testing::AssertionResult typed = TypeInto(Field, {XK_Control_L, XK_a}); !typed)
            return typed;
        if (::testing::AssertionResult typed = TypeInto(Field, {XK_3}); !typed)
            return typed;
        if (::testing::AssertionResult three = Settled([&] { return Field.text() == "3"; }); !three)
            return three << " (\"3\" typed; the field shows \"" << Field.text().toStdString() << "\")";
        QGuiApplication::clipboard()->setText(Text, QClipboard::Selection);
        messages_.Texts.clear();
        QLineEdit& edit = *EditOf(Field);
        const QPoint middle = edit.rect().center();
        const QString taken = QString("3").insert(edit.cursorPositionAt(middle), Text);
        const std::optional<QPoint> at = OnScreen(edit, middle);
        if (!at)
            return ::testing::AssertionFailure() << "the field is not on the screen";
        desktop_.Click(*at, 2);
        const std::vector<std::string> said = Message.empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{Message};
        const QString shown = Message.empty() ? taken : QString("3");
        ::testing::AssertionResult pasted =
            Settled([&] { return messages_.Texts == said && Field.text() == shown; });
        if (!pasted)
            return pasted << " (\"" << Text.toStdString() << "\" pasted: the field shows \""
                          << Field.text().toStdString() << "\", " << messages_.Texts.size() << " messages)";
        return pasted;
    }
};

TEST_F(MiddleButtonPaste, AMiddleButtonPasteFollowsTheFieldsRule)
{
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    const std::string band = "Discrete band (Metres) takes a whole number from 1 to 5000.";
    const std::string degrees = "The degrees field takes whole degrees: type the minutes and seconds into their "
                                "own fields, or choose decimal degrees with the Degrees heading.";
    UnderCAndGerman([&](bool german) {
        // The locale's group separator.
        const QString separated = german ? "12.5" : "12,5";
        int dialogs = 0;
        ExecuteChartDialog = [&](TSelectFrm& Dialog) {
            ++dialogs;
            AnswerInItsLoop(Dialog, "the middle-button pastes", [&]() -> ::testing::AssertionResult {
                // Whole degrees, minutes and seconds on the area page: a click on each
                // heading that offers decimals.
                Dialog.PageControl1->setCurrentWidget(Dialog.tsArea);
                for (TCaptionPanel* heading : {Dialog.DPanel1, Dialog.MPanel1, Dialog.SPanel1}) {
                    const auto whole = [heading] { return !heading->Caption().startsWith("Decimal"); };
                    if (whole())
                        continue;
                    if (::testing::AssertionResult clicked = ClickOn(*heading); !clicked)
                        return clicked;
                    if (::testing::AssertionResult switched = Settled(whole); !switched)
                        return switched << " (" << heading->objectName().toStdString() << " clicked)";
                }
                // The discrete palette chosen on its page: its band is offered.
                Dialog.PageControl1->setCurrentWidget(Dialog.tsPalette);
                if (::testing::AssertionResult clicked = ClickOn(*Dialog.rbDiscrete); !clicked)
                    return clicked;
                if (::testing::AssertionResult chosen = Settled([&] { return Dialog.seDiscrete->isEnabled(); }); !chosen)
                    return chosen << " (Discrete clicked)";
                for (const auto& [field, message, page] :
                     {std::tuple{Dialog.seDiscrete, band, Dialog.tsPalette},
                      std::tuple{Dialog.AreaRows[2].Deg, degrees, Dialog.tsArea}}) {
                    Dialog.PageControl1->setCurrentWidget(page);
                    for (const auto& [text, refusal] : {std::pair{separated, message}, std::pair{QString("2"), std::string()}})
                        if (::testing::AssertionResult pasted = PasteWithTheMiddleButton(*field, text, refusal); !pasted)
                            return pasted << " in " << field->objectName().toStdString();
                }
                Dialog.reject();
                return ::testing::AssertionSuccess();
            });
            return RunChartDialogModal(Dialog);
        };
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        ASSERT_TRUE(Settled([&] { return dialogs == 1 && SelectFrm == nullptr; }));
    });
}

} // namespace
} // namespace torva::test
