// Windows on a screen smaller than the one they were last placed on (a laptop taken off
// its dock), and a polar map on a screen taller than it is wide: every window lies on
// the screen. The test command runs these on desktops of 1024 x 768 and 768 x 1024 too
// (TORVA_DESKTOP_SCREEN, tests/desktop/Desktop.h).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>

#include <X11/keysym.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "OnADesktop.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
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

class SmallerScreen : public OnADesktop {
protected:
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    bool OnTheScreen(const QWidget* Window) const
    {
        const std::optional<QRect> frame = Placed(Window);
        return frame && Screen().contains(*frame);
    }
    std::string Frames(const std::vector<const QWidget*>& Windows) const
    {
        std::ostringstream text;
        const QRect screen = Screen();
        text << "on a work area of " << screen.width() << " x " << screen.height();
        for (const QWidget* window : Windows) {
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
            if (!OnTheScreen(window))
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

} // namespace
} // namespace torva::test
