#pragma once

#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The second audio component: sources routed through the mixer's "Music" and "Sound" groups,
// effects with a slightly random pitch, and a small music player. Its loudness follows the two
// stored volumes. Lives for the whole run; a second copy removes itself.
class MusicManager : public Component {
public:
    enum class SourceAudio { Music = 0, Sound = 1, Effect = 2, Coin = 3 };

    static constexpr const char* MUSIC_KEY = "MUSIC_KEY";
    static constexpr const char* SOUND_KEY = "SOUND_KEY";
    static constexpr float MIN_VALUE = -80;
    static constexpr float MAX_VALUE = 0;

    // Entities carrying the AudioSource of each role.
    EntityHandle soundSource, musicSource, effectSource, coinSource;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    float delayTime = 0.5f;
    std::vector<ClipRef> tickSound, winSound, loseSound, clickSound, BGMusic;

    // The live manager (found in the scene and registered when none is yet), or nullptr.
    static MusicManager* Instance();

    // Stored volumes, 0 to 1; setting one applies it to the mixer (and the music pauses at 0).
    static float MusicVolume();
    static void setMusicVolume(float volume);
    static float SoundVolume();
    static void setSoundVolume(float volume);

    void onCreated() override;
    void onStart() override;
    void onRemoved() override;

    void RandomizeSfx(const std::vector<ClipRef>& clips);
    void RandomEffect(const std::vector<ClipRef>& clips);
    void PlayClickSound();
    void PlayWinSound();
    void PlayLoseSound();
    void PlayTickSound();
    void PlayAudioGame(const ClipRef& clip);
    void PlayAudioEffect(const ClipRef& clip);

    void PlaySingle(const ClipRef& clip, SourceAudio source);
    void PlayOneShot(const ClipRef& clip, SourceAudio source);
    void PlayBGMusic();
    void PlayMusic(const ClipRef& clip);
    void RandomizeMusic(const std::vector<ClipRef>& clips);
    void PauseBGMusic();
    void ResumeBGMusic();
    void PauseMusic() { PauseBGMusic(); }
    void UnPauseMusic() { ResumeBGMusic(); }
    void StopMusic();
    bool IsMusicPlaying() const;

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
};

}  // namespace carom
