#pragma once

#include "engine/core/component.h"

namespace carom {

// The music player. For now it keeps the two stored volumes (0 to 1); applying them to the
// mixer comes with the audio.
class MusicManager : public Component {
public:
    static constexpr const char* MUSIC_KEY = "MUSIC_KEY";
    static constexpr const char* SOUND_KEY = "SOUND_KEY";

    static float MusicVolume();
    static void setMusicVolume(float volume);
    static float SoundVolume();
    static void setSoundVolume(float volume);
};

}  // namespace carom
