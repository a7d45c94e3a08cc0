// Windows maximised, minimised, made full screen and closed through the window manager:
// the text window comes back to its size, also with the scroll bar of a text shown into
// it while it was minimised, the maximised profile window lies below the main window,
// and each window closed in another state stores its normal placement and opens there
// again. (Also run under xfwm4, which sets a new state after the new geometry.)
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <string>
#include <vector>

#include "OnADesktop.h"
#include "core/uFullScreen.h"
#include "core/uRegistry.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMagnify.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"

namespace torva::test {
namespace {

class WindowStates : public OnADesktop {
protected:
    // The window Current() gives, opened by the menu command Path unless it is open; its
    // frame once placed.
    std::optional<QRect> Open(const std::vector<const char*>& Path, QWidget* (*Current)())
    {
        if (Current() == nullptr) {
            EXPECT_TRUE(menu_->Click(Path));
        }
        if (!Settled([&] { return Placed(Current()).has_value(); }))
            return std::nullopt;
        return Placed(Current());
    }
    // Closed by the window manager's close box.
    bool Close(QWidget* (*Current)())
    {
        desktop_.Close(Id(Current()));
        return Settled([&] { return Current() == nullptr; });
    }
    static QPoint StoredPlace(const std::string& Name)
    {
        return StoredPlacement(Name).topLeft();
    }
    // The stored placement: the frame's corner and the client area's size (stored as
    // the outer size of a window with dialog frames and a caption).
    static QRect StoredPlacement(const std::string& Name)
    {
        tWindowPlacement stored;
        RegObj->ReadWindow(Name, stored);
        const tScreenMetrics m = ScreenMetrics();
        return {stored.Left, stored.Top, stored.Width - 2 * m.DialogFrameX,
                stored.Height - 2 * m.DialogFrameY - m.CaptionHeight};
    }
    // The window's placement as it would be stored now.
    std::optional<QRect> Placement(const QWidget* Window) const
    {
        const std::optional<QRect> frame = Placed(Window);
        if (!frame)
            return std::nullopt;
        return QRect(frame->topLeft(), Window->size());
    }
};

// The open windows, or nullptr.
QWidget* KeyWindow()
{
    return KeyDockFrm;
}

QWidget* TextWindow()
{
    return MemoFrm;
}

QWidget* ProfileWindow()
{
    return ProfileFrm;
}

QWidget* Magnifier()
{
    return MagnifyFrm;
}

TEST_F(WindowStates, TheTextWindowComesBackFromMaximisedAtItsSize)
{
    WriteExportFormats(40); // more lines than the window shows, fewer than a maximised one
    const std::optional<QRect> normal = Open({"Info1", "DAEF1"}, TextWindow);
    ASSERT_TRUE(normal.has_value());
    ASSERT_TRUE(MemoFrm->HasScrollBar());
    const std::optional<QRect> placement = Placement(MemoFrm);

    // The title bar's double-click: the text fits the screen's height, and the window
    // stays maximised without its scroll bar.
    desktop_.ToggleMaximised(Id(MemoFrm));
    ASSERT_TRUE(Settled([&] {
        return desktop_.HasState(Id(MemoFrm), "MAXIMIZED_VERT") && desktop_.HasState(Id(MemoFrm), "MAXIMIZED_HORZ") &&
               MemoFrm->isMaximized() && Placed(MemoFrm) && !MemoFrm->HasScrollBar();
    }));

    // Double-clicked again, it has its size and place, and its scroll bar, again.
    desktop_.ToggleMaximised(Id(MemoFrm));
    EXPECT_TRUE(Settled([&] { return Placed(MemoFrm) == normal && MemoFrm->HasScrollBar(); }));
    EXPECT_FALSE(desktop_.HasState(Id(MemoFrm), "MAXIMIZED_VERT"));
    ASSERT_TRUE(Close(TextWindow));
    EXPECT_EQ(StoredPlacement("Memo"), placement);

    // Closed while maximised, it stores its normal placement and opens there again.
    ASSERT_TRUE(Open({"Info1", "DAEF1"}, TextWindow) == normal);
    desktop_.ToggleMaximised(Id(MemoFrm));
    ASSERT_TRUE(Settled([&] { return MemoFrm->isMaximized() && Placed(MemoFrm) && !MemoFrm->HasScrollBar(); }));
    ASSERT_TRUE(Close(TextWindow));
    EXPECT_EQ(StoredPlacement("Memo"), placement);
    EXPECT_EQ(Open({"Info1", "DAEF1"}, TextWindow), normal);
}

std::string Text(const std::optional<QRect>& Rect)
{
    if (!Rect)
        return "none";
    return std::to_string(Rect->x()) + "," + std::to_string(Rect->y()) + " " + std::to_string(Rect->width()) + "x" +
           std::to_string(Rect->height());
}

TEST_F(WindowStates, TheMaximisedProfileWindowLiesBelowTheMainWindow)
{
    const std::optional<QRect> normal = Open({"Map1", "Profile1"}, ProfileWindow);
    ASSERT_TRUE(normal.has_value());
    const std::optional<QRect> placement = Placement(ProfileFrm);
    const std::optional<QRect> main = desktop_.Frame(Id(window_.get()));
    ASSERT_TRUE(main.has_value());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    // The title bar's double-click: the work area's width, from just below the main
    // window down.
    desktop_.ToggleMaximised(Id(ProfileFrm));
    ASSERT_TRUE(Settled([&] {
        const std::optional<QRect> frame = Placed(ProfileFrm);
        return frame && frame->top() == main->bottom() + 1 && frame->left() == area.left() &&
               frame->right() == area.right();
    }));
    const QRect maximised = *desktop_.Frame(Id(ProfileFrm));
    EXPECT_LE(maximised.bottom(), area.bottom());
    EXPECT_GT(maximised.height(), normal->height());

    // Double-clicked again, it is back where it was.
    desktop_.ToggleMaximised(Id(ProfileFrm));
    EXPECT_TRUE(Settled([&] { return Placed(ProfileFrm) == normal; }))
        << "normal " << Text(normal) << ", window manager's frame " << Text(desktop_.Frame(Id(ProfileFrm)))
        << " and client " << Text(desktop_.ClientArea(Id(ProfileFrm))) << ", Qt's client "
        << Text(ProfileFrm->geometry()) << ", state " << int(ProfileFrm->windowState());

    // Closed while maximised, it opens at its normal place.
    desktop_.ToggleMaximised(Id(ProfileFrm));
    ASSERT_TRUE(Settled([&] { return Placed(ProfileFrm) == maximised; }));
    ASSERT_TRUE(Close(ProfileWindow));
    EXPECT_EQ(StoredPlacement("Profile"), placement);
    EXPECT_EQ(Open({"Map1", "Profile1"}, ProfileWindow), normal);
}


// A text shown into the minimised text window, then the window restored.
struct tTextCase {
    const char* Name;
    int Before; // lines
    int After;
};

void PrintTo(const tTextCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TextIntoAMinimisedWindow : public WindowStates, public ::testing::WithParamInterface<tTextCase> {};

TEST_P(TextIntoAMinimisedWindow, HasTheScrollBarOfItsTextWhenRestored)
{
    const tTextCase& c = GetParam();
    // Info > first item shows the text of the file the fixture writes: the frame and the
    // scroll bar a window in the normal state has with each text.
    const auto show = [&](int Lines) -> std::optional<QRect> {
        WriteExportFormats(Lines);
        EXPECT_TRUE(menu_->Click({"Info1", "DAEF1"}));
        if (!Settled([&] { return MemoFrm != nullptr && MemoFrm->Lines().size() == size_t(Lines) && Placed(MemoFrm); }))
            return std::nullopt;
        return Placed(MemoFrm);
    };
    const std::optional<QRect> after = show(c.After);
    ASSERT_TRUE(after.has_value());
    const bool bar = MemoFrm->HasScrollBar();
    ASSERT_EQ(bar, c.After > c.Before); // 3 lines fit, 300 don't
    const std::optional<QRect> before = show(c.Before);
    ASSERT_TRUE(before.has_value());
    ASSERT_NE(MemoFrm->HasScrollBar(), bar);

    desktop_.Minimise(Id(MemoFrm));
    ASSERT_TRUE(Settled([&] { return !desktop_.Shown(Id(MemoFrm)) && MemoFrm->isMinimized(); }));

    // The new text shown into it; restored from a pager (unless the window manager
    // restored it as the program activated it), the window is where it was, as large as
    // in the normal state with that text, and has its scroll bar. (The window manager
    // may have moved the taller window up into the screen.)
    WriteExportFormats(c.After);
    ASSERT_TRUE(menu_->Click({"Info1", "DAEF1"}));
    ASSERT_TRUE(Settled([&] { return MemoFrm != nullptr && MemoFrm->Lines().size() == size_t(c.After); }));
    desktop_.Activate(Id(MemoFrm));
    const QRect expected(before->topLeft(), after->size());
    EXPECT_TRUE(Settled([&] {
        return desktop_.Shown(Id(MemoFrm)) && !MemoFrm->isMinimized() && MemoFrm->HasScrollBar() == bar &&
               Placed(MemoFrm) == expected;
    })) << "scroll bar " << MemoFrm->HasScrollBar() << ", frame " << Text(desktop_.Frame(Id(MemoFrm)))
        << ", expected " << Text(expected);
}

INSTANTIATE_TEST_SUITE_P(OnADesktop, TextIntoAMinimisedWindow,
                         ::testing::Values(tTextCase{"LongAfterShort", 3, 300}, tTextCase{"ShortAfterLong", 300, 3}),
                         [](const ::testing::TestParamInfo<tTextCase>& Info) { return std::string(Info.param.Name); });

// A window, a menu command that opens it (the key: a new map, as Key stays checked
// when its window closes) and one run before it, and the state the window manager gives
// it.
struct tStateCase {
    const char* Window; // its placement's name
    std::vector<const char*> Command;
    QWidget* (*Current)();
    const char* State; // as _NET_WM_STATE_<State> names it
    std::vector<const char*> Before = {};
};

void PrintTo(const tStateCase& Case, std::ostream* Out)
{
    *Out << Case.Window << " " << Case.State;
}

class WindowClosedInAState : public WindowStates, public ::testing::WithParamInterface<tStateCase> {};

TEST_P(WindowClosedInAState, OpensAgainAtItsNormalPlace)
{
    const tStateCase& c = GetParam();
    WriteExportFormats(40); // for the text window
    if (!c.Before.empty()) {
        ASSERT_TRUE(menu_->Click(c.Before));
    }
    const std::optional<QRect> normal = Open(c.Command, c.Current);
    ASSERT_TRUE(normal.has_value());

    // Full screen or shaded as the window menu asks for it, maximised by the title bar's
    // double-click; then closed by the close box.
    const XDesktop::Window id = Id(c.Current());
    const std::string state = c.State;
    if (state == "MAXIMIZED_VERT")
        desktop_.ToggleMaximised(id);
    else
        desktop_.ChangeState(id, XDesktop::StateChange::Add, c.State);
    // The program has taken the state in, and the window its frame (a shaded window
    // keeps its frame and shows only its title bar; Qt has no such state).
    const bool shaded = state == "SHADED";
    const Qt::WindowStates taken = state == "FULLSCREEN" ? Qt::WindowFullScreen
                                   : shaded              ? Qt::WindowStates()
                                                         : Qt::WindowMaximized;
    ASSERT_TRUE(Settled([&] {
        const std::optional<QRect> frame = Placed(c.Current());
        return desktop_.HasState(id, c.State) && (c.Current()->windowState() & taken) == taken && frame &&
               (frame != normal) != shaded;
    }));
    ASSERT_TRUE(Close(c.Current));

    EXPECT_EQ(StoredPlace(c.Window), normal->topLeft());
    EXPECT_EQ(Open(c.Command, c.Current), normal);
}

INSTANTIATE_TEST_SUITE_P(
    OnADesktop, WindowClosedInAState,
    // (The map, of fixed size, takes no full-screen state: MapPlacementTest.cpp. The
    // magnifier, a fixed-size tool window transient for the map, is neither maximised
    // nor made full screen (openbox offers neither, xfwm4 a full screen it does not
    // give), and is minimised with the map; the square one, which has a title bar, is
    // shaded.)
    ::testing::Values(tStateCase{"Key", {"Select1", "ChartDef"}, KeyWindow, "MAXIMIZED_VERT"},
                      tStateCase{"Memo", {"Info1", "DAEF1"}, TextWindow, "MAXIMIZED_VERT"},
                      tStateCase{"Memo", {"Info1", "DAEF1"}, TextWindow, "FULLSCREEN"},
                      tStateCase{"Magnify", {"Map1", "Magnify1"}, Magnifier, "SHADED",
                                 {"Display1", "MagnifiedView1", "SquareView1"}}),
    [](const ::testing::TestParamInfo<tStateCase>& Info) {
        const std::string state = Info.param.State;
        return std::string(Info.param.Window) +
               (state == "FULLSCREEN" ? "FullScreen" : state == "SHADED" ? "Shaded" : "Maximised");
    });

} // namespace
} // namespace torva::test
