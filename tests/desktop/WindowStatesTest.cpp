// Windows maximised, made full screen and closed through the window manager: the text
// window comes back to its size, the maximised profile window lies below the main
// window, and each window closed in another state opens again at its normal place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <string>
#include <vector>

#include "OnADesktop.h"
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
        tWindowPlacement stored;
        RegObj->ReadWindow(Name, stored);
        return {stored.Left, stored.Top};
    }
};

// The open windows, or nullptr.
QWidget* MapWindow()
{
    return MapFrm;
}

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
    EXPECT_EQ(StoredPlace("Memo"), normal->topLeft());
}

TEST_F(WindowStates, TheMaximisedProfileWindowLiesBelowTheMainWindow)
{
    const std::optional<QRect> normal = Open({"Map1", "Profile1"}, ProfileWindow);
    ASSERT_TRUE(normal.has_value());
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
    EXPECT_TRUE(Settled([&] { return Placed(ProfileFrm) == normal; }));

    // Closed while maximised, it opens at its normal place.
    desktop_.ToggleMaximised(Id(ProfileFrm));
    ASSERT_TRUE(Settled([&] { return Placed(ProfileFrm) == maximised; }));
    ASSERT_TRUE(Close(ProfileWindow));
    EXPECT_EQ(StoredPlace("Profile"), normal->topLeft());
    EXPECT_EQ(Open({"Map1", "Profile1"}, ProfileWindow), normal);
}

// A window, a menu command that opens it (the key: a new map, as Key stays checked
// when its window closes), and the state the window manager gives it.
struct tStateCase {
    const char* Window; // its placement's name
    std::vector<const char*> Command;
    QWidget* (*Current)();
    const char* State; // as _NET_WM_STATE_<State> names it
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
    const std::optional<QRect> normal = Open(c.Command, c.Current);
    ASSERT_TRUE(normal.has_value());

    // Full screen as the window menu asks for it, maximised by the title bar's
    // double-click; then closed by the close box.
    const XDesktop::Window id = Id(c.Current());
    if (std::string(c.State) == "FULLSCREEN")
        desktop_.ChangeState(id, XDesktop::StateChange::Add, c.State);
    else
        desktop_.ToggleMaximised(id);
    // The program has taken the state in.
    const Qt::WindowState taken = std::string(c.State) == "FULLSCREEN" ? Qt::WindowFullScreen : Qt::WindowMaximized;
    ASSERT_TRUE(Settled([&] {
        const std::optional<QRect> frame = Placed(c.Current());
        return desktop_.HasState(id, c.State) && (c.Current()->windowState() & taken) && frame && frame != normal;
    }));
    ASSERT_TRUE(Close(c.Current));

    EXPECT_EQ(StoredPlace(c.Window), normal->topLeft());
    EXPECT_EQ(Open(c.Command, c.Current), normal);
}

INSTANTIATE_TEST_SUITE_P(
    OnADesktop, WindowClosedInAState,
    ::testing::Values(tStateCase{"Map", {"Select1", "ChartDef"}, MapWindow, "FULLSCREEN"},
                      tStateCase{"Key", {"Select1", "ChartDef"}, KeyWindow, "MAXIMIZED_VERT"},
                      tStateCase{"Memo", {"Info1", "DAEF1"}, TextWindow, "MAXIMIZED_VERT"},
                      tStateCase{"Memo", {"Info1", "DAEF1"}, TextWindow, "FULLSCREEN"},
                      tStateCase{"Magnify", {"Map1", "Magnify1"}, Magnifier, "FULLSCREEN"}),
    [](const ::testing::TestParamInfo<tStateCase>& Info) {
        const bool fullScreen = std::string(Info.param.State) == "FULLSCREEN";
        return std::string(Info.param.Window) + (fullScreen ? "FullScreen" : "Maximised");
    });

} // namespace
} // namespace torva::test
