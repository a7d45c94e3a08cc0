/*
 * Checks great-circle distances in nautical miles, 60 to a degree and so 180 * 60 = 10800 between
 * opposite points, and their conversion to other miles and kilometres.
 */
#include <gtest/gtest.h>

#include "core/uGreatCircle.h"

namespace torva {
namespace {

TEST(GreatCircle, Distances)
{
    EXPECT_EQ(GreatCircleDistance(12, 34, 12, 34), 0);
    EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 1), 60, 1e-9);
    EXPECT_NEAR(GreatCircleDistance(0, 0, 1, 0), 60, 1e-9);
    EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 180), 10800, 1e-6); // antipodes
    EXPECT_NEAR(NauticalToStatute(100), 115.0779451, 1e-9);
    EXPECT_NEAR(NauticalToKilometres(100), 185.2, 1e-9);
}

} // namespace
} // namespace torva
