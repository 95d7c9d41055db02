/*
 * Adds elapsed time to a balance and pays out whole ticks: 2.5 ticks owed give 2 and keep 0.5.
 */
#include "engine/platform/frame_clock.h"

#include <cmath>

namespace carom {

int FrameClock::ticksFor(double elapsedSeconds) {
    if (elapsedSeconds > 0) owed_ += elapsedSeconds;
    int ticks = static_cast<int>(std::floor(owed_ / tick_));
    if (ticks > kMaxCatchUp) {
        owed_ = 0;
        return kMaxCatchUp;
    }
    owed_ -= ticks * tick_;
    return ticks;
}

}  // namespace carom
