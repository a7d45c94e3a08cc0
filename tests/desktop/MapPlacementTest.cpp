// The map window's place from one map to the next, as the window manager frames it: a
// map's frame stays where the first one was put, whatever its size, full screen or not,
// closed in full screen or not, and neither the map nor its key covers the main
// window's menu bar and toolbar. The test command runs these on laptop screens too
// (1024 x 768, 1366 x 768, also scaled by QT_SCALE_FACTOR), on two monitors
// (TORVA_DESKTOP_MONITORS), one of them portrait: a map kept on either monitor opens
// there, sized for it; and on an X server with no window manager (TORVA_TEST_WM=none).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "OnADesktop.h"
#include "app/frmSelect.h"
#include "core/uRegistry.h"
#include "mapview/KeyDock.h"
#include "platform/ManagedWindowState.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"

namespace torva::test {
namespace {

// A world map: its area and projection (1 equidistant, 2 Mercator, 4 Lambert, 5 Miller).
struct WorldMap {
    const char* Name;
    double North;
    double South;
    int Projection;
};

const WorldMap kWorldMaps[] = {
    {"Equidistant", 90, -90, 1},
    {"Mercator 80N-80S", 80, -80, 2},
    {"Lambert", 90, -90, 4},
    {"Miller", 90, -90, 5},
};

// The world maps and a polar one (3): the map sized for the screen in each way.
const WorldMap kEveryShape[] = {
    kWorldMaps[0], kWorldMaps[1], kWorldMaps[2], kWorldMaps[3], {"Polar 90N-40N", 90, 40, 3},
};

std::string Text(const std::optional<QRect>& Frame)
{
    std::ostringstream text;
    if (Frame)
        text << Frame->left() << "," << Frame->top() << " " << Frame->width() << " x " << Frame->height();
    else
        text << "no frame";
    return text.str();
}

// Maps opened in turn as a user opens them, after the first.
class MapsInTurn : public AsAUserStarts {
protected:
    // Select > Chart Definition answered with Map; true once the new map (and its key,
    // where one shows) is framed where the program has them.
    bool NewMap(const WorldMap& Map)
    {
        AnswerOkInItsLoop(Map.North, Map.South, -180, 180, Map.Projection);
        const int before = dialogs_;
        if (!menu_->Click({"Select1", "ChartDef"}))
            return false;
        return Settled([&] {
            return dialogs_ > before && MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm) &&
                   (!MenuItems().Checked("Key1") ||
                    (KeyDockFrm != nullptr && KeyDockFrm->isVisible() && Placed(KeyDockFrm)));
        });
    }

    // Each map of every shape lies wholly on the monitor of work area `Monitor`, and its
    // key on a monitor, neither over the main window.
    void ExpectEveryMapWhollyOn(const QRect& Monitor)
    {
        if (KeyDockFrm == nullptr) {
            ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
        }
        for (const WorldMap& map : kEveryShape) {
            ASSERT_TRUE(NewMap(map)) << map.Name << ": the map is at " << Text(MapFrame());
            const std::optional<QRect> main = desktop_.Frame(Id(window_.get()));
            const std::optional<QRect> frame = MapFrame();
            EXPECT_TRUE(frame && Monitor.contains(*frame) && !frame->intersects(*main))
                << map.Name << ": the map is at " << Text(frame) << " on a monitor at " << Text(Monitor)
                << ", the main window at " << Text(main);
            const std::optional<QRect> key = desktop_.Frame(Id(KeyDockFrm));
            const QList<QScreen*> screens = QGuiApplication::screens();
            const bool onOne = key && std::any_of(screens.begin(), screens.end(), [&](const QScreen* Screen) {
                                   return Screen->availableGeometry().contains(*key);
                               });
            EXPECT_TRUE(onOne && !key->intersects(*main))
                << map.Name << ": the key is at " << Text(key) << ", the main window at " << Text(main);
        }
    }
};

// The first map a world map too.
class MapPlacement : public MapsInTurn {
protected:
    void SetUp() override
    {
        FirstMap = {90, -90, -180, 180};
        AsAUserStarts::SetUp();
        if (HasFatalFailure())
            return;
        if (KeyDockFrm == nullptr) {
            ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
        }
    }

    // The frames of the map and the key, as the window manager has them, clear of the
    // main window's.
    void ExpectClearOfTheMainWindow(const char* Map)
    {
        const std::optional<QRect> main = desktop_.Frame(Id(window_.get()));
        ASSERT_TRUE(main.has_value());
        for (const QWidget* window : {static_cast<const QWidget*>(MapFrm), static_cast<const QWidget*>(KeyDockFrm)}) {
            const std::optional<QRect> frame = desktop_.Frame(Id(window));
            EXPECT_TRUE(frame && !frame->intersects(*main))
                << Map << ": " << window->objectName().toStdString() << " at " << Text(frame)
                << ", the main window at " << Text(main);
        }
    }

};

TEST_F(MapPlacement, FourWorldMapsInARowOpenWhereTheFirstMapWas)
{
    const std::optional<QRect> first = MapFrame();
    ASSERT_TRUE(first.has_value());
    ExpectClearOfTheMainWindow("the first map");
    for (const WorldMap& map : kWorldMaps) {
        ASSERT_TRUE(NewMap(map)) << map.Name << ": the map is at " << Text(MapFrame());
        EXPECT_EQ(MapFrame()->topLeft(), first->topLeft())
            << map.Name << ": the map is at " << Text(MapFrame()) << ", the first was at " << Text(first);
        ExpectClearOfTheMainWindow(map.Name);
    }
}

TEST_F(MapPlacement, AMapMadeFullScreenComesBackToItsPlaceAndSize)
{
    const std::optional<QRect> before = MapFrame();
    ASSERT_TRUE(before.has_value());
    // What a window manager's menu or a taskbar sends (wmctrl -b add,fullscreen).
    desktop_.ChangeState(Id(MapFrm), XDesktop::StateChange::Add, "FULLSCREEN");
    EXPECT_TRUE(Settled([&] {
        return !desktop_.HasState(Id(MapFrm), "FULLSCREEN") && Placed(MapFrm) && MapFrame() == before;
    })) << "the map is at " << Text(MapFrame()) << (desktop_.HasState(Id(MapFrm), "FULLSCREEN") ? ", full screen" : "")
        << ", it was at " << Text(before);

    ASSERT_TRUE(NewMap(kWorldMaps[0])) << "the map is at " << Text(MapFrame());
    EXPECT_EQ(MapFrame()->topLeft(), before->topLeft()) << "the new map is at " << Text(MapFrame()) << ", the first was at " << Text(before);
    ExpectClearOfTheMainWindow("the new map");
}

// Made full screen by the window manager, then closed by it (its close box, Alt+F4)
// at once or once back from full screen: the place stored is the frame's, where the
// next map opens.
TEST_F(MapPlacement, AMapClosedInFullScreenKeepsItsFramesPlace)
{
    const std::optional<QRect> before = MapFrame();
    ASSERT_TRUE(before.has_value());
    for (const bool backFirst : {false, true}) {
        const char* moment = backFirst ? "closed once back from full screen" : "closed at once";
        desktop_.ChangeState(Id(MapFrm), XDesktop::StateChange::Add, "FULLSCREEN");
        if (backFirst) {
            ASSERT_TRUE(Settled([&] {
                return !desktop_.HasState(Id(MapFrm), "FULLSCREEN") && Placed(MapFrm) && MapFrame() == before;
            })) << moment << ": the map is at " << Text(MapFrame());
        }
        desktop_.Close(Id(MapFrm));
        ASSERT_TRUE(Settled([] { return MapFrm == nullptr; })) << moment << ": the map is still open";
        tWindowPlacement stored;
        RegObj->ReadWindow("Map", stored);
        EXPECT_EQ(QPoint(stored.Left, stored.Top), before->topLeft()) << moment;
        ASSERT_TRUE(NewMap(kWorldMaps[0])) << moment << ": the map is at " << Text(MapFrame());
        EXPECT_EQ(MapFrame()->topLeft(), before->topLeft())
            << moment << ": the new map is at " << Text(MapFrame()) << ", the first was at " << Text(before);
    }
}

// Two monitors side by side: the primary on the left. A first map narrower than a
// monitor (of an area taller than wide), its left edge stored.
class TwoMonitors : public MapsInTurn {
protected:
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "one monitor (TORVA_DESKTOP_MONITORS gives two)";
        Settings().Write("Window", "MapXPos", std::to_string(StoredLeft));
        if (StoredTop)
            Settings().Write("Window", "MapYPos", std::to_string(*StoredTop));
        FirstMap = {60, -60, -30, 30};
        AsAUserStarts::SetUp();
    }

public:
    // The work area of the primary (0) or the other monitor (1).
    static QRect Screen(int Index)
    {
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (Index == 0)
            return primary->availableGeometry();
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen != primary)
                return screen->availableGeometry();
        return {};
    }

protected:
    int StoredLeft = Screen(1).left() + 300;
    std::optional<int> StoredTop;
};

TEST_F(TwoMonitors, AMapKeptOnTheSecondMonitorOpensThere)
{
    const std::optional<QRect> frame = MapFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->left(), StoredLeft) << "the map is at " << Text(frame);
    EXPECT_TRUE(Screen(1).contains(*frame)) << "the map is at " << Text(frame);
}

// Every map kept on the other monitor (a portrait one, narrower than the main
// window's) is sized for it: it lies wholly on it.
TEST_F(TwoMonitors, EveryMapKeptOnTheOtherMonitorLiesWhollyOnIt)
{
    ExpectEveryMapWhollyOn(Screen(1));
}

class TwoMonitorsOffBoth : public TwoMonitors {
protected:
    void SetUp() override
    {
        // Left of both and above them.
        StoredLeft = -5000;
        StoredTop = -300;
        TwoMonitors::SetUp();
    }
};

TEST_F(TwoMonitorsOffBoth, AMapKeptOffBothMonitorsComesOntoOne)
{
    const std::optional<QRect> frame = MapFrame();
    ASSERT_TRUE(frame.has_value());
    const bool onOne = Screen(0).contains(*frame) || Screen(1).contains(*frame);
    EXPECT_TRUE(onOne) << "the map is at " << Text(frame);
    const std::optional<QRect> main = desktop_.Frame(Id(window_.get()));
    ASSERT_TRUE(main.has_value());
    EXPECT_FALSE(frame->intersects(*main)) << "the map is at " << Text(frame) << ", the main window at " << Text(main);
}

// Fresh settings, the main window dragged onto the other monitor before the first map.
class TwoMonitorsMainOnTheOther : public MapsInTurn {
protected:
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "one monitor (TORVA_DESKTOP_MONITORS gives two)";
        if (StoredPlace) {
            Settings().Write("Window", "MapXPos", std::to_string(StoredPlace->x()));
            Settings().Write("Window", "MapYPos", std::to_string(StoredPlace->y()));
        }
        ExecuteChartDialog = [this](TSelectFrm& Dialog) {
            ++dialogs_;
            const QPoint corner = TwoMonitors::Screen(1).topLeft() + QPoint(100, 0);
            desktop_.MoveFrame(Id(window_.get()), corner);
            moved_ = Settled([&] { return window_->frameGeometry().topLeft() == corner; });
            Dialog.SetArea(60, -60, -90, 90);
            Dialog.OKBtnClick(&Dialog);
            return Dialog.result();
        };
        mapAtStart_ = false;
        OnADesktop::SetUp();
    }
    bool moved_ = false;
    // The map's place kept from before; none: fresh settings.
    std::optional<QPoint> StoredPlace;
};

TEST_F(TwoMonitorsMainOnTheOther, TheFirstMapOpensOnTheMainWindowsMonitor)
{
    ASSERT_TRUE(Settled([this] { return dialogs_ == 1 && SelectFrm == nullptr; })) << "the chart dialog at the start";
    ASSERT_TRUE(moved_) << "the main window is at " << Text(desktop_.Frame(Id(window_.get())));
    ASSERT_TRUE(Settled([this] { return MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm); }))
        << "the map is at " << Text(desktop_.Frame(Id(MapFrm)));
    const QRect monitor = TwoMonitors::Screen(1);
    const std::optional<QRect> map = desktop_.Frame(Id(MapFrm));
    EXPECT_TRUE(monitor.contains(*map)) << "the map is at " << Text(map);
    if (KeyDockFrm != nullptr && KeyDockFrm->isVisible()) {
        ASSERT_TRUE(Settled([this] { return Placed(KeyDockFrm).has_value(); }));
        EXPECT_TRUE(monitor.contains(*desktop_.Frame(Id(KeyDockFrm))))
            << "the key is at " << Text(desktop_.Frame(Id(KeyDockFrm)));
    }
}

// The map kept on the primary monitor, the main window dragged onto the other one (a
// portrait monitor, taller than the primary) before the first map: every map is sized
// for the primary, where it lies wholly.
class TwoMonitorsMapOnThePrimary : public TwoMonitorsMainOnTheOther {
protected:
    void SetUp() override
    {
        StoredPlace = QPoint(200, 150);
        TwoMonitorsMainOnTheOther::SetUp();
    }
};

TEST_F(TwoMonitorsMapOnThePrimary, EveryMapLiesWhollyOnIt)
{
    ASSERT_TRUE(Settled([this] { return dialogs_ == 1 && MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm); }))
        << "the first map is at " << Text(MapFrame());
    ASSERT_TRUE(moved_) << "the main window is at " << Text(desktop_.Frame(Id(window_.get())));
    ExpectEveryMapWhollyOn(TwoMonitors::Screen(0));
}

// No window manager (TORVA_TEST_WM=none): a window has no frame, and lies where it is
// put. A map of a band around the world (as wide as the screen, far less tall), moved
// down by the user (as xdotool moves a window), opens there as the next map.
class NoWindowManager : public MapsInTurn {
protected:
    void SetUp() override
    {
        if (XDesktop().WindowManagerRuns())
            GTEST_SKIP() << "a window manager runs (TORVA_TEST_WM=none starts none)";
        FirstMap = {10, -10, -180, 180};
        AsAUserStarts::SetUp();
    }
};

TEST_F(NoWindowManager, AMapMovedOpensThereAsTheNextMap)
{
    const std::optional<QRect> first = MapFrame();
    ASSERT_TRUE(first.has_value());
    const QPoint place(first->left(), first->top() + 200);
    desktop_.MoveFrame(Id(MapFrm), place);
    ASSERT_TRUE(Settled([&] { return Placed(MapFrm) && MapFrame()->topLeft() == place; }))
        << "the map is at " << Text(MapFrame());
    AnswerOkInItsLoop(FirstMap.North, FirstMap.South, FirstMap.West, FirstMap.East);
    ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
    ASSERT_TRUE(Settled([this] { return dialogs_ == 2 && MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm); }))
        << "the new map is at " << Text(MapFrame());
    EXPECT_EQ(MapFrame()->topLeft(), place) << "the new map is at " << Text(MapFrame());
}

// Moved by the X server where Qt has not learned it yet, a window's frame is not known:
// Qt's client area with the borders the server has now would be a place the window
// never had (a window manager sets a new state's borders before it moves the window).
// Once Qt has learned the move, the frame is where the window lies.
TEST_F(NoWindowManager, AMapsFrameIsKnownOnlyWhereQtHasTheServersClientArea)
{
    const std::optional<QRect> first = MapFrame();
    ASSERT_TRUE(first.has_value());
    const QPoint place(first->left(), first->top() + 200);
    desktop_.MoveFrame(Id(MapFrm), place);
    // A round trip of the test's own: the server has moved the window, Qt has not read of it.
    ASSERT_TRUE(desktop_.ClientArea(Id(MapFrm)) == QRect(place, first->size())) << Text(desktop_.ClientArea(Id(MapFrm)));
    EXPECT_FALSE(ShownFrame(*MapFrm).has_value()) << "Qt has the map at " << Text(MapFrm->geometry());
    EXPECT_TRUE(Settled([&] { return ShownFrame(*MapFrm) == QRect(place, first->size()); }))
        << "the frame known is " << Text(ShownFrame(*MapFrm)) << ", the map is at " << Text(MapFrame());
}

} // namespace
} // namespace torva::test
