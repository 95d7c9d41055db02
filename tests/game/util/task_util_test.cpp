/*
 * Checks delayed actions by ticking a bare scene and counting the ticks until they run. The
 * fixture's tests share one owner component, a flag and an action that sets it; ticksUntilRan
 * drives the scene and turns the flag into a tick number. Some tests remove or disable the owner,
 * or stop game time, during the wait. The last test steps the routine by hand, with no scene at
 * all.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

class Owner : public Component {};

class DelayTest : public ::testing::Test {
protected:
    // Ticks until the action has run (or `limit` ticks pass); returns the number of ticks taken.
    int ticksUntilRan(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            // The flag is read after the tick, so 1 means the action ran on the very next tick,
            // and -1 that it never ran within the limit.
            scene.tick();
            if (ran) return i;
        }
        return -1;
    }
    Scene scene;
    // The declaration order matters: entity is made from scene, and owner from entity.
    Entity& entity = scene.createEntity("owner");
    Owner& owner = entity.addComponent<Owner>();
    bool ran = false;
    std::function<void()> mark = [this] { ran = true; };
};

TEST_F(DelayTest, RunsAfterTheWaitInGameTime) {
    TaskUtil::Delay(owner, mark, 0.5f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ticksUntilRan(), 30);
}

TEST_F(DelayTest, ZeroAndNegativeWaitsRunOnTheNextTickNeverInsideDelay) {
    for (float wait : {0.0f, -1.0f}) {
        // The flag is still set from the first wait; left so, the second would fail at once.
        ran = false;
        TaskUtil::Delay(owner, mark, wait);
        EXPECT_FALSE(ran);
        EXPECT_EQ(ticksUntilRan(), 1) << "wait " << wait;
    }
}

TEST_F(DelayTest, DelayStartedInsideATickWaitsFromThatTick) {
    // Started from a delayed action at tick 1, a 0.1 s wait ends 6 ticks later.
    TaskUtil::Delay(owner, [&] { TaskUtil::Delay(owner, mark, 0.1f); }, 0);
    EXPECT_EQ(ticksUntilRan(), 7);
}

TEST_F(DelayTest, OwnerRemovedBeforeTheActionDropsIt) {
    TaskUtil::Delay(owner, mark, 0.5f);
    for (int i = 0; i < 12; ++i) scene.tick();  // 0.2 s
    scene.destroy(entity);
    // 12 of the 30 ticks had passed, so 60 more go well beyond the point where the action was due.
    EXPECT_EQ(ticksUntilRan(60), -1);
}

TEST_F(DelayTest, OwnerDeactivatedDropsItForGood) {
    TaskUtil::Delay(owner, mark, 0.1f);
    entity.setActive(false);
    scene.tick();
    entity.setActive(true);
    EXPECT_EQ(ticksUntilRan(60), -1);
}

TEST_F(DelayTest, TimeScaleZeroHoldsTheWait) {
    TaskUtil::Delay(owner, mark, 0.5f);
    scene.time().setTimeScale(0);
    EXPECT_EQ(ticksUntilRan(120), -1);
    scene.time().setTimeScale(1);
    // The full 30 ticks are still to come: none of the 120 held ticks counted.
    EXPECT_EQ(ticksUntilRan(), 30);
}

TEST_F(DelayTest, MissingActionWaitsAndEndsQuietly) {
    RoutineHandle h = TaskUtil::Delay(owner, nullptr, 0.05f);
    // 0.05 s is 3 ticks, so the routine has ended by now.
    for (int i = 0; i < 3; ++i) scene.tick();
    EXPECT_FALSE(scene.routines().running(h));
}

TEST_F(DelayTest, DelaysWithOneOwnerRunIndependently) {
    int order = 0, first = 0, second = 0;
    TaskUtil::Delay(owner, [&] { second = ++order; }, 0.2f);
    TaskUtil::Delay(owner, [&] { first = ++order; }, 0.1f);
    // The waits end at ticks 6 and 12, both within these 15, so the delay started last runs first.
    for (int i = 0; i < 15; ++i) scene.tick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(DelayRoutine, FinishedRoutineReportsDoneAndCannotReset) {
    int calls = 0;
    auto routine = TaskUtil::IEDelay(0, [&] { ++calls; });
    EXPECT_FALSE(routine->moveNext(Time::kTick));
    // Stepping a finished routine again must not repeat the action.
    EXPECT_FALSE(routine->moveNext(Time::kTick));
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(routine->reset(), std::logic_error);
}

}  // namespace
}  // namespace carom
