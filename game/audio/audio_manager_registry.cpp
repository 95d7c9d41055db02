/*
 * Describes the audio components to the registry, pairing the name of each configurable field with
 * a pointer to the member that holds it. The two managers have a helper each because of their long
 * field lists, and the public function runs both before adding LevelSound.
 */
#include "game/audio/audio_manager_registry.h"

#include "engine/assets/registry.h"
#include "game/audio/level_sound.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"

namespace carom {

namespace {

// The switches, volSound and the fade handle are left out, since the manager sets them itself
// while running.
void registerSoundManager(ComponentRegistry& registry) {
    using S = SoundManager;
    // The strings are plain text to the compiler: renaming a member does not rename its string, so
    // data written with the old name depends on the string staying as it is.
    registry.add<S>("SoundManager")
        .field("listMusicGamePlay", &S::listMusicGamePlay)
        .field("listMusicMainMenu", &S::listMusicMainMenu)
        .field("listMusicSelectLevel", &S::listMusicSelectLevel)
        .field("listDialogWin", &S::listDialogWin)
        .field("listDialogLose", &S::listDialogLose)
        .field("audioSource", &S::audioSource)
        .field("backgroundSound", &S::backgroundSound)
        .field("nextPageLevelAudioSource", &S::nextPageLevelAudioSource)
        .field("drawAudioSource", &S::drawAudioSource)
        .field("die", &S::die)
        .field("blood", &S::blood)
        .field("hitBody", &S::hitBody)
        .field("hitWall", &S::hitWall)
        .field("hitMetal", &S::hitMetal)
        .field("mainButton", &S::mainButton)
        .field("playButton", &S::playButton)
        .field("selectLevel", &S::selectLevel)
        .field("nextPageLv", &S::nextPageLv)
        .field("playMove", &S::playMove)
        .field("reGun", &S::reGun);
}

void registerMusicManager(ComponentRegistry& registry) {
    using M = MusicManager;
    // The current clip and the pending start are private run-time state and are not listed.
    registry.add<M>("MusicManager")
        .field("soundSource", &M::soundSource)
        .field("musicSource", &M::musicSource)
        .field("effectSource", &M::effectSource)
        .field("coinSource", &M::coinSource)
        .field("lowPitchRange", &M::lowPitchRange)
        .field("highPitchRange", &M::highPitchRange)
        .field("delayTime", &M::delayTime)
        .field("tickSound", &M::tickSound)
        .field("winSound", &M::winSound)
        .field("loseSound", &M::loseSound)
        .field("clickSound", &M::clickSound)
        .field("BGMusic", &M::BGMusic);
}

}  // namespace

void registerAudioManagerComponents(ComponentRegistry& registry) {
    registerSoundManager(registry);
    registerMusicManager(registry);
    // No fields: LevelSound finds its source on its own entity when it starts.
    registry.add<LevelSound>("LevelSound");
}

}  // namespace carom
