/*
 * Each frame updates the drag through track(), then derives `swipe` from its delta.
 */
#include "game/player/swipe.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace carom {

void Swipe::onStart() {
    tap = false;
    swipeLeft = swipeRight = swipeUp = swipeDown = false;
}

void Swipe::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    if (!input) return;
    track(*input);
    if (input->pointerWentUp()) swipe = false;
    SwipeItem();
}

void Swipe::SwipeItem() {
    // Compares sizes without sign: (3, -3) and (0, 0) leave the flag alone, (3, 2) raises it.
    if (std::fabs(swipeDelta.x) == std::fabs(swipeDelta.y)) return;
    swipe = true;
    Log::line("Cat");
}

}  // namespace carom
