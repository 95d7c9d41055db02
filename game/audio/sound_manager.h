#pragma once

#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace carom {

class AudioSource;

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
    EntityHandle audioSource, backGroundSound, nextPageLevelAudioSource, drawAudioSource;
    // Effect clips other components play through PlayAudioClip.
    ClipRef die, blood, hitBody, hitWall, hitMetal, mainButton, playButton, sellecLevel, nextPageLv, playMove, reGun;

    float volSound = 0.7f;
    bool soundEnable = true;
    bool musicEnable = true;
    RoutineHandle coFadeBackgroundSound;

    void onCreated() override;
    void onStart() override;
    void onRemoved() override;

    bool SoundEnable() const { return soundEnable; }
    void setSoundEnable(bool enable);
    bool MusicEnable() const { return musicEnable; }
    void setMusicEnable(bool enable);

    void PlayBackgroundSound(const std::vector<ClipRef>& list);
    void StopMusicSound();
    void UpdateSoundBG();
    void UpdateSoundBGPlay();
    void UpdateVolume();
    void SoundBackground();

    // One-shot effects; silent while sound is off.
    void PlayAudioClip(const ClipRef& clip);
    void PlayRandomAudioClip(const std::vector<ClipRef>& list);
    void PlayWin();
    void PlayLose();
    void PlayDraw();
    void PlayNextPageLevel();
};

}  // namespace carom
