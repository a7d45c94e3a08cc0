// The map window's place from one map to the next, as the window manager frames it: a
// map's frame stays where the first one was put, whatever its size, full screen or not,
// and neither the map nor its key covers the main window's menu bar and toolbar. The
// test command runs these on laptop screens too (1024 x 768, 1366 x 768), and on two
// monitors (TORVA_DESKTOP_MONITORS): a map kept on either monitor opens there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "OnADesktop.h"
#include "app/frmSelect.h"
#include "mapview/KeyDock.h"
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

std::string Text(const std::optional<QRect>& Frame)
{
    std::ostringstream text;
    if (Frame)
        text << Frame->left() << "," << Frame->top() << " " << Frame->width() << " x " << Frame->height();
    else
        text << "no frame";
    return text.str();
}

// As a user starts the atlas: the main window shown, its first activation's chart
// dialog answered with a first map (of the Atlantic, unless a fixture gives another).
class AsAUserStarts : public OnADesktop {
protected:
    void SetUp() override
    {
        mapAtStart_ = false;
        AnswerOk(FirstMap.North, FirstMap.South, FirstMap.West, FirstMap.East);
        OnADesktop::SetUp();
        ASSERT_TRUE(Settled([this] { return dialogs_ == 1 && MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm); }))
            << "the first map is at " << Text(MapFrame());
    }
    void TearDown() override
    {
        if (window_ == nullptr) // skipped before the start
            return;
        OnADesktop::TearDown();
        ExecuteChartDialog = RunChartDialogModal;
    }
    std::optional<QRect> MapFrame() const { return desktop_.Frame(Id(MapFrm)); }

    struct Area {
        double North, South, West, East;
    };
    Area FirstMap{60, -60, -90, 90};
};

// The first map a world map too.
class MapPlacement : public AsAUserStarts {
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

    // Select > Chart Definition answered with Map; true once the new map and its key are
    // framed where the program has them.
    bool NewMap(const WorldMap& Map)
    {
        AnswerOk(Map.North, Map.South, -180, 180, Map.Projection);
        const int before = dialogs_;
        if (!menu_->Click({"Select1", "ChartDef"}))
            return false;
        return Settled([&] {
            return dialogs_ > before && MapFrm != nullptr && MapFrm->isVisible() && Placed(MapFrm) &&
                   KeyDockFrm != nullptr && KeyDockFrm->isVisible() && Placed(KeyDockFrm);
        });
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

// Two monitors side by side: the primary on the left. A first map narrower than a
// monitor (of an area taller than wide), its left edge stored.
class TwoMonitors : public AsAUserStarts {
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
class TwoMonitorsMainOnTheOther : public OnADesktop {
protected:
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "one monitor (TORVA_DESKTOP_MONITORS gives two)";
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
    void TearDown() override
    {
        if (window_ == nullptr) // skipped before the start
            return;
        OnADesktop::TearDown();
        ExecuteChartDialog = RunChartDialogModal;
    }
    bool moved_ = false;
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

} // namespace
} // namespace torva::test
