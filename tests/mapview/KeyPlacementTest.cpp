// Where a key window with no stored place opens next to its map.
#include <gtest/gtest.h>

#include "mapview/KeyPlacement.h"

namespace torva {
namespace {

TEST(KeyPlacement, BesideTheMapWhereTheScreenAllowsElseInItsFarCorner)
{
    const QRect work(0, 0, 1280, 1000);
    const QSize key(200, 300);
    const struct {
        const char* Case;
        QRect Map;
        QPoint Place;
    } cases[] = {
        {"room on the right", QRect(0, 60, 800, 600), QPoint(800, 60)},
        {"room on the left only", QRect(300, 60, 980, 600), QPoint(100, 60)},
        {"no room beside", QRect(100, 60, 1100, 600), QPoint(1000, 360)},
        {"map beyond the screen's foot", QRect(0, 800, 1200, 400), QPoint(1000, 700)},
        {"map above the screen's top", QRect(1000, -50, 100, 400), QPoint(800, 0)},
    };
    for (const auto& c : cases) {
        const QPoint at = KeyPlaceBesideMap(c.Map, key, work);
        EXPECT_EQ(at, c.Place) << c.Case;
        // Never over the position label at the map's top-left corner, and on the screen.
        EXPECT_FALSE(QRect(at, key).contains(c.Map.topLeft() + QPoint(5, 5))) << c.Case;
        EXPECT_TRUE(work.contains(QRect(at, key))) << c.Case;
    }
}

} // namespace
} // namespace torva
