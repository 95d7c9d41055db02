/*
 * Runs an action once after a wait, as a routine that the owner's scene advances.
 */
#include "game/util/task_util.h"

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace carom {

namespace {
// Tick lengths summed in floats fall a hair short of round waits (30 × 1/60 < 0.5).
constexpr double kTimeSlack = 1e-5;
}

bool DelayRoutine::moveNext(float dt) {
    if (done_) return false;
    elapsed_ += dt;
    // The slack lets thirty ticks of 1/60 end a wait of 0.5 on the thirtieth tick instead of the
    // next one.
    if (elapsed_ + kTimeSlack < time_) return true;
    // Set before the action runs, so a call that comes back here from inside the action cannot run
    // it twice.
    done_ = true;
    if (action_) action_();
    return false;
}

RoutineHandle TaskUtil::Delay(Component& mon, std::function<void()> action, float time) {
    return mon.scene().routines().start(mon, IEDelay(time, std::move(action)));
}

std::unique_ptr<DelayRoutine> TaskUtil::IEDelay(float time, std::function<void()> action) {
    return std::make_unique<DelayRoutine>(time, std::move(action));
}

}  // namespace carom
