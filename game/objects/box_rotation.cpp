/*
 * Starts one endless rotation tween on the first frame; a zero, negative or NaN time leaves the
 * box still.
 */
#include "game/objects/box_rotation.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace carom {
namespace {
constexpr float kQuarterTurn = -90;  // clockwise
}  // namespace

void BoxRotation::onStart() {
    if (!(time > 0)) return;
    // Each loop goes on from the last one's end: from 30 degrees the legs end at -60, -150, -240.
    scene()
        .system<TweenSystem>()
        .rotate(entity(), transform().rotation() + kQuarterTurn, time)
        .setLoops(-1, LoopType::Incremental);
}

}  // namespace carom
