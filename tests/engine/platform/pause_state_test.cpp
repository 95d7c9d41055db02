/*
 * Checks that PauseState combines several pause reasons into one state, with set() returning
 * whether that combined state changed.
 */
#include <gtest/gtest.h>

#include "engine/platform/pause_state.h"

namespace carom {
namespace {

TEST(PauseState, PausedWhileAnyReasonHoldsAndToldOnlyOnChange) {
    PauseState pause;
    EXPECT_TRUE(pause.set(PauseReason::Background, true));
    EXPECT_FALSE(pause.set(PauseReason::Minimised, true));
    EXPECT_FALSE(pause.set(PauseReason::Background, true));
    // Background still holds, so clearing Minimised changes nothing overall and returns false.
    EXPECT_FALSE(pause.set(PauseReason::Minimised, false));
    EXPECT_TRUE(pause.paused());
    EXPECT_TRUE(pause.set(PauseReason::Background, false));
    EXPECT_FALSE(pause.paused());
    EXPECT_FALSE(pause.set(PauseReason::Minimised, false));
}

}  // namespace
}  // namespace carom
