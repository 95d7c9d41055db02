#include "game/player/bazooka_human.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/audio/sound_manager.h"
#include "game/objects/spawn_effect.h"

namespace carom {
namespace {
// As long as a bullet may fly: far longer than any flight across a level takes.
constexpr float kLostSeconds = 9;
}  // namespace

BazookaHuman::BazookaHuman() : Projectile(kLostSeconds) {}

void BazookaHuman::onContactBegin(const Contact& contact) {
    if (Entity* boom = spawnEffect(scene(), effectBoom.path, transform().position())) {
        boom->transform().setRotation(0);
        boom->setParent(entity().parent(), true);
    }
    if (auto* s = SoundManager::instance) s->PlayAudioClip(bazookaBoom);
    remove();
    if (Entity* other = contact.other.get())
        if (other->compareTag("wire")) scene().destroy(*other);
}

}  // namespace carom
