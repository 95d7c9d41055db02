#include "game/objects/blast_growth.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tween_system.h"

namespace carom {
namespace {

CircleCollider* circleOf(EntityHandle entity) {
    Entity* e = entity.get();
    return e ? e->getComponent<CircleCollider>() : nullptr;
}

}  // namespace

TweenHandle growBlast(Component& owner, EntityHandle circleEntity, float radius, float seconds,
                      std::function<void()> grown) {
    auto get = [circleEntity] {
        CircleCollider* circle = circleOf(circleEntity);
        return circle ? circle->radius() : 0.0f;
    };
    auto set = [circleEntity](float r) {
        if (CircleCollider* circle = circleOf(circleEntity)) circle->setRadius(r);
    };
    return owner.scene()
        .system<TweenSystem>()
        .floatTo(owner.entity(), circleOf(circleEntity), std::move(get), std::move(set), radius, seconds)
        .from(0)
        .onComplete(std::move(grown));
}

void collapseBlast(EntityHandle cir) {
    if (CircleCollider* circle = circleOf(cir)) circle->setRadius(0);
    if (Entity* e = cir.get())
        if (auto* capsule = e->getComponent<CapsuleCollider>()) capsule->setEnabled(false);
}

}  // namespace carom
