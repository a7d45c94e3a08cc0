/*
 * Checks that ToolCursors() puts a 32 x 32 bitmap cursor into each of the five tool slots, where
 * ScreenCursor then finds it, while the default slot and an unknown resource name both give the
 * plain arrow.
 */
#include <gtest/gtest.h>

#include <QPixmap>

#include "mapview/ToolCursors.h"
#include "platform/Cursors.h"

using namespace torva;

TEST(ToolCursors, EachToolHasItsOwnImageInItsSlot)
{
    ToolCursors();
    for (int slot : {crZoom, crCarter, crQuery, crDistance, crProfile}) {
        const QCursor cursor = ScreenCursor(slot);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << slot;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << slot;
    }
    EXPECT_EQ(ScreenCursor(crQuery).hotSpot(), QPoint(1, 1));
    EXPECT_EQ(ScreenCursor(crDistance).hotSpot(), QPoint(15, 15));
    EXPECT_NE(ScreenCursor(crCarter).pixmap().toImage(), ScreenCursor(crProfile).pixmap().toImage());
    EXPECT_EQ(ScreenCursor(crDefault).shape(), Qt::ArrowCursor);
    EXPECT_EQ(ToolCursorResource("Nothing").shape(), Qt::ArrowCursor);
}
