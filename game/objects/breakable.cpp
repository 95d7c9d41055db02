/*
 * Gives breakable props their common ending: the prop is removed, debris appears and a sound
 * plays.
 */
#include "game/objects/breakable.h"

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/audio/sound_manager.h"
#include "game/objects/spawn_effect.h"

namespace carom {

void breakProp(Component& prop, const std::string& path, Vec3 at, bool keepTemplateRotation) {
    // The removal waits for the end of the tick, so `prop` can still be used for the spawn below.
    prop.scene().destroy(prop.entity());
    Entity* debris = spawnEffect(prop.scene(), path, at);
    if (debris && !keepTemplateRotation) debris->transform().setRotation(0);
}

void playThroughSoundManager(const ClipRef& clip) {
    if (SoundManager* sound = SoundManager::instance; sound && !clip.empty()) sound->PlayAudioClip(clip);
}

}  // namespace carom
