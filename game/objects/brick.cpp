/*
 * Sorts what strikes the brick by tag, from trigger overlaps and from solid contacts, and sends
 * each case that breaks it through breakBrick.
 */
#include "game/objects/brick.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/objects/breakable.h"
#include "game/util/any_tag.h"

namespace carom {
namespace {
constexpr const char* kBrickDebris = "Effect/Fx_StoneBoom";
}  // namespace

void Brick::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (other && other->compareTag("bullet")) breakBrick();
}

void Brick::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other) return;
    if (hasAnyTag(*other, {"boom", "eTNT"})) breakBrick();
    if (other->compareTag("bulletEnemy")) {
        scene().destroy(*other);
        breakBrick();
    }
}

// A blast and a bullet can strike in one tick: the brick breaks once.
void Brick::breakBrick() {
    // breakProp marks the entity as being removed, so a second call in the same tick stops here
    // and does not spawn more debris or replay the sound.
    if (entity().removing()) return;
    // The debris keeps its template's rotation, unlike a Box's, which is set to 0.
    breakProp(*this, kBrickDebris, transform().position(), true);
    playThroughSoundManager(breakSound);
}

}  // namespace carom
