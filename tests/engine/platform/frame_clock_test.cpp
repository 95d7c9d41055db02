/*
 * Checks that FrameClock turns real seconds into whole ticks, carrying the remainder and capping a
 * stall.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/frame_clock.h"

namespace carom {
namespace {

TEST(FrameClock, RealTimeBecomesWholeTicksWithTheRestCarried) {
    FrameClock clock(0.01);
    // The 0.025 joins 0.002 carried over, making 0.027: two ticks, 0.007 left. The -1 leaves that
    // rest alone, so 0.009 makes 0.016: one tick.
    const std::vector<std::pair<double, int>> frames = {
        {0.01, 1}, {0.004, 0}, {0.004, 0}, {0.004, 1}, {0.025, 2}, {0, 0}, {-1, 0}, {0.009, 1},
    };
    for (const auto& [seconds, ticks] : frames) EXPECT_EQ(clock.ticksFor(seconds), ticks) << seconds;
}

TEST(FrameClock, AStallCatchesUpAFewTicksAndDropsTheRest) {
    FrameClock clock(1.0 / 60);
    EXPECT_EQ(clock.ticksFor(2.0), FrameClock::kMaxCatchUp);
    EXPECT_EQ(clock.ticksFor(1.0 / 60), 1);
    EXPECT_EQ(clock.ticksFor(5.0 / 60 + 1e-9), 5);
}

}  // namespace
}  // namespace carom
