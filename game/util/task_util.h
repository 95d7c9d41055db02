#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"

namespace carom {

class Component;

// Waits `time` seconds of game time, then runs its action once (a missing action does nothing).
// A zero or negative time waits for the next tick.
// Advancing it after the action has run does nothing; reset() throws (not supported).
class DelayRoutine : public Routine {
public:
    DelayRoutine(float time, std::function<void()> action) : time_(time), action_(std::move(action)) {}
    bool moveNext(float dt) override;

private:
    float time_;
    std::function<void()> action_;
    double elapsed_ = 0;
    bool done_ = false;
};

// Delayed calls owned by a component: they run inside the tick and die with the owner's entity.
struct TaskUtil {
    // Starts a routine that runs `action` after `time` seconds of game time; never inside this call.
    static RoutineHandle Delay(Component& mon, std::function<void()> action, float time);
    // The routine that Delay starts, not started.
    static std::unique_ptr<DelayRoutine> IEDelay(float time, std::function<void()> action);
};

}  // namespace carom
