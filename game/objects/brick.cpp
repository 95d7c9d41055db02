#include "game/objects/brick.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/objects/breakable.h"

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
    if (other->compareTag("boom")) breakBrick();
    if (other->compareTag("bulletEnemy")) {
        scene().destroy(*other);
        breakBrick();
    }
}

void Brick::breakBrick() {
    breakProp(*this, kBrickDebris, transform().position(), true);
    playThroughSoundManager(breakSound);
}

}  // namespace carom
