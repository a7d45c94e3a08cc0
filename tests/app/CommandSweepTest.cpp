// The command sweep: the real main window on the demo data tree, every menu item and
// toolbar button it has triggered in turn and then in a seeded random order, with a
// timer that answers every modal window. A crash or a sanitizer report ends the run;
// an exception that reaches the sweep or a command that takes over two minutes (one
// that waits for something that never comes) fails it. Speed is the benches' concern.
#include <gtest/gtest.h>


#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DemoTree.h"
#include "app/MainForm.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/Messages.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/StringConv.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

namespace torva {
namespace {

// Far above any command's time on a loaded machine (28 s seen under a load of 24).
constexpr qint64 CommandLimitMs = 120000;

// Answers whatever modal window is up: file dialogs are cancelled, other dialogs
// confirmed (their OK button) or cancelled by turns of the seeded generator; a
// dialog that refuses its OK is cancelled on the next round.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::mt19937& random) : random_(random)
    {
        timer_.setInterval(15);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    int Answered = 0;
    bool AcceptNext = false; // the next dialog is confirmed, not left to chance

private:
    void Answer()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            last_ = nullptr;
            return;
        }
        ++Answered;
        auto* dialog = qobject_cast<QDialog*>(modal);
        const bool again = modal == last_;
        last_ = modal;
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        const bool accept = std::exchange(AcceptNext, false) || random_() % 2 == 0;
        if (!again && qobject_cast<QFileDialog*>(dialog) == nullptr && accept) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isVisible() && button->isEnabled() &&
                    (button->objectName() == "OKBtn" || button->isDefault() || button->text().remove('&') == "OK")) {
                    // Clicked from the event loop: a dialog that the click opens (the
                    // print dialog's own questions) is answered by the next ticks.
                    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
                    return;
                }
        }
        dialog->reject();
    }

    std::mt19937& random_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// Takes the links the commands open, instead of an outside program.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl&) { ++Opened; }

public:
    int Opened = 0;
};

// One command a user can reach: a menu item or a toolbar button, by name.
struct Command {
    QString Name;
    bool Button = false;
};

bool Reachable(const QAction* action, int depth = 0)
{
    if (action == nullptr || !action->isEnabled() || !action->isVisible() || depth > 8)
        return false;
    for (QObject* owner : action->associatedObjects()) {
        if (qobject_cast<QMenuBar*>(owner) != nullptr)
            return true;
        if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && Reachable(menu->menuAction(), depth + 1))
            return true;
    }
    return false;
}

class CommandSweep : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        tree_ = test::DemoTree();
        ASSERT_FALSE(tree_.empty()) << "the demo tree could not be made";
        SetProgramDirectory(tree_);
        // What the commands write (exports, bitmaps) goes to a folder of the test's own:
        // the documents folder lies under HOME, relative names under the working folder.
        home_ = qgetenv("HOME");
        qputenv("HOME", work_.path().toLocal8Bit());
        QDir(work_.path()).mkpath("Documents");
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        previousSink_ = SetMessageSink([this](const MessageRequest& request) {
            ++messages_;
            lastMessage_ = request.Text;
            if (getenv("SWEEP_TRACE"))
                std::printf("message: %s\n", request.Text.c_str());
            if (request.Buttons & mbOK)
                return mbOK;
            return (request.Buttons & mbYes) && random_() % 2 == 0 ? mbYes
                   : (request.Buttons & mbNo)                     ? mbNo
                                                                  : mbCancel;
        });
        answerer_ = std::make_unique<ModalAnswerer>(random_);
        // Documents and links open in no outside program.
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &urls_, "Open");
        window_ = std::make_unique<TMainFrm>();
        MainFrm = window_.get();
        window_->FormCreate(window_.get(), {});
        // A new user's area is empty: the whole world, or the Arctic for the polar map.
        CurrentChart->Area = GetParam() ? std::make_unique<tAreaDefObj>(-180.0, 60.0, 180.0, 90.0)
                                        : std::make_unique<tAreaDefObj>(-180.0, -90.0, 180.0, 90.0);
        window_->show();
        answerer_->AcceptNext = true;
        window_->FormActivate(window_.get()); // the chart dialog, confirmed: the map opens
        ASSERT_NE(MapFrm, nullptr) << lastMessage_;
    }
    void TearDown() override
    {
        if (window_ != nullptr) {
            window_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window_.reset();
        }
        answerer_.reset();
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
        SetMessageSink(std::move(previousSink_));
        test::RestoreProgramDirectory();
        QDir::setCurrent(previousDir_);
        qputenv("HOME", home_);
    }

    // Every command now on the window, menu items in menu order, then the buttons.
    std::vector<Command> Commands() const
    {
        std::vector<Command> commands;
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                if (action->isSeparator() || action->objectName().isEmpty())
                    continue;
                commands.push_back({action->objectName(), false});
                if (action->menu() != nullptr)
                    walk(action->menu()->actions());
            }
        };
        walk(window_->menuBar()->actions());
        for (QAbstractButton* button : window_->pToolBar->findChildren<QAbstractButton*>())
            if (!button->objectName().isEmpty())
                commands.push_back({button->objectName(), true});
        return commands;
    }

    // File > Close closes the front-most child window, and the program when there is none.
    static bool AChildWindowIsInFront()
    {
        for (uint8_t slot : {MapFormSlot, ProfileFormSlot, KeyFormSlot, TextFormSlot})
            if (FormListObj != nullptr && FormListObj->GetFormState(slot) == 1)
                return true;
        return false;
    }

    // Triggers one command as a user would reach it; false when it is out of reach.
    bool Trigger(const Command& command)
    {
        if (command.Name == "Exit1" || (command.Name == "Close1" && !AChildWindowIsInFront()))
            return false; // ends the program: the sweep's own end
        if (command.Button) {
            auto* button = window_->pToolBar->findChild<QAbstractButton*>(command.Name);
            if (button == nullptr || !button->isEnabled() || !button->isVisibleTo(window_.get()) || !window_->isEnabled())
                return false;
            button->click();
            return true;
        }
        QAction* action = window_->findChild<QAction*>(command.Name);
        if (!Reachable(action) || !window_->isEnabled())
            return false;
        if (action->menu() != nullptr)
            emit action->menu()->aboutToShow(); // a submenu's handler runs as it opens
        else
            action->trigger();
        return true;
    }

    // A command that waits for a pick on the map (a sheet, a zoom box) gets clicks at
    // seeded places of the map, as a user would give them.
    void FinishPick(const char* pass, const Command& command)
    {
        for (int click = 0; click < 9 && !window_->isEnabled() && QApplication::activeModalWidget() == nullptr &&
                            MapFrm != nullptr && MapFrm->isVisible();
             ++click) {
            TImage* image = MapFrm->MapImage;
            const auto place = [&] {
                return QPoint(int(random_() % uint32_t(std::max(1, image->width()))),
                              int(random_() % uint32_t(std::max(1, image->height()))));
            };
            const QPoint from = place(), to = place();
            // Over the map, then a drag (a box), a click or a double click (a sheet).
            QTest::mouseMove(image, from);
            QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(image, click % 3 == 1 ? to : from);
            QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, click % 3 == 1 ? to : from);
            QCoreApplication::processEvents();
            if (click % 3 == 2) {
                QTest::mouseDClick(image, Qt::LeftButton, Qt::NoModifier, from);
                QCoreApplication::processEvents();
            }
        }
        // A pick the map does not take yet leaves the main window waiting: told, and the
        // sweep goes on as if the map had been closed.
        if (!window_->isEnabled() && QApplication::activeModalWidget() == nullptr) {
            std::printf("sweep: %s %s: the main window still waits for a pick on the map\n", pass,
                        command.Name.toStdString().c_str());
            window_->setEnabled(true);
        }
    }

    void Run(const std::vector<Command>& commands, const char* pass)
    {
        for (const Command& command : commands) {
            QElapsedTimer clock;
            clock.start();
            bool ran = false;
            try {
                ran = Trigger(command);
                QCoreApplication::processEvents();
                FinishPick(pass, command);
            } catch (const std::exception& e) {
                ADD_FAILURE() << pass << " " << command.Name.toStdString() << ": escaped exception: " << e.what();
            } catch (...) {
                ADD_FAILURE() << pass << " " << command.Name.toStdString() << ": escaped exception";
            }
            EXPECT_LT(clock.elapsed(), CommandLimitMs) << pass << " " << command.Name.toStdString();
            if (CurrentChart == nullptr) {
                ADD_FAILURE() << pass << " " << command.Name.toStdString() << " ended the program";
                return;
            }
            if (ran)
                ++triggered_;
            if (getenv("SWEEP_TRACE"))
                std::printf("%s %s ran=%d enabled=%d map=%d\n", pass, command.Name.toStdString().c_str(), ran,
                            window_->isEnabled(), MapFrm != nullptr);
        }
    }

    std::string tree_;
    test::TempSettings settings_;
    QTemporaryDir work_;
    QByteArray home_;
    QString previousDir_;
    // SWEEP_SEED=<n> runs the sweep in another order.
    std::mt19937 random_{getenv("SWEEP_SEED") ? uint32_t(std::strtoul(getenv("SWEEP_SEED"), nullptr, 10))
                         : GetParam()         ? 2026u
                                              : 12u};
    MessageSink previousSink_;
    std::unique_ptr<ModalAnswerer> answerer_;
    UrlSink urls_;
    std::unique_ptr<TMainFrm> window_;
    int messages_ = 0;
    std::string lastMessage_;
    int triggered_ = 0;
};

TEST_P(CommandSweep, EveryCommandInTurnAndInARandomOrder)
{
    if (GetParam()) {
        QAction* polar = window_->findChild<QAction*>("Polar1");
        ASSERT_NE(polar, nullptr);
        polar->trigger();
    }
    const std::vector<Command> commands = Commands();
    ASSERT_GT(commands.size(), 50u);
    Run(commands, "in turn");
    std::vector<Command> shuffled = commands;
    std::shuffle(shuffled.begin(), shuffled.end(), random_);
    Run(shuffled, "random");
    EXPECT_GT(triggered_, int(commands.size()) / 2);
    std::printf("sweep: %d commands triggered, %d modal windows answered, %d messages\n", triggered_,
                answerer_->Answered, messages_);
}

INSTANTIATE_TEST_SUITE_P(Maps, CommandSweep, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Polar" : "World"; });

} // namespace
} // namespace torva

#include "CommandSweepTest.moc"
