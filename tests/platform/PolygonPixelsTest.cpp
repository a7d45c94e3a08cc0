#include <gtest/gtest.h>

#include <QPolygon>
#include <QRegion>
#include <climits>
#include <random>
#include <vector>

#include "platform/PolygonPixels.h"

namespace torva {
namespace {

// Random outlines, most of them crossing themselves, against the region Qt builds
// from them: every pixel around them answers the same, under both rules.
TEST(PolygonPixels, EveryPixelAsTheRegionHasIt)
{
    std::mt19937 random(2122);
    std::uniform_int_distribution<int> coordinate(-6, 40);
    std::uniform_int_distribution<int> count(3, 9);
    for (int polygon = 0; polygon < 300; ++polygon) {
        std::vector<QPoint> points(static_cast<size_t>(count(random)));
        for (QPoint& p : points)
            p = {coordinate(random), coordinate(random)};
        if (polygon % 10 == 0) // an axis-parallel box, which a region builds directly
            points = {{points[0].x(), points[0].y()}, {points[1].x(), points[0].y()},
                      {points[1].x(), points[1].y()}, {points[0].x(), points[1].y()}};
        for (Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
            const QRegion region(QPolygon(QList<QPoint>(points.begin(), points.end())), rule);
            for (int y = -8; y <= 42; ++y)
                for (int x = -8; x <= 42; ++x)
                    ASSERT_EQ(PolygonHoldsPixel(points, {x, y}, rule), region.contains(QPoint(x, y)))
                        << "polygon " << polygon << " rule " << rule << " pixel " << x << "," << y;
        }
    }
}

// Outlines far larger than any screen, to the ends of the 32-bit range.
TEST(PolygonPixels, HugeOutlinesAnswerAtThePoint)
{
    const int big = INT_MAX;
    const int small = INT_MIN;
    const std::vector<QPoint> square = {{small, small}, {big, small}, {big, big}, {small, big}};
    // A five-pointed star 32,000 pixels across: its centre is covered twice.
    const std::vector<QPoint> star = {{16000, 0}, {25280, 28800}, {640, 11200}, {31360, 11200}, {6720, 28800}};
    const struct {
        const std::vector<QPoint>* points;
        QPoint pixel;
        bool evenOdd, winding;
    } cases[] = {
        {&square, {0, 0}, true, true},
        {&square, {small, small}, true, true},
        {&square, {big, 0}, false, false}, // the right and lower edges are outside
        {&square, {0, big}, false, false},
        {&star, {16000, 14400}, false, true},
        {&star, {16000, 4800}, true, true},
        {&star, {100, 100}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PolygonHoldsPixel(*c.points, c.pixel, Qt::OddEvenFill), c.evenOdd) << c.pixel.x() << "," << c.pixel.y();
        EXPECT_EQ(PolygonHoldsPixel(*c.points, c.pixel, Qt::WindingFill), c.winding) << c.pixel.x() << "," << c.pixel.y();
    }
    // Fewer than three points hold nothing.
    EXPECT_FALSE(PolygonHoldsPixel({}, {0, 0}, Qt::OddEvenFill));
    EXPECT_FALSE(PolygonHoldsPixel({{0, 0}, {10, 10}}, {5, 5}, Qt::WindingFill));
}

} // namespace
} // namespace torva
