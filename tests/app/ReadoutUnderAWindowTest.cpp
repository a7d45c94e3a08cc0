// The cursor read-out after a redraw reads the map only where the map itself is under
// the pointer: not the map point hidden under the key window lying over the map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>

#include "ChartRoad.h"
#include "MenuDriver.h"
#include "core/uChart.h"
#include "mapview/KeyDock.h"
#include "mapview/frmMap.h"
#include "support/BlankImage.h"

namespace torva {
namespace {

class ReadoutUnderAWindow : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        OpenMap(60, -60, -90, 90);
        window_->show();
        menu_ = std::make_unique<test::MenuDriver>(*window_);
    }
    void TearDown() override
    {
        menu_.reset();
        ChartRoad::TearDown();
    }

    // The Display menu opened, the pointer moved to At, then Display > Graticule chosen
    // by its key (G) redraws the map under the pointer.
    QString ReadoutAfterARedrawAt(QPoint At)
    {
        const bool graticule = CurrentChart->Graticule.Visible != 0;
        QMenu* menu = menu_->Open({"Display1"});
        EXPECT_NE(menu, nullptr);
        QCursor::setPos(At);
        if (menu != nullptr)
            QTest::keyClick(menu, Qt::Key_G);
        EXPECT_EQ(QCursor::pos(), At);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (CurrentChart->Graticule.Visible != 0) != graticule && !MapFrm->Redrawing; }, 60000))
            << "the redraw";
        return MapFrm->LatLonPos->text();
    }

    std::unique_ptr<test::MenuDriver> menu_;
};

TEST_F(ReadoutUnderAWindow, ThePointOfTheMapUnderTheKeyIsNotRead)
{
    ASSERT_TRUE(menu_->Click({"Map1", "Search1", "CursorPosition", "CurPosMap"}));
    ASSERT_TRUE(CurrentChart->CursorOnMap);
    if (KeyDockFrm == nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"}));
    }
    ASSERT_NE(KeyDockFrm, nullptr);
    // The user moved the key over the middle of the map.
    const QRect map(MapFrm->MapImage->mapToGlobal(QPoint()), MapFrm->MapImage->size());
    KeyDockFrm->move(map.center() - QPoint(KeyDockFrm->width() / 2, KeyDockFrm->height() / 2));
    const QPoint beside(KeyDockFrm->geometry().left() - 20, KeyDockFrm->geometry().center().y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return map.contains(KeyDockFrm->geometry().center()) && map.contains(beside); }))
        << "the key over the map: map " << map.x() << "," << map.y() << " " << map.width() << "x" << map.height()
        << ", key " << KeyDockFrm->x() << "," << KeyDockFrm->y() << " " << KeyDockFrm->width() << "x"
        << KeyDockFrm->height();

    // Beside the key, the map's own point is read.
    EXPECT_FALSE(ReadoutAfterARedrawAt(beside).isEmpty());

    // On the key: nothing; the label shows no text.
    EXPECT_EQ(ReadoutAfterARedrawAt(KeyDockFrm->geometry().center()).toStdString(), "");
    EXPECT_TRUE(test::Blank(MapFrm->LatLonPos->grab().toImage()));
}

} // namespace
} // namespace torva
