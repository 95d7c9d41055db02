/*
 * Follows looping tweens across loop boundaries by counting scene ticks, 60 to the second, so a
 * 0.5 s loop takes 30. The tests cover the yoyo, incremental and restart forms, finite and
 * endless, and when completion is reported.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/engine/tween/tween_fixture.h"
#include "engine/tween/tween_system.h"

namespace carom {
namespace {

class TweenLoops : public test::TweenScene {};

TEST_F(TweenLoops, YoyoReturnsToTheStartAfterEachPair) {
    box.transform().setPosition({0, 1, 0});
    tweens.moveY(box, 3, 0.5f).setLoops(-1, LoopType::Yoyo);
    for (int pair = 0; pair < 3; ++pair) {
        ticks(30);
        EXPECT_NEAR(box.transform().position().y, 3, 1e-4f) << "pair " << pair << ", far end";
        ticks(15);
        // Halfway back, the mirrored curve stands at 1 + 2 × 0.75 = 2.5. Easing afresh from 3 down
        // to 1 would already be at 1.5.
        EXPECT_GT(box.transform().position().y, 2) << "the way back mirrors the way out (out-quad)";
        ticks(15);
        EXPECT_NEAR(box.transform().position().y, 1, 1e-4f) << "pair " << pair << ", back at the start";
    }
    EXPECT_EQ(box.transform().position().x, 0.0f);
}

TEST_F(TweenLoops, IncrementalAddsAQuarterTurnPerLoop) {
    int completions = 0;
    tweens.rotate(box, -90, 0.25f).setLoops(4, LoopType::Incremental).onComplete([&] { ++completions; });
    for (int loop = 1; loop <= 3; ++loop) {
        ticks(15);
        EXPECT_NEAR(box.transform().rotation(), -90.0f * loop, 0.05f) << "after loop " << loop;
    }
    ticks(15);
    // Exact equality here, where the loop ends above allow a small error: the last loop must land
    // on the final value itself.
    EXPECT_EQ(box.transform().rotation(), -360.0f) << "four loops of -90 degrees make one full turn";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoops, EndlessIncrementalKeepsTurningAndNeverCompletes) {
    bool completed = false;
    tweens.rotate(box, -90, 0.25f).setLoops(-1, LoopType::Incremental).onComplete([&] { completed = true; });
    // Eight loops of 15 ticks, so 8 × -90 = -720 degrees.
    ticks(8 * 15);
    EXPECT_NEAR(box.transform().rotation(), -720.0f, 0.05f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.count(), 1u);
}

TEST_F(TweenLoops, RestartJumpsBackToTheStart) {
    float v = 0;
    int completions = 0;
    tweens
        .floatTo(
            box, &v, [&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
        .setEase(Ease::Linear)
        .setLoops(2)
        .onComplete([&] { ++completions; });
    // 30 ticks finish the first loop and 3 more go a tenth of the way into the second, counted
    // from 0 again.
    ticks(33);
    EXPECT_NEAR(v, 0.1f, 1e-3f);
    ticks(27);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoops, AZeroLengthEndlessTweenPlaysOneLoopPerTick) {
    int updates = 0;
    tweens.localMoveX(box, 1, 0).setLoops(-1, LoopType::Yoyo).onUpdate([&] { ++updates; });
    ticks(3);
    // A loop without length uses up no time, so an endless tween must stop after one loop in a
    // tick or the tick would not end.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(box.transform().localPosition().x, 1.0f) << "forth, back, forth";
}

}  // namespace
}  // namespace carom
