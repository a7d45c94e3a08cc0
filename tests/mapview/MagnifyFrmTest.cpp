// The magnifier window: shape, layout, stored settings, the magnified copy and its
// mouse handling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

#include "core/uRegistry.h"
#include "core/uWindow.h"
#include "mapview/frmMagnify.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

// A test starts with its own settings store, screen and in-memory menu, with RoundView1 checked.
// RegObj and the installed menu point at members of this fixture, so the window has to be closed
// before they go.
struct MagnifyFixture : ::testing::Test {
    test::TempSettings settings;
    test::StandardScreen screen; // dialog frame 3, caption 19
    std::unique_ptr<tRegObj> store;
    InMemoryMenuItems menu;

    void SetUp() override
    {
        InstallMenuItems(&menu);
        menu.SetChecked("RoundView1", true);
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        // This static callback outlives a test, so it is cleared both before and after one; a
        // lambda left behind would still refer to another test's locals.
        TMagnifyFrm::MagnifyCommand = nullptr;
    }
    void TearDown() override
    {
        // The window closes first, while the menu and the store are still installed: closing
        // unticks Magnify1 and writes the settings. This also runs after tests that opened no
        // window or closed it themselves.
        CloseMagnifier();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TMagnifyFrm::MagnifyCommand = nullptr;
        RegObj = nullptr;
        store.reset();
        InstallMenuItems(nullptr);
    }
    TMagnifyFrm& Open()
    {
        // The window takes its shape from the menu and its values from the store as it is built,
        // so a test sets those before calling this. Closing resets the global MagnifyFrm to null.
        MagnifyFrm = new TMagnifyFrm(nullptr);
        menu.SetChecked("Magnify1", true);
        return *MagnifyFrm;
    }
    void CloseAndDelete()
    {
        CloseMagnifier();
        // Closing leaves the deletion queued as a deferred event. No event loop runs here, so the
        // queue is flushed by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::optional<std::string> Stored(const char* section, const char* name)
    {
        return Settings().Read(section, name);
    }
    static void Send(QWidget* target, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        // The local and global positions are passed separately, so a drag can change one and keep
        // the other. sendEvent runs the handler before it returns, so results can be checked at
        // once.
        QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(MagnifyFixture, EmptyStoreGivesARoundViewOfTheSmallestSize)
{
    TMagnifyFrm& frm = Open();
    EXPECT_EQ(frm.tbTimes->value(), 2);
    EXPECT_EQ(frm.tbPixels->value(), 200); // not the 300 of the window's definition
    EXPECT_FALSE(frm.isHidden());
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // No caption or frame around the circle: the window asks for none.
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Client 200 wide, 200 + frame + 1 + caption high.
    EXPECT_EQ(frm.size(), QSize(200, 200 + 3 + 1 + 19));
    EXPECT_EQ(frm.windowTitle(), QApplication::applicationDisplayName() + " : Magnified View");
    EXPECT_EQ(frm.View().size(), frm.size());

    // An ellipse from (1, 1) to (200 - 3, 201): the corners and the caption's
    // strip at the bottom are masked, the middle shows.
    const QRegion mask = frm.mask();
    // Stops here on an empty mask, which to Qt means no mask at all; the corner checks below would
    // pass on it.
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_TRUE(mask.contains(QPoint(100, 100)));
    EXPECT_TRUE(mask.contains(QPoint(100, 3)));
    EXPECT_TRUE(mask.contains(QPoint(3, 100)));
    // (10, 10) is inside the ellipse's bounding box but outside its curve; (100, 210) lies below
    // its foot at 201, and (199, 100) to the right of its edge at 197.
    for (QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 222), QPoint(199, 222), QPoint(10, 10),
                          QPoint(100, 210), QPoint(199, 100)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    const QRect bounds = mask.boundingRect();
    EXPECT_TRUE(QRect(1, 1, 196, 200).contains(bounds));
    EXPECT_GE(bounds.width(), 195);
    EXPECT_GE(bounds.height(), 198);

    // Bars just above and just below the middle, captions centred in their panels.
    EXPECT_EQ(frm.TimesPanel->geometry(), QRect(25, 111 - 66, 150, 66));
    // The middle is 223 / 2 = 111 in whole pixels, and the left edge is (200 - 150) / 2 = 25.
    EXPECT_EQ(frm.PixelsPanel->geometry(), QRect(25, 111, 150, 66));
    EXPECT_EQ(frm.lblTimes->x(), (150 - frm.lblTimes->width()) / 2);
    EXPECT_EQ(frm.lblPixels->x(), (150 - frm.lblPixels->width()) / 2);
    EXPECT_EQ(frm.Panel1->geometry(), frm.rect());
}

TEST_F(MagnifyFixture, SquareViewHasNoMask)
{
    menu.SetChecked("RoundView1", false);
    menu.SetChecked("SquareView1", true);
    TMagnifyFrm& frm = Open();
    // No caption strip is added to a square view, so the client is 200 high and the bars meet at
    // 100 rather than 111.
    EXPECT_EQ(frm.size(), QSize(200, 200));
    EXPECT_TRUE(frm.mask().isEmpty());
    EXPECT_FALSE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(frm.TimesPanel->geometry(), QRect(25, 100 - 66, 150, 66));
}

TEST_F(MagnifyFixture, SettingsRoundTripThroughTheStore)
{
    struct Case {
        const char* Times;
        const char* Pixels;
        int ExpectTimes;
        int ExpectPixels;
    };
    const Case cases[] = {
        {"5", "350", 5, 350},
        {"1000", "1000", 10, 500}, // beyond the bars: their ends
        {"1", "20", 2, 200},
        {"x", "", 2, 200},         // not numbers: the defaults
        {"$8", "$190", 8, 400},
    };
    // Values outside the bars' ranges of 2 to 10 and 200 to 500 are clamped. A leading $ marks
    // hexadecimal: $190 is 256 + 9 * 16 = 400. Closing at the end of a pass makes the next one
    // build its window from the store.
    for (const Case& c : cases) {
        Settings().Write("Magnify", "Times", c.Times);
        Settings().Write("Magnify", "Pixels", c.Pixels);
        TMagnifyFrm& frm = Open();
        EXPECT_EQ(frm.tbTimes->value(), c.ExpectTimes) << c.Times;
        EXPECT_EQ(frm.tbPixels->value(), c.ExpectPixels) << c.Pixels;
        EXPECT_EQ(frm.width(), c.ExpectPixels);
        CloseAndDelete();
    }

    TMagnifyFrm& frm = Open();
    frm.tbTimes->setValue(7);
    frm.tbPixels->setValue(425);
    CloseAndDelete();
    EXPECT_EQ(MagnifyFrm, nullptr);
    EXPECT_FALSE(menu.Checked("Magnify1"));
    EXPECT_EQ(Stored("Magnify", "Times"), "7");
    EXPECT_EQ(Stored("Magnify", "Pixels"), "425");
    TMagnifyFrm& again = Open();
    EXPECT_EQ(again.tbTimes->value(), 7);
    EXPECT_EQ(again.tbPixels->value(), 425);
}

TEST_F(MagnifyFixture, ClosingWithTheDefaultsOnAnEmptyStoreWritesNothingToMagnify)
{
    Open();
    CloseAndDelete();
    // Values that match the defaults are not written, so the names stay absent rather than holding
    // 2 and 200.
    EXPECT_EQ(Stored("Magnify", "Times"), std::nullopt);
    EXPECT_EQ(Stored("Magnify", "Pixels"), std::nullopt);
    // The placement is written under "Magnify" in "Window", with the client size.
    EXPECT_EQ(Stored("Window", "MagnifyWidth"), "200");
    EXPECT_EQ(Stored("Window", "MagnifyHeight"), "223");
}

TEST_F(MagnifyFixture, SizeBarAppliesAtTheNextMouseMoveOverThePanel)
{
    TMagnifyFrm& frm = Open();
    // Moving the bar just sets PixelsChanged; the window keeps its size until the mouse moves,
    // which resizes it and clears the flag.
    frm.tbPixels->setValue(400);
    EXPECT_EQ(frm.PixelsChanged, 1);
    EXPECT_EQ(frm.width(), 200);
    Send(frm.Panel1, QEvent::MouseMove, {5, 5}, frm.mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(frm.PixelsChanged, 0);
    EXPECT_EQ(frm.size(), QSize(400, 423));
    EXPECT_EQ(frm.Panel1->geometry(), frm.rect());
    EXPECT_EQ(frm.PixelsPanel->geometry(), QRect(125, 211, 150, 66));
}

TEST_F(MagnifyFixture, SourceSquareIsCentredAndShiftedInsideTheMap)
{
    struct Case {
        QPoint Mouse;
        QSize Client;
        int Times;
        QRect Expect;
    };
    // The half side is the client size / (2 * Times). For x8 at (300, 201) it is 12.5: 287.5 to
    // 312.5 rounds to 288 to 312, 24 wide, and 188.5 to 213.5 rounds to 188 to 214, 26 high. At
    // (595, 399) x2 the span 545 to 645 moves left to 500 to 600 and keeps its 100 pixels.
    const QSize map(600, 400);
    const Case cases[] = {
        {{300, 200}, {200, 200}, 2, QRect(250, 150, 100, 100)},
        {{300, 200}, {200, 200}, 4, QRect(275, 175, 50, 50)},
        // 100 / 3 = 33.33: ends rounded to nearest.
        {{300, 200}, {200, 200}, 3, QRect(267, 167, 66, 66)},
        // Halves to even: 100 / 8 = 12.5.
        {{300, 201}, {200, 200}, 8, QRect(288, 188, 24, 26)},
        // Near an edge the full square is shifted inside.
        {{10, 5}, {200, 200}, 2, QRect(0, 0, 100, 100)},
        {{595, 399}, {200, 200}, 2, QRect(500, 300, 100, 100)},
        // Round view: the vertical half side comes from the client height.
        {{300, 200}, {200, 223}, 2, QRect(250, 144, 100, 112)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MagnifiedSource(c.Mouse.x(), c.Mouse.y(), c.Client, c.Times, map), c.Expect)
            << c.Mouse.x() << "," << c.Mouse.y() << " x" << c.Times;
}

TEST_F(MagnifyFixture, MagnifiedPixelsAreTheSourcePixelsScaled)
{
    menu.SetChecked("RoundView1", false);
    TMagnifyFrm& frm = Open();
    QImage map(300, 200, QImage::Format_RGB888);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            map.setPixel(x, y, qRgb(x & 255, y, (x * 7 + y * 3) & 255));

    // These factors divide 200 exactly, so a source pixel becomes a whole block of times x times
    // view pixels, and x / times finds it again.
    for (int times : {2, 4, 5}) {
        frm.tbTimes->setValue(times);
        frm.Panel1->show();
        const QRect source = MagnifiedSource(290, 10, frm.size(), times, map.size());
        frm.ShowMagnified(map, source);
        EXPECT_TRUE(frm.Panel1->isHidden());
        const QImage& view = frm.View();
        ASSERT_EQ(view.size(), QSize(200, 200));
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (view.pixel(x, y) != map.pixel(source.left() + x / times, source.top() + y / times))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "x" << times;
    }
    // Moving over the magnifier brings the controls back.
    Send(&frm, QEvent::MouseMove, {50, 50}, frm.mapToGlobal(QPoint(50, 50)), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(frm.Panel1->isHidden());
}

TEST_F(MagnifyFixture, DraggingThePanelMovesTheWindowAndStoresThePosition)
{
    TMagnifyFrm& frm = Open();
    frm.move(100, 120);
    const QPoint start = frm.pos();
    QWidget* grip = frm.TimesPanel;
    // The local point stays at (3, 3) while the global one goes from (500, 500) to (540, 530), so
    // the window has to move by the global difference of (40, 30).
    Send(grip, QEvent::MouseButtonPress, {3, 3}, QPoint(500, 500), Qt::LeftButton, Qt::LeftButton);
    Send(grip, QEvent::MouseMove, {3, 3}, QPoint(540, 530), Qt::NoButton, Qt::LeftButton);
    Send(grip, QEvent::MouseButtonRelease, {3, 3}, QPoint(540, 530), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    // Where the windowing system moves the window itself, it does so at its own pace.
    if (frm.pos() == start)
        GTEST_SKIP() << "the windowing system moves the window";
    EXPECT_EQ(frm.pos(), start + QPoint(40, 30));
    CloseAndDelete();
    EXPECT_EQ(Stored("Window", "MagnifyXPos"), std::to_string(start.x() + 40));
    EXPECT_EQ(Stored("Window", "MagnifyYPos"), std::to_string(start.y() + 30));
}

TEST_F(MagnifyFixture, RightClickRunsTheMagnifyCommand)
{
    TMagnifyFrm& frm = Open();
    int commands = 0;
    TMagnifyFrm::MagnifyCommand = [&commands] { ++commands; };
    // The press goes to a label inside the panel, so the command has to run for a click on a child
    // as well.
    Send(frm.lblTimes, QEvent::MouseButtonPress, {1, 1}, {1, 1}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(commands, 1);

    // Without the command the magnifier closes itself.
    TMagnifyFrm::MagnifyCommand = nullptr;
    Send(frm.Panel1, QEvent::MouseButtonPress, {1, 1}, {1, 1}, Qt::RightButton, Qt::RightButton);
    // The global is null at once, though the window itself exists until the deferred delete is
    // flushed below.
    EXPECT_EQ(MagnifyFrm, nullptr);
    EXPECT_FALSE(menu.Checked("Magnify1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
