#pragma once
// The atlas's main window with a map on a desktop with a window manager: the menus are
// reached as MenuDriver does, the map is clicked and the windows are closed, moved and
// activated through the X server and the window manager, and what the window manager
// reports is read back. Every wait ends by the test's deadline (TestTime) and, when
// it fails, says what it saw (DesktopSeen).
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "tests/app/ChartRoad.h"
#include "tests/app/MenuDriver.h"
#include "DesktopSeen.h"
#include "ProgramSync.h"
#include "TestTime.h"
#include "XDesktop.h"
#include "mapview/frmMap.h"

namespace torva::test {

class OnADesktop : public ChartRoad {
protected:
    // The first activation's chart dialog answered with a map of the Atlantic, framed by
    // the window manager (unless mapAtStart_ is cleared).
    void SetUp() override
    {
        ChartRoad::SetUp();
        if (!mapAtStart_) {
            window_->show();
            menu_ = std::make_unique<MenuDriver>(*window_);
            return;
        }
        OpenMap(60, -60, -90, 90);
        window_->show();
        menu_ = std::make_unique<MenuDriver>(*window_);
        ASSERT_TRUE(Settled([] { return MapFrm != nullptr && MapFrm->isVisible(); }));
        ASSERT_TRUE(Settled([this] { return desktop_.Frame(Id(MapFrm)).has_value(); }));
    }
    void TearDown() override
    {
        menu_.reset();
        ChartRoad::TearDown();
    }

    // The window's X id, without making it (or its siblings) native as winId() would.
    static XDesktop::Window Id(const QWidget* Window) { return WindowId(Window); }

    // True once Condition holds and still holds when the program has handled all that
    // the test sent it and the window manager all that came before, the program's own
    // requests included; waits up to a minute a step, within the test's time. When it
    // fails, it says which step did not end and what the test saw.
    ::testing::AssertionResult Settled(const std::function<bool()>& Condition)
    {
        QElapsedTimer waited;
        waited.start();
        if (!QTest::qWaitFor(Condition, time_.StepMs()))
            return Unsettled("the state did not come", waited);
        if (const std::string why = sync_.SyncWithin(Id(window_.get()), time_.StepMs()); !why.empty())
            return Unsettled("the state came, but " + why, waited);
        if (!QTest::qWaitFor(Condition, time_.StepMs()))
            return Unsettled("the state came, but had gone once the program had handled the test's input", waited);
        return ::testing::AssertionSuccess();
    }
    // Widget's point At on the screen, from where the X server has its window (the
    // client area as the window manager framed and placed it) and where At lies in that
    // window; taken once Qt's geometry of the window is the server's, so that its layout
    // is that of the window on the screen. Fails, saying so, when they do not agree in
    // time.
    std::optional<QPoint> OnScreen(const QWidget& Widget, QPoint At)
    {
        QPoint point;
        const ::testing::AssertionResult located = Locate(Widget, At, point);
        if (!located) {
            ADD_FAILURE() << located.message();
            return std::nullopt;
        }
        return point;
    }
    // The point at the fractions Fx and Fy of Widget's width and height, in it.
    static QPoint Within(const QWidget& Widget, double Fx, double Fy)
    {
        return QPoint(int(Widget.width() * Fx), int(Widget.height() * Fy));
    }
    // A left click through the X server at Widget's point At (its centre unless given),
    // placed as OnScreen places it.
    ::testing::AssertionResult ClickOn(const QWidget& Widget, std::optional<QPoint> At = std::nullopt)
    {
        QPoint point;
        if (::testing::AssertionResult located = Locate(Widget, At.value_or(Widget.rect().center()), point); !located)
            return located;
        desktop_.Click(point);
        return ::testing::AssertionSuccess();
    }
    // Scrolls Widget into the view of each scroll area it lies in, the innermost first,
    // as a user does: the scroll bar's arrows clicked until the whole widget shows.
    ::testing::AssertionResult ScrollIntoView(const QWidget& Widget)
    {
        for (QWidget* parent = Widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(parent);
            if (area == nullptr)
                continue;
            const QScrollBar& bar = *area->verticalScrollBar();
            const auto top = [&] { return Widget.mapTo(area->viewport(), QPoint()).y(); };
            for (int clicks = 0; top() < 0 || top() + Widget.height() > area->viewport()->height(); ++clicks) {
                if (clicks == 100)
                    return ::testing::AssertionFailure() << Named(&Widget) << " not in view after 100 clicks";
                const int before = bar.value();
                const int arrow = bar.width() / 2;
                const QPoint at(bar.width() / 2, top() > 0 ? bar.height() - arrow : arrow);
                if (::testing::AssertionResult clicked = ClickOn(bar, at); !clicked)
                    return clicked;
                if (::testing::AssertionResult moved = Settled([&] { return bar.value() != before; }); !moved)
                    return moved << " (the scroll bar of " << Named(area) << " moved by its arrow)";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Keys typed through the X server into Window (its focused control, or its menu),
    // once the window manager has it active, the X server's input focus is on it and it
    // is Qt's active window.
    ::testing::AssertionResult TypeInto(const QWidget& Window, std::initializer_list<uint32_t> Keysyms)
    {
        const QWidget* window = Window.window();
        const XDesktop::Window id = Id(window);
        const ::testing::AssertionResult focused = Settled([&] {
            return desktop_.Active() == id && desktop_.InputFocus() == id && QApplication::activeWindow() == window;
        });
        if (!focused)
            return ::testing::AssertionFailure() << "no keys typed: " << Named(window)
                                                 << " did not have the input focus; " << focused.message();
        desktop_.Keys(Keysyms);
        return ::testing::AssertionSuccess();
    }
    // Runs Step once Condition holds, inside whatever loop then runs (a dialog's, or one
    // of the program's), looking every few milliseconds. When Condition has not held
    // within a step of the test's time, the test fails naming What and what it saw, and
    // Missed runs: it ends the loops that Step would have ended.
    void When(const std::string& What, std::function<bool()> Condition, std::function<void()> Step,
              std::function<void()> Missed)
    {
        QElapsedTimer since;
        since.start();
        Poll(What, std::move(Condition), std::move(Step), std::move(Missed), since, QDeadlineTimer(time_.StepMs()));
    }
    // Answer runs inside Dialog's own loop (keys typed or a click into it, as a user
    // answers it); the dialog is then to close within a step. When Answer fails or the
    // dialog stays, the test fails saying so and the dialog is cancelled: a test never
    // waits on a dialog that missed its answer.
    void AnswerInItsLoop(QDialog& Dialog, const std::string& What,
                         std::function<::testing::AssertionResult()> Answer)
    {
        const QPointer<QDialog> dialog(&Dialog);
        const auto cancel = [dialog] {
            if (dialog != nullptr)
                dialog->reject();
        };
        When(
            What, [] { return true; },
            [=, this] {
                if (const ::testing::AssertionResult answered = Answer(); !answered) {
                    ADD_FAILURE() << What << ": " << answered.message();
                    return cancel();
                }
                When(What + ", then the dialog closed", [dialog] { return dialog == nullptr || !dialog->isVisible(); },
                     [] {}, cancel);
            },
            cancel);
    }

    // The window's frame as the window manager shows it, once the window knows of its
    // client area there. (Qt learns of a frame's new borders only at the next
    // configure event, which may not come: its frame is not compared.)
    std::optional<QRect> Placed(const QWidget* Window) const
    {
        const std::optional<QRect> frame = desktop_.Frame(Id(Window));
        if (Window == nullptr || !frame || Window->geometry() != desktop_.ClientArea(Id(Window)))
            return std::nullopt;
        return frame;
    }
    // Frame less the rounding of a fractional scale (QT_SCALE_FACTOR 1.5): Qt rounds a
    // window's place, size and borders to its pixels each apart, so a frame the program
    // put against an edge may reach one of them past it.
    static QRect LessRounding(const QRect& Frame)
    {
        const qreal ratio = qApp->devicePixelRatio();
        const int slack = ratio == std::floor(ratio) ? 0 : 1;
        return Frame.adjusted(slack, slack, -slack, -slack);
    }
    // What the test sees, for a failure's message.
    std::string Seen() const { return DesktopSeen(desktop_); }

    // The first document of the Info menu (Info > Gridded Data Export Formats): Lines
    // short lines.
    void WriteExportFormats(int Lines) const
    {
        QDir().mkpath(QString::fromStdString(program_ + "ASCIIDOC"));
        std::ofstream doc(program_ + "ASCIIDOC/GEXPORT.TXT", std::ios::binary);
        for (int line = 1; line <= Lines; ++line)
            doc << "Gridded data export, line " << line << "\r\n";
    }

    // The first activation's chart dialog is answered for the Atlantic map; a fixture
    // that clears this before SetUp answers that dialog itself, on the desktop.
    bool mapAtStart_ = true;
    TestTime time_;
    XDesktop desktop_;
    ProgramSync sync_{desktop_};
    std::unique_ptr<MenuDriver> menu_;

private:
    ::testing::AssertionResult Unsettled(const std::string& Why, const QElapsedTimer& Waited) const
    {
        return ::testing::AssertionFailure() << Why << " (waited " << SecondsText(Waited.elapsed())
                                             << (time_.Up() ? ", when the test's time was up" : "") << "); "
                                             << Seen();
    }
    // Point, Widget's point At on the screen, once the window manager shows its window
    // where Qt has it and no window above covers the point.
    ::testing::AssertionResult Locate(const QWidget& Widget, QPoint At, QPoint& Point)
    {
        std::string fault;
        const auto located = [&] {
            fault = PlaceFault(Widget, At, Point);
            return fault.empty();
        };
        if (const ::testing::AssertionResult placed = Settled(located); !placed)
            return ::testing::AssertionFailure() << "no point on the screen for " << Named(&Widget) << ": " << fault
                                                 << "; " << placed.message();
        return ::testing::AssertionSuccess();
    }
    // Empty once Point, from the server's geometry of Widget's window, is where a click
    // meets Widget at At; else why not.
    std::string PlaceFault(const QWidget& Widget, QPoint At, QPoint& Point) const
    {
        const QWidget* window = Widget.window();
        const XDesktop::Window id = Id(window);
        const std::optional<QRect> client = desktop_.ClientArea(id);
        if (!Widget.isVisible())
            return "it is hidden";
        if (!desktop_.Shown(id) || !desktop_.Frame(id))
            return "the window manager has not framed and shown " + Named(window);
        if (window->geometry() != client)
            return "Qt has " + Named(window) + " at " + RectText(window->geometry()) + ", the X server at " +
                   RectText(client);
        if (!InView(Widget, At))
            return "its point is out of view (scrolled or cut away)";
        Point = client->topLeft() + Widget.mapTo(window, At);
        const std::vector<XDesktop::Window> stack = desktop_.Stacking();
        for (auto above = std::find(stack.begin(), stack.end(), id); above != stack.end(); ++above) {
            const std::optional<QRect> frame = desktop_.Frame(*above);
            if (*above != id && desktop_.Shown(*above) && frame && frame->contains(Point))
                return "the window " + WindowNamed(*above) + " covers it";
        }
        return {};
    }
    // At of Widget lies within each of its parents, not scrolled or cut away.
    static bool InView(const QWidget& Widget, QPoint At)
    {
        for (const QWidget* widget = &Widget; !widget->isWindow(); widget = widget->parentWidget()) {
            if (!widget->rect().contains(At))
                return false;
            At = widget->mapToParent(At);
        }
        return true;
    }
    void Poll(const std::string& What, std::function<bool()> Condition, std::function<void()> Step,
              std::function<void()> Missed, QElapsedTimer Since, QDeadlineTimer Deadline)
    {
        QTimer::singleShot(5, window_.get(), [=, this] {
            if (Condition())
                return Step();
            if (!Deadline.hasExpired())
                return Poll(What, Condition, Step, Missed, Since, Deadline);
            ADD_FAILURE() << "waited " << SecondsText(Since.elapsed()) << " for " << What << "; " << Seen();
            Missed();
        });
    }
};

// As a user starts the atlas: the main window shown, its first activation's chart
// dialog answered with a first map (of the Atlantic, unless a fixture gives another),
// framed by the window manager.
class AsAUserStarts : public OnADesktop {
protected:
    void SetUp() override
    {
        mapAtStart_ = false;
        AnswerOkInItsLoop(FirstMap.North, FirstMap.South, FirstMap.West, FirstMap.East);
        OnADesktop::SetUp();
        // With no window manager to activate it, the user clicks the main window (beside
        // its menus and buttons).
        if (!desktop_.WindowManagerRuns()) {
            ASSERT_TRUE(ClickOn(*window_, QPoint(window_->width() - 2, window_->height() - 2)));
        }
        ASSERT_TRUE(Settled([this] { return dialogs_ == 1 && MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm); }))
            << "the first map is at " << RectText(MapFrame());
    }
    void TearDown() override
    {
        if (window_ == nullptr) // skipped before the start
            return;
        OnADesktop::TearDown();
        ExecuteChartDialog = RunChartDialogModal;
    }
    std::optional<QRect> MapFrame() const { return desktop_.Frame(Id(MapFrm)); }

    // The chart dialog's answer: the area typed, then Ok, in the dialog's own loop as
    // a user gives it (the dialog has ended when the new map is drawn).
    void AnswerOkInItsLoop(double North, double South, double West, double East, int Projection = 1)
    {
        ExecuteChartDialog = [=, this](TSelectFrm& Dialog) {
            ++dialogs_;
            Dialog.ProjectionButtons[size_t(Projection - 1)]->click();
            Dialog.SetArea(North, South, West, East);
            QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.OKBtnClick(&Dialog); });
            return RunChartDialogModal(Dialog);
        };
    }

    struct Area {
        double North, South, West, East;
    };
    Area FirstMap{60, -60, -90, 90};
};

} // namespace torva::test
