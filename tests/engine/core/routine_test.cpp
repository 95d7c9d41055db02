/*
 * Starts routines for a component and steps them by ticking the scene. The function in a
 * StepRoutine returns true to be called again on the next tick and false to finish; the handle
 * from start can end it earlier.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

class Owner : public Component {};

TEST(Routines, StepRoutineRunsEachTickUntilStopped) {
    Scene scene;
    auto& owner = scene.createEntity("o").addComponent<Owner>();
    int steps = 0;
    RoutineHandle h = scene.routines().start(owner, std::make_unique<StepRoutine>([&](float) {
        ++steps;
        return true;
    }));
    for (int i = 0; i < 3; ++i) scene.tick();
    EXPECT_TRUE(scene.routines().running(h));
    scene.routines().stop(h);
    scene.tick();
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(scene.routines().running(h));
    scene.routines().stop(h);  // stale handles are ignored
    scene.routines().stop(RoutineHandle{});
}

TEST(Routines, ARoutineMayStopItselfAndStartAnother) {
    Scene scene;
    auto& owner = scene.createEntity("o").addComponent<Owner>();
    RoutineHandle self;
    int second = 0;
    // The lambda captures self by reference because the handle is not known until start returns.
    // That is in time, since the routine first runs in the tick below.
    self = scene.routines().start(owner, std::make_unique<StepRoutine>([&](float) {
        scene.routines().stop(self);
        scene.routines().start(owner, std::make_unique<StepRoutine>([&](float) {
            ++second;
            return false;
        }));
        // Asking to go on has no effect after the stop above, as the count of zero at the end
        // shows.
        return true;
    }));
    scene.tick();
    EXPECT_EQ(second, 0) << "a routine started inside a tick first runs on the next one";
    scene.tick();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST(Routines, ResetIsNotSupported) {
    StepRoutine r([](float) { return false; });
    EXPECT_THROW(r.reset(), std::logic_error);
}

}  // namespace
}  // namespace carom
