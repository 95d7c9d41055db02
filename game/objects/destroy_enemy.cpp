#include "game/objects/destroy_enemy.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/util/any_tag.h"
#include "game/enemies/parent_enemy.h"
#include "game/player/human_move.h"

namespace carom {
namespace {

// The component of type T on `part` or on the nearest ancestor that has one: the figure a
// hitbox, a limb or an arm belongs to.
template <class T>
T* figureOf(Entity& part) {
    for (Entity* e = &part; e; e = e->parent())
        if (T* c = e->getComponent<T>()) return c;
    return nullptr;
}

}  // namespace

void DestroyEnemy::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other || !hasAnyTag(*other, {"enemy", "player"})) return;
    if (ParentEnemy* enemy = figureOf<ParentEnemy>(*other)) {
        enemy->DieInPit();
    } else if (HumanMove* man = figureOf<HumanMove>(*other)) {
        man->DieInPit();
    } else {
        // A tagged thing that is no figure of ours goes as it is.
        scene().destroy(*other);
    }
}

}  // namespace carom
