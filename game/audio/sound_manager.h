#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace carom {

// The game's main audio: the music of each screen, drawn at random from a list and changed with a
// two-second cross-fade, and one-shot effects at a fixed volume, behind the stored sound and music
// switches. Lives for the whole run; a second copy removes itself.
class SoundManager : public Component {
public:
    static inline SoundManager* instance = nullptr;

    // Music and dialogue lists.
    std::vector<ClipRef> listMusicGamePlay, listMusicMainMenu, listMusicSelectLevel;
    std::vector<ClipRef> listDialogWin, listDialogLose;
    // Entities carrying the AudioSource of each role.
    EntityHandle audioSource, backgroundSound, nextPageLevelAudioSource, drawAudioSource;
    // Effect clips other components play through PlayAudioClip.
    ClipRef die, blood, hitBody, hitWall, hitMetal, mainButton, playButton, selectLevel, nextPageLv, playMove, reGun;

    float volSound = 0.7f;
    bool soundEnable = true;
    bool musicEnable = true;
    RoutineHandle coFadeBackgroundSound;

    // If a manager exists already, removes this entity; otherwise becomes `instance` and moves its
    // entity to the top level, so that removing a screen leaves the audio alive. Either way it then
    // reads the two switches from the stored settings.
    void onCreated() override;
    // Puts volSound (0.7) on the music source; starts no music.
    void onStart() override;
    // Clears `instance` if it is this one; the fade stops with the component.
    void onRemoved() override;

    // The switches as the rest of the audio sees them: the live manager's, or the stored ones when
    // there is no manager.
    static bool soundOn();
    static bool musicOn();

    bool SoundEnable() const { return soundEnable; }
    void setSoundEnable(bool enable);
    bool MusicEnable() const { return musicEnable; }
    void setMusicEnable(bool enable);

    // A screen's music, drawn from `list`: at once when the source has no clip, otherwise through
    // the cross-fade (a running fade is dropped). Nothing while music is off.
    void PlayBackgroundSound(const std::vector<ClipRef>& list);
    // Fades the music out, stops it and clears its clip at the midpoint.
    void StopMusicSound();
    // The main-menu (or game-play) music when music is on, else StopMusicSound.
    void UpdateSoundBG();
    void UpdateSoundBGPlay();
    // Put volSound on the music source (UpdateVolume resets it to 0.7 first).
    void UpdateVolume();
    void SoundBackground();

    // The live manager's clip or music list, named by member; nothing when there is no manager.
    static void playClipOf(const ClipRef SoundManager::*clip);
    static void playMusicOf(const std::vector<ClipRef> SoundManager::*list);

    // One-shot effects; silent while sound is off.
    void PlayAudioClip(const ClipRef& clip);
    void PlayRandomAudioClip(const std::vector<ClipRef>& list);
    void PlayWin();
    void PlayLose();
    void PlayDraw();
    void PlayNextPageLevel();

    // The cross-fade routine on `source`, not started (see SoundFade).
    std::unique_ptr<Routine> IEFadeInSound(EntityHandle source, float duration, std::function<void()> action);

private:
    static constexpr float kVolume = 0.7f;
    static constexpr float kFadeSeconds = 2.0f;

    // Any clip of `list`, each as likely; none for an empty list.
    ClipRef randomClip(const std::vector<ClipRef>& list);
    // Stops the running fade, if any, and starts a new one on the music source.
    void fadeBackground(std::function<void()> midpoint);
};

}  // namespace carom
