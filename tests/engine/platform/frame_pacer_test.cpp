#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/frame_pacer.h"

namespace carom {
namespace {

constexpr double kFrame = 1.0 / 60;

// Presents `count` frames, each `interval` after the last (waiting what the pacer asks in
// between), from `now` on; gives the pacer's waits.
std::vector<double> present(FramePacer& pacer, double& now, int count, double interval) {
    std::vector<double> waits;
    for (int i = 0; i < count; ++i) {
        now += interval;
        waits.push_back(pacer.afterPresent(now));
        now += waits.back();
    }
    return waits;
}

TEST(FramePacer, WithoutVsyncFramesStartOnASixtyASecondSchedule) {
    FramePacer pacer(kFrame, false, kFrame);
    double now = 100;
    present(pacer, now, 1, 0.004);  // the first frame's start is not known: it sets the schedule
    // Frames that take 4 ms each wait the rest of their 1/60 s.
    for (double wait : present(pacer, now, 10, 0.004)) EXPECT_NEAR(wait, kFrame - 0.004, 1e-9);
    // A wait that wakes 1 ms early is made up by the next one: the schedule holds.
    now += 0.004;
    const double wait = pacer.afterPresent(now);
    now += wait - 0.001 + 0.004;
    EXPECT_NEAR(pacer.afterPresent(now), kFrame - 0.004 + 0.001, 1e-9);
}

TEST(FramePacer, AFrameTooLongToKeepUpStartsTheScheduleAgain) {
    FramePacer pacer(kFrame, false, kFrame);
    double now = 0;
    present(pacer, now, 3, 0.004);
    // A frame a little late does not wait; the next one is back on the schedule.
    now += kFrame + 0.005;
    EXPECT_EQ(pacer.afterPresent(now), 0);
    now += 0.004;
    EXPECT_NEAR(pacer.afterPresent(now), kFrame - 0.009, 1e-9);
    // A 100 ms stall does not rush the missed frames out back to back.
    now += 0.1;
    EXPECT_EQ(pacer.afterPresent(now), 0);
    now += 0.004;
    EXPECT_NEAR(pacer.afterPresent(now), kFrame - 0.004, 1e-9);
}

TEST(FramePacer, AClaimedVsyncIsTrustedWhilePresentsKeepTheDisplaysPace) {
    struct Case {
        double refresh, interval;
        bool stillVsync;
    };
    const std::vector<Case> cases = {
        {kFrame, kFrame, true},        // a 60 Hz display holding each present
        {1.0 / 144, 1.0 / 144, true},  // a 144 Hz display
        {kFrame, 2 * kFrame, true},    // frames that miss every other refresh
        {kFrame, 0.002, false},        // presents that come straight back
        {0, 0.002, false},             // a display that does not say its rate
        {1.0 / 144, 0.004, false},     // quicker than even a 144 Hz display
    };
    for (const Case& c : cases) {
        FramePacer pacer(kFrame, true, c.refresh);
        double now = 0;
        std::vector<double> waits = present(pacer, now, static_cast<int>(FramePacer::kChecked), c.interval);
        for (double wait : waits) EXPECT_EQ(wait, 0) << "no wait while vsync is trusted";
        waits = present(pacer, now, 3, c.interval);
        EXPECT_EQ(pacer.vsync(), c.stillVsync) << c.refresh << " " << c.interval;
        EXPECT_EQ(waits.back() > 0, !c.stillVsync) << c.refresh << " " << c.interval;
    }
}

TEST(FramePacer, AFewQuickPresentsAmongSteadyOnesKeepTheVsync) {
    FramePacer pacer(kFrame, true, kFrame);
    double now = 0;
    for (int i = 0; i < 10; ++i) {
        present(pacer, now, 3, kFrame);
        present(pacer, now, 1, 0.001);  // the frame after a missed refresh goes straight out
    }
    EXPECT_TRUE(pacer.vsync());
}

}  // namespace
}  // namespace carom
