// Windows on a screen smaller than the one they were last placed on (a laptop taken off
// its dock), a polar map on a screen taller than it is wide, the key and the chart
// dialog (with sixty grid files too): every window lies on the screen, clear of the
// main window's menus and toolbar. The test command runs these on desktops of
// 1024 x 768, 1366 x 768 (also scaled by QT_SCALE_FACTOR 1.5) and 768 x 1024 too
// (TORVA_DESKTOP_SCREEN, tests/desktop/Desktop.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <X11/keysym.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "OnADesktop.h"
#include "app/DialogControls.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uRegistry.h"
#include "data/GridFixture.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMagnify.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"

namespace torva::test {
namespace {

// Places a user left on a 1600 x 1200 screen: moved to its lower right.
const std::pair<const char*, QRect> kPlacesOnABigScreen[] = {
    {"Map", {871, 430, 700, 560}},     {"Key", {1420, 800, 170, 380}},      {"Memo", {1000, 760, 580, 420}},
    {"Profile", {0, 940, 1600, 250}}, {"Magnify", {1330, 900, 260, 280}},
};

class SmallerScreen : public AsAUserStarts {
protected:
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    bool OnTheScreen(const QWidget* Window) const
    {
        const std::optional<QRect> frame = Placed(Window);
        return frame && Screen().contains(LessRounding(*frame));
    }
    // On the screen, and clear of the main window's menus and toolbar.
    bool ClearOfTheMainWindow(const QWidget* Window) const
    {
        const std::optional<QRect> main = desktop_.Frame(Id(window_.get()));
        return OnTheScreen(Window) && main && !LessRounding(*Placed(Window)).intersects(*main);
    }
    std::string Frames(const std::vector<const QWidget*>& Windows) const
    {
        std::ostringstream text;
        const QRect screen = Screen();
        text << "on a work area of " << screen.width() << " x " << screen.height();
        std::vector<const QWidget*> windows = Windows;
        windows.push_back(window_.get());
        for (const QWidget* window : windows) {
            text << "\n" << (window ? window->objectName().toStdString() : "(none)") << ": ";
            if (const std::optional<QRect> frame = window ? desktop_.Frame(Id(window)) : std::nullopt)
                text << frame->left() << "," << frame->top() << " .. " << frame->right() << "," << frame->bottom();
            else
                text << "no frame";
        }
        return text.str();
    }
};

// The places stored before the main window and the map open.
class SmallerScreenAfterABigOne : public SmallerScreen {
protected:
    void SetUp() override
    {
        {
            SettingsKey key;
            for (const auto& [name, place] : kPlacesOnABigScreen) {
                const std::string window(name);
                key->Write("Window", window + "XPos", std::to_string(place.x()));
                key->Write("Window", window + "YPos", std::to_string(place.y()));
                key->Write("Window", window + "Width", std::to_string(place.width()));
                key->Write("Window", window + "Height", std::to_string(place.height()));
            }
        }
        SmallerScreen::SetUp();
    }
};

TEST_F(SmallerScreenAfterABigOne, EveryWindowOpensOnTheScreen)
{
    // The key by Display > Key, the others by their menu commands.
    if (KeyDockFrm == nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    }
    WriteExportFormats(40);
    ASSERT_TRUE(menu_->Click({"Info1", "DAEF1"}));
    ASSERT_TRUE(menu_->Click({"Map1", "Profile1"}));
    ASSERT_TRUE(menu_->Click({"Map1", "Magnify1"}));
    const auto windows = [] {
        return std::vector<const QWidget*>{MapFrm, KeyDockFrm, MemoFrm, ProfileFrm, MagnifyFrm};
    };
    EXPECT_TRUE(Settled([&] {
        for (const QWidget* window : windows())
            if (!ClearOfTheMainWindow(window))
                return false;
        return true;
    })) << Frames(windows());
}

TEST_F(SmallerScreen, APolarMapLiesWhollyOnTheScreen)
{
    // Select > Chart Definition: on the Area page the area 90N to 40N, the polar
    // projection clicked, then Enter.
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    ExecuteChartDialog = [this](TSelectFrm& Dialog) {
        Dialog.PageControl1->setCurrentWidget(Dialog.tsArea);
        Dialog.SetArea(90, 40, -180, 180);
        AnswerInItsLoop(Dialog, "the polar projection clicked, then Return", [this, &Dialog] {
            const QRadioButton& polar = *Dialog.ProjectionButtons[2];
            if (::testing::AssertionResult shown = ScrollIntoView(polar); !shown)
                return shown;
            if (::testing::AssertionResult clicked = ClickOn(polar); !clicked)
                return clicked;
            if (::testing::AssertionResult checked = Settled([&] { return polar.isChecked(); }); !checked)
                return checked << " (the polar projection's button checked by the click)";
            return TypeInto(Dialog, {XK_Return});
        });
        return RunChartDialogModal(Dialog);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    ASSERT_TRUE(Settled([] { return SelectFrm == nullptr && MenuItems().Checked("Polar1"); }));
    EXPECT_TRUE(Settled([this] { return MapFrm != nullptr && MapFrm->isVisible() && OnTheScreen(MapFrm); }))
        << Frames({MapFrm});
    EXPECT_EQ(MapFrm->width(), MapFrm->height());
}

// Display > Key on a map with gridded data, the tallest key: it lies on the screen
// below the main window's menus and toolbar, and where it is taller than the room
// there, its whole picture scrolls into view.
TEST_F(SmallerScreen, TheKeyLiesClearOfTheMainWindow)
{
    if (KeyDockFrm == nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    }
    EXPECT_TRUE(Settled([this] { return KeyDockFrm != nullptr && ClearOfTheMainWindow(KeyDockFrm); }))
        << Frames({MapFrm, KeyDockFrm});
    const QScrollArea& scroll = *KeyDockFrm->KeyScroll;
    EXPECT_EQ(scroll.viewport()->height() + scroll.verticalScrollBar()->maximum(),
              KeyDockFrm->KeyImage->Picture().height());
    EXPECT_FALSE(scroll.horizontalScrollBar()->isVisible()) << "a scroll bar across the key";
}

// Select > Chart Definition: the dialog lies on the screen clear of the main window's
// menus and toolbar, its pages scrolling where they are taller than the room, and its
// Ok, clicked, ends it.
TEST_F(SmallerScreen, TheChartDialogLiesClearOfTheMainWindow)
{
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    bool onTheScreen = false;
    std::string frames;
    ExecuteChartDialog = [&](TSelectFrm& Dialog) {
        AnswerInItsLoop(Dialog, "Ok clicked", [&]() -> ::testing::AssertionResult {
            onTheScreen = Settled([&] { return ClearOfTheMainWindow(&Dialog); });
            frames = Frames({&Dialog});
            return ClickOn(*Dialog.OKBtn);
        });
        return RunChartDialogModal(Dialog);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    ASSERT_TRUE(Settled([] { return SelectFrm == nullptr; })) << "the chart dialog ended";
    EXPECT_TRUE(onTheScreen) << frames;
}

// Sixty grid files: the grid list scrolls in the chart dialog, which lies as above. The
// chosen grid (the last) shows; the first grid chosen with the keys (each one above
// brought into view as it takes the focus) and Ok clicked, the grid is the first one.
class SmallerScreenWithSixtyGrids : public SmallerScreen {
protected:
    void SetUp() override
    {
        QDir().mkpath(QString::fromStdString(program_ + "Grid"));
        const QString first = QString::fromStdString(WriteGrid(program_ + "Grid/A00.nc", test::GridSpec()));
        for (int i = 1; i < 59; ++i)
            ASSERT_TRUE(QFile::copy(first, QString::fromStdString(program_) + QString("Grid/A%1.nc").arg(i, 2, 10, QChar('0'))));
        SmallerScreen::SetUp();
    }
};

TEST_F(SmallerScreenWithSixtyGrids, TheGridListScrollsAndTheDialogLiesClearOfTheMainWindow)
{
    ASSERT_EQ(RegObj->GriddedFile, "TORVA_08.nc");
    const auto restore = qScopeGuard([previous = ExecuteChartDialog] { ExecuteChartDialog = previous; });
    bool onTheScreen = false;
    std::string frames;
    ExecuteChartDialog = [&](TSelectFrm& Dialog) {
        Dialog.PageControl1->setCurrentWidget(Dialog.tsDataSource);
        AnswerInItsLoop(Dialog, "the first grid chosen by its keys, then Ok clicked", [&]() -> ::testing::AssertionResult {
            onTheScreen = Settled([&] { return ClearOfTheMainWindow(&Dialog); });
            frames = Frames({&Dialog});
            TRadioGroup& grids = *Dialog.rgGrids;
            if (grids.Count() != 60 || grids.ItemIndex() != 59)
                return ::testing::AssertionFailure() << grids.Count() << " grids listed, the " << grids.ItemIndex() << ". chosen";
            // A radio button takes a click on its mark or its text.
            const auto mark = [](const QRadioButton& Button) { return QPoint(6, Button.height() / 2); };
            QRadioButton& last = *grids.Button(59);
            if (::testing::AssertionResult shown = ScrollIntoView(last); !shown)
                return shown;
            if (::testing::AssertionResult clicked = ClickOn(last, mark(last)); !clicked)
                return clicked;
            if (::testing::AssertionResult focused = Settled([&] { return last.hasFocus(); }); !focused)
                return focused << " (the chosen grid, the last, focused by its click)";
            for (int i = 0; i < 59; ++i)
                if (::testing::AssertionResult up = TypeInto(Dialog, {XK_Up}); !up)
                    return up;
            QRadioButton& first = *grids.Button(0);
            if (::testing::AssertionResult focused = Settled([&] { return first.hasFocus(); }); !focused)
                return focused << " (the first grid focused)";
            if (::testing::AssertionResult shown = ScrollIntoView(first); !shown)
                return shown;
            if (::testing::AssertionResult clicked = ClickOn(first, mark(first)); !clicked)
                return clicked;
            if (::testing::AssertionResult chosen = Settled([&] { return grids.ItemIndex() == 0; }); !chosen)
                return chosen << " (the first grid chosen by its click)";
            return ClickOn(*Dialog.OKBtn);
        });
        return RunChartDialogModal(Dialog);
    };
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    ASSERT_TRUE(Settled([] { return SelectFrm == nullptr; })) << "the chart dialog ended";
    EXPECT_TRUE(onTheScreen) << frames;
    EXPECT_EQ(RegObj->GriddedFile, "A00.nc");
}

} // namespace
} // namespace torva::test
