// The chart dialog's Ok clicked through the X server straight from a field whose exit
// draws: the click that leaves the field ends the dialog. (The exit runs while the
// press is delivered; events it processes then must not hand the button its release
// before its press.)
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>

#include "OnADesktop.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"

namespace torva::test {
namespace {

TEST_F(OnADesktop, OkClickedFromTheDiscreteBandEndsTheChartDialog)
{
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    int dialogs = 0;
    ExecuteChartDialog = [&](TSelectFrm& Dialog) {
        ++dialogs;
        AnswerInItsLoop(Dialog, "Ok clicked from the discrete band", [&]() -> ::testing::AssertionResult {
            Dialog.PageControl1->setCurrentWidget(Dialog.tsPalette);
            if (::testing::AssertionResult clicked = ClickOn(*Dialog.rbDiscrete); !clicked)
                return clicked;
            if (::testing::AssertionResult chosen = Settled([&] { return Dialog.seDiscrete->isEnabled(); }); !chosen)
                return chosen << " (Discrete clicked)";
            if (::testing::AssertionResult clicked = ClickOn(*Dialog.seDiscrete); !clicked)
                return clicked;
            if (::testing::AssertionResult focused = Settled([&] { return Dialog.seDiscrete->hasFocus(); }); !focused)
                return focused << " (the band clicked)";
            return ClickOn(*Dialog.OKBtn);
        });
        return RunChartDialogModal(Dialog);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    EXPECT_TRUE(Settled([&] { return dialogs == 1 && SelectFrm == nullptr; })) << "the chart dialog ended by its Ok";
}

} // namespace
} // namespace torva::test
