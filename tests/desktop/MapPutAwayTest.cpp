// A map the user put away (minimised, also after it was full screen; shaded; sent to
// another desktop) stays so through redraws, and the key, the profile window and the
// magnifier stay with it: away with it, back above it as it is restored, and minimised
// with it again. (Also run under xfwm4.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OnADesktop.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMagnify.h"
#include "mapview/frmProfile.h"

namespace torva::test {
namespace {

// How the user puts the map away and brings it back, and how the window manager then
// shows the map.
struct tPutAway {
    const char* Name;
    std::function<void(XDesktop&, XDesktop::Window)> Away;
    std::function<void(XDesktop&, XDesktop::Window)> Back;
    // The map as the user left it; its followers with it.
    std::function<bool(const XDesktop&, XDesktop::Window)> MapAway;
    std::function<bool(const XDesktop&, XDesktop::Window Map, XDesktop::Window Follower)> FollowerAway;
};

void PrintTo(const tPutAway& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

constexpr uint32_t OtherDesktop = 1;

bool Minimised(const XDesktop& Desktop, XDesktop::Window Map)
{
    return !Desktop.Shown(Map) && Desktop.HasState(Map, "HIDDEN");
}

bool HiddenWithIt(const XDesktop& Desktop, XDesktop::Window, XDesktop::Window Follower)
{
    return !Desktop.Shown(Follower);
}

const tPutAway Minimise{
    "Minimised", [](XDesktop& Desktop, XDesktop::Window Map) { Desktop.Minimise(Map); },
    [](XDesktop& Desktop, XDesktop::Window Map) { Desktop.Activate(Map); }, Minimised, HiddenWithIt};

class MapPutAway : public OnADesktop, public ::testing::WithParamInterface<tPutAway> {
protected:
    void TearDown() override
    {
        // Back to one desktop, the first.
        desktop_.SwitchToDesktop(0);
        desktop_.SetDesktopCount(1);
        desktop_.SyncWithWindowManager();
        OnADesktop::TearDown();
    }

    std::vector<const QWidget*> Followers() const { return {KeyDockFrm, ProfileFrm, MagnifyFrm}; }

    bool AboveMap(const QWidget* Window) const
    {
        return Window != nullptr && desktop_.StackedAbove(Id(Window), Id(MapFrm));
    }
    bool AllShownAboveMap() const
    {
        if (!desktop_.Shown(Id(MapFrm)))
            return false;
        for (const QWidget* window : Followers())
            if (window == nullptr || !desktop_.Shown(Id(window)) || !AboveMap(window))
                return false;
        return true;
    }
    bool NoneShown() const
    {
        if (desktop_.Shown(Id(MapFrm)))
            return false;
        for (const QWidget* window : Followers())
            if (window == nullptr || desktop_.Shown(Id(window)))
                return false;
        return true;
    }
    bool AllAway(const tPutAway& Case) const
    {
        if (MapFrm == nullptr || MapFrm->Redrawing || !Case.MapAway(desktop_, Id(MapFrm)))
            return false;
        for (const QWidget* window : Followers())
            if (window == nullptr || !Case.FollowerAway(desktop_, Id(MapFrm), Id(window)))
                return false;
        return true;
    }
    // What the window manager shows of the map and its followers.
    std::string Seen() const
    {
        std::string text;
        const auto state = [&](const QWidget* Window) {
            if (Window == nullptr)
                return std::string(" none");
            const std::optional<uint32_t> desktop = desktop_.DesktopOf(Id(Window));
            return std::string(desktop_.Shown(Id(Window)) ? " shown" : " not shown") +
                   (desktop_.HasState(Id(Window), "HIDDEN") ? ", minimised" : "") +
                   (desktop_.HasState(Id(Window), "SHADED") ? ", shaded" : "") +
                   (desktop ? ", desktop " + std::to_string(*desktop) : "") +
                   (Window != MapFrm && !AboveMap(Window) ? ", not above the map" : "") +
                   (Window != MapFrm && desktop_.TransientFor(Id(Window)) != Id(MapFrm) ? ", not transient for it"
                                                                                          : "");
        };
        text += "\nmap" + state(MapFrm);
        const char* names[] = {"key", "profile", "magnifier"};
        for (size_t i = 0; i < Followers().size(); ++i)
            text += std::string("\n") + names[i] + state(Followers()[i]);
        const std::optional<uint32_t> current = desktop_.CurrentDesktop();
        return text + "\ncurrent desktop " + (current ? std::to_string(*current) : "none");
    }
};

TEST_P(MapPutAway, StaysSoThroughRedrawsWithItsWindows)
{
    const tPutAway& c = GetParam();
    desktop_.SetDesktopCount(2);
    if (KeyDockFrm == nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    }
    ASSERT_TRUE(menu_->Click({"Map1", "Profile1"}));
    ASSERT_TRUE(menu_->Click({"Map1", "Magnify1"}));
    ASSERT_TRUE(Settled([&] { return AllShownAboveMap(); })) << "as they opened" << Seen();

    c.Away(desktop_, Id(MapFrm));
    ASSERT_TRUE(Settled([&] { return AllAway(c); })) << "put away" << Seen();

    // Display > Graticule from the main window redraws the map and makes a new key: twice.
    for (int redraw = 1; redraw <= 2; ++redraw) {
        const TKeyDockFrm* key = KeyDockFrm;
        ASSERT_TRUE(menu_->Click({"Display1", "DisplayGraticule"}));
        ASSERT_NE(KeyDockFrm, key);
        EXPECT_TRUE(Settled([&] { return AllAway(c); })) << "redraw " << redraw << Seen();
    }

    c.Back(desktop_, Id(MapFrm));
    EXPECT_TRUE(Settled([&] { return AllShownAboveMap(); })) << "brought back" << Seen();

    desktop_.Minimise(Id(MapFrm));
    EXPECT_TRUE(Settled([&] { return NoneShown(); })) << "minimised" << Seen();
    desktop_.Activate(Id(MapFrm));
    EXPECT_TRUE(Settled([&] { return AllShownAboveMap(); })) << "restored" << Seen();
}

INSTANTIATE_TEST_SUITE_P(
    OnADesktop, MapPutAway,
    ::testing::Values(
        Minimise,
        tPutAway{"MinimisedAfterFullScreen",
                 [](XDesktop& Desktop, XDesktop::Window Map) {
                     // Full screen as the window menu asks for it, and back (if the window
                     // manager made it full screen at all); then minimised.
                     Desktop.ChangeState(Map, XDesktop::StateChange::Add, "FULLSCREEN");
                     Desktop.SyncWithWindowManager();
                     Desktop.ChangeState(Map, XDesktop::StateChange::Remove, "FULLSCREEN");
                     Desktop.SyncWithWindowManager();
                     Desktop.Minimise(Map);
                 },
                 Minimise.Back, Minimised, HiddenWithIt},
        tPutAway{"Shaded",
                 [](XDesktop& Desktop, XDesktop::Window Map) {
                     Desktop.ChangeState(Map, XDesktop::StateChange::Add, "SHADED");
                 },
                 [](XDesktop& Desktop, XDesktop::Window Map) {
                     Desktop.ChangeState(Map, XDesktop::StateChange::Remove, "SHADED");
                 },
                 [](const XDesktop& Desktop, XDesktop::Window Map) {
                     return Desktop.HasState(Map, "SHADED") && !Desktop.HasState(Map, "HIDDEN");
                 },
                 // The window manager shades the map alone: its windows stay above it.
                 [](const XDesktop& Desktop, XDesktop::Window Map, XDesktop::Window Follower) {
                     return Desktop.Shown(Follower) && Desktop.StackedAbove(Follower, Map);
                 }},
        tPutAway{"OnAnotherDesktop",
                 [](XDesktop& Desktop, XDesktop::Window Map) { Desktop.SendToDesktop(Map, OtherDesktop); },
                 // The pager shows that desktop.
                 [](XDesktop& Desktop, XDesktop::Window) { Desktop.SwitchToDesktop(OtherDesktop); },
                 [](const XDesktop& Desktop, XDesktop::Window Map) {
                     return Desktop.DesktopOf(Map) == OtherDesktop && Desktop.CurrentDesktop() == 0u &&
                            !Desktop.Shown(Map);
                 },
                 [](const XDesktop& Desktop, XDesktop::Window, XDesktop::Window Follower) {
                     return Desktop.DesktopOf(Follower) == OtherDesktop && !Desktop.Shown(Follower);
                 }}),
    [](const ::testing::TestParamInfo<tPutAway>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace torva::test
