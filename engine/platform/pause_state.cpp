/*
 * Keeps one bit per reason, so setting or clearing one leaves the others as they were.
 */
#include "engine/platform/pause_state.h"

namespace carom {

bool PauseState::set(PauseReason reason, bool holds) {
    bool before = paused();
    unsigned bit = 1u << static_cast<unsigned>(reason);
    reasons_ = holds ? reasons_ | bit : reasons_ & ~bit;
    return paused() != before;
}

}  // namespace carom
