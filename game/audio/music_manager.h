#pragma once

#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace carom {

class AudioSource;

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

    // The live manager, or nullptr. Every manager registers itself in its created hook (or removes
    // itself when one is registered), so there is never an unregistered one to look for.
    static MusicManager* Instance();

    // Stored volumes, linear 0 to 1 (default 1). Setting one runs SetMusicVolume / SetSoundVolume on
    // the live manager, or only stores it when there is none.
    static float MusicVolume();
    static void setMusicVolume(float volume);
    static float SoundVolume();
    static void setSoundVolume(float volume);
    // A stored volume as the mixer's decibels: 1 is 0 dB (MAX_VALUE), 0 and below is -80 dB
    // (MIN_VALUE, silence), 0.5 about -6 dB; nothing louder than 0 dB.
    static float VolumeToDecibels(float volume);

    // If a manager is registered already, removes this entity; otherwise registers itself and moves
    // its entity to the top level, so that removing a screen leaves it alive.
    void onCreated() override;
    // Starts the first BGMusic clip (PlayBGMusic).
    void onStart() override;
    // Unregisters itself if it is the registered one.
    void onRemoved() override;

    // Effects with a random pitch: silent while the stored sound volume is exactly 0 or the sound
    // manager's sound switch is off (the music operations likewise heed the music switch).
    void RandomizeSfx(const std::vector<ClipRef>& clips);
    void RandomEffect(const std::vector<ClipRef>& clips);
    void PlayClickSound();
    void PlayWinSound();
    void PlayLoseSound();
    void PlayTickSound();
    void PlayAudioGame(const ClipRef& clip);
    void PlayAudioEffect(const ClipRef& clip);

    // `clip` on the chosen source, replacing its clip (PlaySingle) or overlapping it (PlayOneShot);
    // nothing for a missing clip or behind the gates above.
    void PlaySingle(const ClipRef& clip, SourceAudio source);
    void PlayOneShot(const ClipRef& clip, SourceAudio source);
    // The first BGMusic clip on the music source.
    void PlayBGMusic();
    // A new current music, started delayTime later; nothing if it is already the current one.
    // PlayMusic first puts both stored volumes on the mixer.
    void PlayMusic(const ClipRef& clip);
    void RandomizeMusic(const std::vector<ClipRef>& clips);
    void PauseBGMusic();
    void ResumeBGMusic();
    void PauseMusic() { PauseBGMusic(); }
    void UnPauseMusic() { ResumeBGMusic(); }
    void StopMusic();
    bool IsMusicPlaying() const;

    // Put the volume on the mixer ("MusicVolume" / "SoundVolume") and store it; music pauses at 0
    // or below and resumes above.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

private:
    static inline MusicManager* _instance = nullptr;

    AudioSource* sourceFor(SourceAudio source) const;
    // Whether a play request on `source` may sound: the stored volume is not 0 and the switch is on.
    static bool allowed(SourceAudio source);
    ClipRef randomClip(const std::vector<ClipRef>& clips);
    // Random pitch, then `clip` from its start on `source`.
    void playRandomized(const std::vector<ClipRef>& clips, SourceAudio source);
    // Makes `clip` the current music and starts it on the music source after delayTime.
    void startMusicLater(const ClipRef& clip);
    void cancelDelayedMusic();

    ClipRef _currentMusic;
    // The pending delayed start of the music source; a new start, a stop or a play replaces it.
    RoutineHandle delayedMusic_;
};

}  // namespace carom
