/*
 * Drives a blast's circle collider with a float tween whose getter and setter work through the
 * entity handle, and ends a blast by switching its colliders off.
 */
#include "game/objects/blast_growth.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tween_system.h"

namespace carom {

TweenHandle growBlast(Component& owner, EntityHandle circleEntity, float radius, float seconds,
                      std::function<void()> grown) {
    // Looks the collider up on each call and keeps no pointer, so one that disappears during the
    // growth reads as 0 and is then left alone by the setter.
    auto get = [circleEntity] {
        CircleCollider* circle = circleEntity.component<CircleCollider>();
        return circle ? circle->radius() : 0.0f;
    };
    auto set = [circleEntity](float r) {
        if (CircleCollider* circle = circleEntity.component<CircleCollider>()) circle->setRadius(r);
    };
    // The growth starts from 0 whatever radius the collider was given beforehand.
    return owner.scene()
        .system<TweenSystem>()
        .floatTo(owner.entity(), circleEntity.component<CircleCollider>(), std::move(get), std::move(set),
                 radius, seconds)
        .from(0)
        .onComplete(std::move(grown));
}

void collapseBlast(EntityHandle cir) {
    if (CircleCollider* circle = cir.component<CircleCollider>()) circle->setRadius(0);
    if (auto* capsule = cir.component<CapsuleCollider>()) capsule->setEnabled(false);
}

}  // namespace carom
