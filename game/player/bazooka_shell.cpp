/*
 * Moves a shell in a straight line to an aim point read once from the current rig, and blows it up
 * at the first touch of a listed tag. Contacts and overlaps lead to the same handler.
 */
#include "game/player/bazooka_shell.h"

#include "engine/core/contact.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/util/any_tag.h"
#include "game/objects/spawn_effect.h"
#include "game/player/aim_rig.h"

namespace carom {

void Bazooka::onStart() {
    vMove = transform().position();
    const AimRig* rig = AimRig::instance;
    if (const Entity* aim = rig ? rig->posTarget.get() : nullptr) vMove = aim->transform().position();
}

void Bazooka::onUpdate() {
    const Vec2 at = moveTowards(transform().position().xy(), vMove.xy(), speed * scene().time().deltaTime());
    // Only x and y are steered; z is put back to 0 every frame.
    transform().setPosition({at, 0});
}

Vec2 Bazooka::moveTowards(Vec2 from, Vec2 to, float step) {
    const Vec2 left = to - from;
    const float length = left.length();
    // With 3 left and a step of 0.5 the shell covers a sixth of the way; with 0.3 left it lands on
    // `to`.
    if (length <= step || length == 0) return to;
    return from + left * (step / length);
}

void Bazooka::onContactBegin(const Contact& contact) { struck(contact.other.get()); }

void Bazooka::onOverlapBegin(const Overlap& overlap) { struck(overlap.other.get()); }

// Box surfaces, enemies and the player's projectiles set the shell off, once; the rest it passes.
void Bazooka::struck(Entity* other) {
    if (!other || isCollider || !hasAnyTag(*other, {"boxU", "boxL", "enemy", "bullet"})) return;
    if (Entity* boom =
            effectBoom.empty() ? nullptr : spawnEffect(scene(), effectBoom.path, transform().position()))
        boom->transform().setRotation(0);
    scene().destroy(entity());
    // Turns away further touches that arrive before the removal takes effect, which would
    // otherwise spawn a second blast.
    isCollider = true;
}

}  // namespace carom
