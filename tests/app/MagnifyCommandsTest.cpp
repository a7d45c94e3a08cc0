// Map > Magnify and Display > Magnified View: opening, closing and reshaping the
// magnifier, and the map window's side of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>

#include "MainWithMap.h"
#include "app/MainForm.h"
#include "mapview/frmMagnify.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// Clicks the magnifier's menu items in a main window that already has a map, and follows the
// global MagnifyFrm together with the menu checks. Closing the magnifier clears the global at
// once, while the object itself goes with a deferred delete, so tests keep a QPointer and call
// Flush to see it destroyed. The last test paints a known pattern into the map and compares the
// enlarged view with it pixel by pixel.
class MagnifyCommands : public test::MainWithMap {
protected:
    // Delivers only the pending deletions, for all objects; no event loop runs here to do it.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // A click on the menu item, as the user makes it.
    void Click(const char* item)
    {
        QAction* action = window_->Item(item);
        // An unknown name stops here with the name in the log, before the null action could be
        // triggered.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
};

} // namespace

TEST_F(MagnifyCommands, MagnifyOpensAndClosesTheMagnifier)
{
    IMenuItems& items = MenuItems();
    Click("Magnify1");
    ASSERT_NE(MagnifyFrm, nullptr);
    EXPECT_EQ(MagnifyFrm->parentWidget(), MapFrm);
    EXPECT_TRUE(items.Checked("Magnify1"));
    EXPECT_FALSE(MagnifyFrm->isHidden());
    // The empty store's shape is round.
    EXPECT_FALSE(MagnifyFrm->mask().isEmpty());

    // The guarded pointer turns null only when the object is destroyed, which tells deletion from
    // mere hiding.
    QPointer<TMagnifyFrm> open = MagnifyFrm;
    Click("Magnify1");
    EXPECT_EQ(MagnifyFrm, nullptr);
    EXPECT_FALSE(items.Checked("Magnify1"));
    Flush();
    EXPECT_TRUE(open.isNull());

    Click("Magnify1");
    EXPECT_NE(MagnifyFrm, nullptr);
    EXPECT_TRUE(items.Checked("Magnify1"));
}

TEST_F(MagnifyCommands, WithoutAMapWindowNothingOpens)
{
    MapFrm->close();
    Flush();
    ASSERT_EQ(MapFrm, nullptr);
    Click("Magnify1");
    EXPECT_EQ(MagnifyFrm, nullptr);
    // The check must not stay set when the command could not open anything.
    EXPECT_FALSE(MenuItems().Checked("Magnify1"));
}

TEST_F(MagnifyCommands, ChangingTheShapeRecreatesAnOpenMagnifier)
{
    IMenuItems& items = MenuItems();
    ASSERT_TRUE(items.Checked("RoundView1"));

    // Closed: only the check moves.
    Click("SquareView1");
    EXPECT_TRUE(items.Checked("SquareView1"));
    EXPECT_FALSE(items.Checked("RoundView1"));
    EXPECT_EQ(MagnifyFrm, nullptr);
    EXPECT_FALSE(items.Checked("Magnify1"));

    Click("Magnify1");
    QPointer<TMagnifyFrm> square = MagnifyFrm;
    ASSERT_FALSE(square.isNull());
    // An empty mask means no clipping, so the window is the full square; the round shape has a
    // mask.
    EXPECT_TRUE(square->mask().isEmpty());
    EXPECT_EQ(square->size(), QSize(200, 200));

    // The checked shape again: nothing happens.
    Click("SquareView1");
    EXPECT_EQ(MagnifyFrm, square.data());

    Click("RoundView1");
    EXPECT_TRUE(items.Checked("RoundView1"));
    EXPECT_FALSE(items.Checked("SquareView1"));
    EXPECT_TRUE(items.Checked("Magnify1"));
    ASSERT_NE(MagnifyFrm, nullptr);
    // Compared before Flush, while the old window still exists. Afterwards the guarded pointer
    // would be null and the comparison would prove nothing.
    EXPECT_NE(MagnifyFrm, square.data());
    EXPECT_FALSE(MagnifyFrm->mask().isEmpty());
    EXPECT_EQ(MagnifyFrm->parentWidget(), MapFrm);
    Flush();
    EXPECT_TRUE(square.isNull());
    EXPECT_NE(MagnifyFrm, nullptr);
}

TEST_F(MagnifyCommands, RightClickRunsTheMagnifyCommand)
{
    Click("Magnify1");
    ASSERT_NE(MagnifyFrm, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // The press goes to the panel that covers the window, not to the window itself. sendEvent runs
    // at once and does not take over the event, so it may live on the stack.
    QApplication::sendEvent(MagnifyFrm->Panel1, &press);
    EXPECT_EQ(MagnifyFrm, nullptr);
    EXPECT_FALSE(MenuItems().Checked("Magnify1"));
}

TEST_F(MagnifyCommands, ClosingTheMapClosesTheMagnifier)
{
    Click("Magnify1");
    QPointer<TMagnifyFrm> open = MagnifyFrm;
    MapFrm->close();
    EXPECT_EQ(MagnifyFrm, nullptr);
    EXPECT_FALSE(MenuItems().Checked("Magnify1"));
    Flush();
    EXPECT_TRUE(open.isNull());
}

TEST_F(MagnifyCommands, MapMouseMoveShowsTheMapAroundTheCursor)
{
    MapFrm->resize(400, 300);
    MapFrm->MapImage->SetPictureSize(400, 300);
    QImage& map = MapFrm->MapImage->Picture();
    // Each colour encodes its place: x = 350 gives red 94 and blue 100. Green repeats from y =
    // 256, but the rows compared lie between 125 and 174.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            map.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) * 100));
    Click("SquareView1");
    Click("Magnify1");
    ASSERT_NE(MagnifyFrm, nullptr);
    MagnifyFrm->tbTimes->setValue(4);

    // Near the right edge: the full square is shifted inside the map.
    UpdateMagnifier(*MapFrm, 395, 150);
    // A view of 200 pixels at 4 times needs 50 map pixels. Centred on 395 it would run from 370 to
    // 420, so it is moved left to start at 400 - 50 = 350; the top is 150 - 25 = 125.
    const QRect source(350, 125, 50, 50);
    EXPECT_EQ(MagnifiedSource(395, 150, MagnifyFrm->size(), 4, MapFrm->size()), source);
    EXPECT_TRUE(MagnifyFrm->Panel1->isHidden());
    const QImage& view = MagnifyFrm->View();
    // Every map pixel fills a block of 4 by 4: view point (199, 199) comes from map pixel (399,
    // 174), and (101, 57) from (375, 139).
    for (QPoint p : {QPoint(0, 0), QPoint(199, 199), QPoint(101, 57), QPoint(3, 198)})
        EXPECT_EQ(view.pixel(p), map.pixel(source.left() + p.x() / 4, source.top() + p.y() / 4))
            << p.x() << "," << p.y();

    // Without a magnifier the move does nothing.
    Click("Magnify1");
    UpdateMagnifier(*MapFrm, 10, 10);
    EXPECT_EQ(MagnifyFrm, nullptr);
}

} // namespace torva
