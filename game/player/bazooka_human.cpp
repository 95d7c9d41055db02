#include "game/player/bazooka_human.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "game/audio/sound_manager.h"
#include "game/objects/spawn_effect.h"
#include "game/objects/timed_removal.h"

namespace carom {
namespace {
// As long as a bullet may fly: far longer than any flight across a level takes.
constexpr float kLostSeconds = 9;
}  // namespace

void BazookaHuman::Shoot(Vec2 dir) {
    direction = dir;
    Entity* e = rb.get();
    if (Body* b = e ? e->getComponent<Body>() : nullptr) b->setVelocity(dir * speed);
}

void BazookaHuman::onStart() { removeAfter(*this, kLostSeconds); }

void BazookaHuman::onContactBegin(const Contact& contact) {
    if (Entity* boom = spawnEffect(scene(), effectBoom.path, transform().position())) {
        boom->transform().setRotation(0);
        boom->setParent(entity().parent(), true);
    }
    if (auto* s = SoundManager::instance) s->PlayAudioClip(bazookaBoom);
    scene().destroy(entity());
    if (Entity* other = contact.other.get())
        if (other->compareTag("wire")) scene().destroy(*other);
}

}  // namespace carom
