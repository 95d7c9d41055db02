/*
 * Answers a bullet's contact with a rotation tween on its own entity.
 */
#include "game/objects/box_fly.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"

namespace carom {
namespace {
constexpr float kOpenDegrees = 140;
constexpr float kSwingSeconds = 0.2f;
}  // namespace

void BoxFly::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other || !other->compareTag("bullet")) return;
    auto& tweens = scene().system<TweenSystem>();
    // Another bullet may start a second swing before this one ends; the first to finish stops them
    // all.
    tweens.localRotate(entity(), kOpenDegrees, kSwingSeconds).onComplete([this] {
        scene().system<TweenSystem>().killTarget(&transform());
    });
}

}  // namespace carom
