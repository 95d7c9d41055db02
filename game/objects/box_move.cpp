/*
 * Holds the endless two-way travel as a free function, so that movers with different leg times can
 * share it.
 */
#include "game/objects/box_move.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"

namespace carom {
namespace {
constexpr float kLegSeconds = 2;
}  // namespace

void moveBackAndForth(Component& owner, EntityHandle farEnd, bool vertical, float seconds) {
    Entity* end = farEnd.get();
    // Written as a negation so that a NaN time is turned away along with zero and negative ones.
    if (!end || !(seconds > 0)) return;
    auto& tweens = owner.scene().system<TweenSystem>();
    // Read once: the route stays fixed even if the far end moves later.
    const Vec3 to = end->transform().position();
    TweenHandle travel =
        vertical ? tweens.moveY(owner.entity(), to.y, seconds) : tweens.moveX(owner.entity(), to.x, seconds);
    travel.setLoops(-1, LoopType::Yoyo);
}

void BoxMove::onStart() { moveBackAndForth(*this, Pos, isVertical, kLegSeconds); }

}  // namespace carom
