// The main window closed through the window manager while the program works under a
// command that handles events: the chart dialog hidden for a pick on the map, the
// redraw after the dialog's OK on a polar chart, a grid export behind its busy notice.
// The close comes while the command runs; it is refused, the command goes on to its
// end, and the program with it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <X11/keysym.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "OnADesktop.h"
#include "app/DialogControls.h"
#include "app/MainFormChart.h"
#include "app/frmExport.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "mapview/uMsg.h"

namespace torva::test {
namespace {

// Counts the close events the main window receives, refused ones too, and the busy
// notices shown; runs a step inside the command as its busy notice shows.
class tCommandWatch : public QObject {
public:
    explicit tCommandWatch(QObject& MainWindow) : main_(MainWindow) { qApp->installEventFilter(this); }
    ~tCommandWatch() override { qApp->removeEventFilter(this); }

    int Closes = 0;
    int BusyNotices = 0;
    std::function<void()> OnBusyNotice;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == &main_ && Event->type() == QEvent::Close)
            ++Closes;
        if (Event->type() == QEvent::Show && qobject_cast<TqxvMsg*>(Watched) != nullptr) {
            ++BusyNotices;
            if (OnBusyNotice)
                std::exchange(OnBusyNotice, nullptr)();
        }
        return false;
    }

private:
    QObject& main_;
};

class OnADesktopBusy : public OnADesktop {
protected:
    void SetUp() override
    {
        OnADesktop::SetUp();
        watch_ = std::make_unique<tCommandWatch>(*window_);
    }
    void TearDown() override
    {
        watch_.reset();
        OnADesktop::TearDown();
    }

    // The window manager's close of the main window, handled by the program before this
    // returns: inside the command that calls it.
    ::testing::AssertionResult CloseMainWindowHere()
    {
        const int closes = watch_->Closes;
        desktop_.Close(Id(window_.get()));
        if (QTest::qWaitFor([&] { return watch_->Closes > closes; }, time_.StepMs()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window manager's close of the main window did not reach it; "
                                             << Seen();
    }
    // The close handled here and refused: the main window is still shown.
    bool CloseRefusedHere()
    {
        const ::testing::AssertionResult closed = CloseMainWindowHere();
        EXPECT_TRUE(closed);
        return closed && window_->isVisible();
    }
    // Then runs Step once Condition holds, inside whatever loop then runs (OnADesktop's
    // When); when it does not hold in time, the chart dialog is ended, and the command
    // and the test with it.
    void When(const std::string& What, std::function<bool()> Condition, std::function<void()> Step)
    {
        OnADesktop::When(What, std::move(Condition), std::move(Step), [this] { EndChartDialog(); });
    }
    // A step of the command failed: the test fails saying Why, and the chart dialog is
    // ended.
    void Abandon(const std::string& Why)
    {
        ADD_FAILURE() << Why;
        EndChartDialog();
    }
    // The pick's map closed, the dialog cancelled: each look until the dialog has gone.
    void EndChartDialog()
    {
        const auto ended = [] {
            if (SelectFrm != nullptr && SelectFrm->PickingOnMap && MapFrm != nullptr)
                MapFrm->close();
            else if (SelectFrm != nullptr && SelectFrm->isVisible())
                SelectFrm->reject();
            return SelectFrm == nullptr;
        };
        OnADesktop::When("the chart dialog ended", ended, [] {}, [] {});
    }
    // The program went on: the main window is open and takes commands, a map shows.
    ::testing::AssertionResult WentOn()
    {
        return Settled([this] {
            return window_->isVisible() && window_->isEnabled() && CurrentChart != nullptr && MapFrm != nullptr &&
                   MapFrm->isVisible() && desktop_.Shown(Id(window_.get()));
        });
    }

    std::unique_ptr<tCommandWatch> watch_;
};

TEST_F(OnADesktopBusy, ACloseWhileTheChartDialogIsHiddenForAPickIsRefused)
{
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    bool refused = false;
    bool escaped = false;
    ExecuteChartDialog = [&](TSelectFrm& Dialog) {
        const auto inFront = [&] { return Dialog.isVisible() && desktop_.Active() == Id(&Dialog); };
        // Select Area: the dialog hides and the overview map takes the mouse.
        When("the chart dialog in front", inFront, [&] {
            if (const ::testing::AssertionResult clicked = ClickOn(*Dialog.btnSelect); !clicked)
                return Abandon("no click on Select Area: " + std::string(clicked.message()));
            // The overview drawn: its busy notice has come and gone.
            const int notices = watch_->BusyNotices;
            When("the pick's overview map drawn after the click on Select Area",
                 [&, notices] {
                     return Dialog.PickingOnMap && !Dialog.isVisible() && watch_->BusyNotices > notices &&
                            qxvMsg == nullptr && MapFrm != nullptr && MapFrm->isVisible() && !MapFrm->Redrawing;
                 },
                 [&] {
                     refused = CloseRefusedHere() && CurrentChart != nullptr;
                     // The overview closed without a pick: the dialog comes back; Escape.
                     desktop_.Close(Id(MapFrm));
                     When("the chart dialog in front again after the overview map closed", inFront, [&] {
                         AnswerInItsLoop(Dialog, "Escape in the chart dialog", [&] {
                             ::testing::AssertionResult typed = TypeInto(Dialog, {XK_Escape});
                             escaped = typed;
                             return typed;
                         });
                     });
                 });
        });
        return RunChartDialogModal(Dialog);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    ASSERT_TRUE(Settled([] { return SelectFrm == nullptr; }));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(WentOn());
}

TEST_F(OnADesktopBusy, ACloseDuringTheRedrawAfterOkOnAPolarChartIsRefused)
{
    bool refused = false;
    watch_->OnBusyNotice = [&] { refused = CloseRefusedHere(); };
    AnswerOk(90, 30, -180, 180, 3);
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(WentOn());
    EXPECT_NE(dynamic_cast<const tPolarObj*>(CurrentProjection), nullptr);
}

TEST_F(OnADesktopBusy, ACloseDuringAnExportIsRefused)
{
    const std::string file = program_ + "export.asc";
    const auto restore = qScopeGuard([previous = TExportFrm::ShowModal] { TExportFrm::ShowModal = previous; });
    TExportFrm::ShowModal = [&](TExportFrm& Form) {
        Form.editGFile->setText(QString::fromStdString(file));
        Form.rgGridFormat->SetItemIndex(2);
        Form.rgGridFormatClick();
        Form.btnOK->click();
        return Form.result();
    };
    bool refused = false;
    watch_->OnBusyNotice = [&] { refused = CloseRefusedHere(); };
    ASSERT_TRUE(menu_->Click({"File1", "Export1", "ExportGrid"}));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(WentOn());
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
} // namespace torva::test
