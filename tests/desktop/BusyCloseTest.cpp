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
    bool CloseMainWindowHere()
    {
        const int closes = watch_->Closes;
        desktop_.Close(Id(window_.get()));
        return QTest::qWaitFor([&] { return watch_->Closes > closes; }, 60000);
    }
    // Then runs When's step once Condition holds, inside whatever loop then runs.
    void When(std::function<bool()> Condition, std::function<void()> Step)
    {
        QTimer::singleShot(0, window_.get(), [this, Condition = std::move(Condition), Step = std::move(Step)] {
            if (Condition())
                Step();
            else
                When(Condition, Step);
        });
    }
    // The program went on: the main window is open and takes commands, a map shows.
    bool WentOn()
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
        // Select Area: the dialog hides and the overview map takes the mouse.
        When([&] { return Dialog.isVisible() && desktop_.Active() == Id(&Dialog); },
             [&] { desktop_.Click(Dialog.btnSelect->mapToGlobal(Dialog.btnSelect->rect().center())); });
        // The overview drawn: its busy notice has come and gone.
        const int notices = watch_->BusyNotices;
        When([&, notices] {
                 return Dialog.PickingOnMap && !Dialog.isVisible() && watch_->BusyNotices > notices &&
                        qxvMsg == nullptr && MapFrm != nullptr && MapFrm->isVisible() && !MapFrm->Redrawing;
             },
             [&] {
                 refused = CloseMainWindowHere() && window_->isVisible() && CurrentChart != nullptr;
                 // The overview closed without a pick: the dialog comes back; Escape.
                 desktop_.Close(Id(MapFrm));
                 When([&] { return Dialog.isVisible() && desktop_.Active() == Id(&Dialog); }, [&] {
                     desktop_.Keys({XK_Escape});
                     escaped = true;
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
    watch_->OnBusyNotice = [&] { refused = CloseMainWindowHere() && window_->isVisible(); };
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
    watch_->OnBusyNotice = [&] { refused = CloseMainWindowHere() && window_->isVisible(); };
    ASSERT_TRUE(menu_->Click({"File1", "Export1", "ExportGrid"}));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(WentOn());
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
} // namespace torva::test
