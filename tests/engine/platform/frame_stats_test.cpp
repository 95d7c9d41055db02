/*
 * Checks the timing summary at two levels: the bare percentile function on known samples, then
 * FrameStats fed with frames and ticks. Frame times and tick times go in through separate calls
 * and come out as separate report lines, so a run without frames still reports its ticks. The
 * expected texts pin the wording and rounding as well as the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/frame_stats.h"

namespace carom {
namespace {

TEST(FrameStats, PercentilesOfKnownSamples) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // out of order on purpose
    struct Case {
        std::vector<double> samples;
        double fraction, expected;
    };
    // A percentile sits at rank fraction * (n - 1) of the sorted samples, between neighbours in
    // proportion. For ten samples at 0.99 that is rank 8.91, so 4 + 0.91 * 36 = 36.76.
    const std::vector<Case> cases = {
        {hundred, 0.5, 50.5},
        {hundred, 0.99, 99.01},
        {hundred, 0, 1},
        {hundred, 1, 100},
        {{3, 1, 2}, 0.5, 2},
        {{7}, 0.99, 7},
        {{}, 0.5, 0},
        {{1, 2}, 0.5, 1.5},
        // One stall among steady frames moves the 99th percentile, not the median.
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 40}, 0.5, 4},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 40}, 0.99, 36.76},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(percentile(c.samples, c.fraction), c.expected, 1e-9)
            << c.samples.size() << " samples at " << c.fraction;
}

TEST(FrameStats, ReportsFramesAndTicks) {
    FrameStats stats;
    // Four frames presented over 0.1 s, which cost 2, 2, 3 and 9 ms to draw.
    const double presented[] = {10.0, 10.025, 10.05, 10.1};
    const double costs[] = {0.002, 0.002, 0.003, 0.009};
    for (int i = 0; i < 4; ++i) stats.addFrame(presented[i], costs[i]);
    for (double tick : {0.0005, 0.0015, 0.0010}) stats.addTick(tick);
    EXPECT_EQ(stats.frames(), 4u);
    // Four presents span three intervals, so the rate is 3 / 0.1 = 30, not 40.
    EXPECT_NEAR(stats.framesPerSecond(), 30, 1e-6);
    EXPECT_EQ(stats.report(),
              (std::vector<std::string>{
                  "frames presented: 4 in 0.10 s, 30.0 a second",
                  "frame time (CPU to draw and present): median 2.50 ms, 99th percentile 8.82 ms "
                  "over 4 frames",
                  "tick time (CPU): median 1.00 ms, 99th percentile 1.49 ms over 3 ticks",
              }));
}

TEST(FrameStats, AHeadlessRunReportsItsTicksOnly) {
    FrameStats stats;
    stats.addTick(0.002);
    EXPECT_EQ(stats.framesPerSecond(), 0);
    EXPECT_EQ(stats.report(), std::vector<std::string>{
                                  "tick time (CPU): median 2.00 ms, 99th percentile 2.00 ms over 1 tick"});
}

}  // namespace
}  // namespace carom
