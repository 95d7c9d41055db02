/*
 * Looks up the source once at start, then checks the sound switch at each request, so a change
 * applies immediately.
 */
#include "game/audio/level_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "game/audio/sound_manager.h"

namespace carom {

void LevelSound::onStart() { audioSource = entity().getComponent<AudioSource>(); }

void LevelSound::PlayWinSound() {
    if (audioSource && SoundManager::soundOn()) audioSource->play();
}

}  // namespace carom
