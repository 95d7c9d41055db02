#include "game/audio/music_manager.h"

#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

float MusicManager::MusicVolume() { return Prefs::store().getFloat(MUSIC_KEY, 1.0f); }
void MusicManager::setMusicVolume(float volume) { Prefs::store().setFloat(MUSIC_KEY, volume); }
float MusicManager::SoundVolume() { return Prefs::store().getFloat(SOUND_KEY, 1.0f); }
void MusicManager::setSoundVolume(float volume) { Prefs::store().setFloat(SOUND_KEY, volume); }

}  // namespace carom
