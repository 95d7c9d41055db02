#pragma once

namespace carom {

// How a looping tween starts its next loop.
enum class LoopType {
    Restart,      // jump back to the start value and play forwards again
    Yoyo,         // play backwards, then forwards again: each pair of loops returns to the start
    Incremental,  // start where the last loop ended and add the same change again
};

}  // namespace carom
