/*
 * Runs tweens through whole scene ticks and checks the values they write, when they read their
 * start, and when their callbacks fire. A tween belongs to an owner entity and also has a target,
 * the thing it animates; the two can be ended separately. Many tests turn on the order within one
 * tick: component updates come before the tweens advance, and callbacks may remove entities or
 * start and kill tweens while that pass is running. Durations are given in seconds and checked in
 * ticks of 1/60 s.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "tests/engine/tween/tween_fixture.h"

namespace carom {
namespace {

class TweenTest : public test::TweenScene {};

TEST_F(TweenTest, OutBackOvershootsThenEndsExactlyOnTheTarget) {
    box.transform().setLocalScale({0, 0, 0});
    int completions = 0;
    float highest = 0;
    tweens.scale(box, {1, 1, 1}, 0.3f)
        .setEase(Ease::OutBack)
        .onUpdate([&] { highest = std::max(highest, box.transform().localScale().x); })
        .onComplete([&] {
            ++completions;
            // Checked inside the callback, because a later look at the scale could not tell
            // whether it was set before or after completion.
            EXPECT_EQ(box.transform().localScale(), Vec3(1, 1, 1))
                << "the final value is set before completion";
        });
    ticks(17);
    EXPECT_EQ(completions, 0);
    ticks(1);  // 18 ticks = 0.3 s
    EXPECT_EQ(completions, 1);
    EXPECT_GT(highest, 1.05f);
    // Ticks past the end must not report completion again.
    ticks(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DefaultEasingIsOutQuadFromTheValueAtTheFirstAdvance) {
    float v = 0;
    // The address of v only identifies the target; values pass through the getter and the setter.
    auto h = tweens.floatTo(
        box, &v, [&] { return v; }, [&](float x) { v = x; }, 1, 1.0f);
    v = 0.5f;  // changed after the call: the start is read at the first advance
    ticks(30);
    // Half the time at out-quad covers 0.75 of the way from 0.5 to 1, which is 0.875. A start read
    // at the call would give 0.75.
    EXPECT_NEAR(v, 0.5f + 0.5f * 0.75f, 1e-3f);
    ticks(30);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, FromGivesTheStartAndAWrongTypeIsRefused) {
    float v = 7;
    auto h = tweens
                 .floatTo(
                     box, &v, [&] { return v; }, [&](float x) { v = x; }, 1, 1.0f)
                 .from(0.0f)
                 .setEase(Ease::Linear);
    // The tween animates a float, so a Vec3 start throws. The refused call leaves the earlier
    // start of 0 in force, as the value below shows.
    EXPECT_THROW(h.from(Vec3(1, 1, 1)), std::logic_error);
    ticks(15);
    // 15 of 60 ticks, linear from 0. Starting from the current 7 would give 5.5 instead.
    EXPECT_NEAR(v, 0.25f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheFirstAdvance) {
    Color c{1, 0, 0, 1};
    bool done = false;
    tweens
        .colorTo(
            box, &c, [&] { return c; }, [&](Color x) { c = x; }, {1, 0, 0, 0}, 0)
        .onComplete([&] { done = true; });
    // Even with no duration, nothing is written until the scene ticks.
    EXPECT_EQ(c.a, 1.0f);
    ticks(1);
    EXPECT_EQ(c, (Color{1, 0, 0, 0}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayWaitsBeforeReadingTheStart) {
    float v = 0;
    tweens
        .floatTo(
            box, &v, [&] { return v; }, [&](float x) { v = x; }, 10, 0.5f)
        .setDelay(0.5f)
        .setEase(Ease::Linear);
    // The delay is 30 ticks long, so this stops one short of its end.
    ticks(29);
    EXPECT_EQ(v, 0.0f);
    v = 5;
    scene.tick();  // the delay runs out: the start is read now
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    // Half of the 30-tick run, from the 5 read after the delay: 5 + 5 × 0.5 = 7.5.
    ticks(15);
    EXPECT_NEAR(v, 7.5f, 1e-3f);
    ticks(15);
    EXPECT_EQ(v, 10.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesATween) {
    tweens.moveX(box, 4, 1.0f).setEase(Ease::Linear);
    ticks(30);
    const float halfway = box.transform().position().x;
    EXPECT_NEAR(halfway, 2, 1e-3f);
    scene.time().setTimeScale(0);
    ticks(100);
    EXPECT_EQ(box.transform().position().x, halfway);
    scene.time().setTimeScale(1);
    // The 100 frozen ticks used up no tween time, so the remaining half still takes exactly 30.
    ticks(30);
    EXPECT_EQ(box.transform().position().x, 4.0f);
}

TEST_F(TweenTest, LocalRotationTakesTheShortWayAndEndsOnTheGivenAngle) {
    struct Case {
        float from, to, turn;
    };
    // The turn is the signed short way: 350 to 10 is +20 through zero, not -340. The last case has
    // no shorter way round and must run straight.
    for (Case c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{-170, 170, -20}, Case{0, 140, 140}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Entity& e = scene.createEntity("spinner");
        e.transform().setLocalRotation(c.from);
        tweens.localRotate(e, c.to, 0.5f).setEase(Ease::Linear);
        ticks(15);
        // The difference is wrapped because the halfway angle between 350 and 10 may read as 0 or
        // as 360.
        EXPECT_NEAR(wrapDegrees(e.transform().localRotation() - c.from), c.turn / 2, 1e-2f);
        ticks(15);
        // Ends on the angle as given, so 350 to 10 reads 10 and not 370.
        EXPECT_EQ(e.transform().localRotation(), c.to);
    }
}

TEST_F(TweenTest, WorldRotationAndPositionWorkThroughTheParent) {
    Entity& parent = scene.createEntity("parent");
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalPosition({1, 0, 0});
    // The box sits at the parent's origin, so its world x is 1. With the parent turned by 90
    // degrees, a tween that wrote the world y into the local y would move the box along world x
    // instead.
    box.setParent(&parent, false);
    tweens.rotate(box, 180, 0.5f);
    tweens.moveY(box, 3, 0.5f);
    ticks(30);
    EXPECT_FLOAT_EQ(box.transform().rotation(), 180);
    // A world angle of 180 less the parent's 90.
    EXPECT_FLOAT_EQ(box.transform().localRotation(), 90);
    EXPECT_NEAR(box.transform().position().x, 1, 1e-5f);
    EXPECT_FLOAT_EQ(box.transform().position().y, 3);
}

// Destroys its victim from a component update, which gives the test a removal that happens inside
// a tick but ahead of the tweens.
class Remover : public Component {
  public:
    bool armed = false;
    EntityHandle victim;
    void onUpdate() override {
        if (armed) scene().destroy(victim);
    }
};

// Reads the entity's x as it goes: the last look anyone gets at a removed entity.
class LastX : public Component {
  public:
    float* out = nullptr;
    void onRemoved() override { *out = transform().position().x; }
};

TEST_F(TweenTest, RemovingTheOwnerDropsItsTweensAndTheirCallbacksNeverRun) {
    int calls = 0;
    float lastX = -1;
    // Starts at -1, a value the tween does not pass through, so the comparison at the end also
    // proves that onRemoved ran.
    box.addComponent<LastX>().out = &lastX;
    tweens.moveX(box, 5, 1.0f).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    auto& remover = scene.createEntity("remover").addComponent<Remover>();
    remover.victim = box.handle();
    ticks(3);
    EXPECT_EQ(calls, 3);
    const float x = box.transform().position().x;
    remover.armed = true;
    scene.tick();  // marked in the per-frame step, before the tweens advance
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(lastX, x) << "a tween must not move an entity that is being removed";
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, ACallbackThatRemovesAnotherOwnerSilencesItsTweensAtOnce) {
    Entity& other = scene.createEntity("other");
    bool otherRan = false;
    // Created first, so it advances first and removes the other owner while that owner's tween is
    // still waiting for its turn in the same pass.
    tweens.moveX(box, 5, 1.0f).onUpdate([&] { scene.destroy(other); });
    auto h = tweens.moveX(other, 5, 1.0f).onUpdate([&] { otherRan = true; });
    scene.tick();
    EXPECT_FALSE(otherRan);
    EXPECT_FALSE(h.active());
    // Calls on the handle of a dropped tween do nothing and can still be chained.
    h.setEase(Ease::InBack).kill(true);  // a stale handle is harmless
}

TEST_F(TweenTest, TweensKeepRunningOnADeactivatedOwner) {
    bool done = false;
    tweens.moveY(box, 2, 0.25f).onComplete([&] { done = true; });
    box.setActive(false);
    ticks(15);
    EXPECT_TRUE(done);
    EXPECT_EQ(box.transform().position().y, 2.0f);
}

TEST_F(TweenTest, ATweenStartedInACallbackWaitsForTheNextTick) {
    float v = 0;
    int secondUpdates = 0;
    // With no duration this completes in the first tick, so its callback adds a tween while the
    // system is going through its tweens.
    tweens.moveX(box, 1, 0).onComplete([&] {
        tweens
            .floatTo(
                box, &v, [&] { return v; }, [&](float x) { v = x; }, 1, 1.0f)
            .onUpdate([&] { ++secondUpdates; });
    });
    scene.tick();
    EXPECT_EQ(box.transform().position().x, 1.0f);
    EXPECT_EQ(secondUpdates, 0);
    // The finished tween is gone and the new one is held, but it has not advanced yet.
    EXPECT_EQ(tweens.count(), 1u);
    scene.tick();
    EXPECT_EQ(secondUpdates, 1);
}

TEST_F(TweenTest, KillAllOfATargetStopsOnlyThatTargetsTweens) {
    float alpha = 1;
    tweens.moveX(box, 5, 1.0f);
    tweens.localRotate(box, 90, 1.0f);
    tweens.floatTo(
        box, &alpha, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1.0f);
    Entity& other = scene.createEntity("other");
    tweens.moveX(other, 5, 1.0f);
    ticks(10);
    // Matches by target: the move and the turn both animate the transform. The alpha tween has the
    // same owner but another target, so it goes on, to about 0.44 after 20 ticks.
    tweens.killTarget(&box.transform());
    const Vec3 pos = box.transform().position();
    const float turn = box.transform().localRotation();
    ticks(10);
    EXPECT_EQ(box.transform().position(), pos);
    EXPECT_EQ(box.transform().localRotation(), turn);
    EXPECT_LT(alpha, 0.9f);
    EXPECT_EQ(tweens.count(), 2u);
    // Matches by owner, so it also takes the alpha tween.
    tweens.killAll(box);
    EXPECT_EQ(tweens.count(), 1u) << "the other entity's tween stays";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    int completions = 0;
    tweens.scale(box, {2, 2, 2}, 1.0f).setLoops(3, LoopType::Yoyo).onComplete([&] {
        ++completions;
        tweens.killAll(box, true);  // re-entrant: already complete, nothing more happens
    });
    bool endlessCompleted = false;
    tweens.moveX(box, 3, 1.0f).setLoops(-1, LoopType::Yoyo).onComplete([&] { endlessCompleted = true; });
    ticks(5);
    // Completing a looping tween goes to the end of its last loop, and three yoyo loops finish on
    // the way out, at 2. The endless tween has no last loop, so it is dropped without completing.
    tweens.killAll(box, true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box.transform().localScale(), Vec3(2, 2, 2)) << "three yo-yo loops end at the far end";
    EXPECT_FALSE(endlessCompleted);
    EXPECT_EQ(tweens.count(), 0u);
}

}  // namespace
}  // namespace carom
