/*
 * Runs the background music and one-shot effects from two in-memory switches that mirror the
 * stored settings. Music changes go through fadeBackground, which keeps at most one SoundFade
 * running and passes it the clip change to make at the midpoint. The first music starts directly,
 * as there is nothing to fade out. volSound is shared: it sets the effects' loudness and the level
 * the fade works from.
 */
#include "game/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/audio/sound_fade.h"
#include "game/save/section_settings.h"

namespace carom {

void SoundManager::onCreated() {
    if (instance && instance != this) {
        scene().destroy(entity());
    } else {
        instance = this;
        entity().setParent(nullptr, true);
    }
    soundEnable = SectionSettings::SoundEnable();
    musicEnable = SectionSettings::MusicEnable();
}

void SoundManager::onStart() {
    volSound = kVolume;
    SoundBackground();
}

void SoundManager::onRemoved() {
    // A removed duplicate must leave the live manager in place.
    if (instance == this) instance = nullptr;
}

bool SoundManager::soundOn() { return instance ? instance->soundEnable : SectionSettings::SoundEnable(); }
bool SoundManager::musicOn() { return instance ? instance->musicEnable : SectionSettings::MusicEnable(); }

void SoundManager::setSoundEnable(bool enable) {
    // The field and the stored setting change together, so soundOn answers the same with or
    // without a live manager.
    soundEnable = enable;
    SectionSettings::setSoundEnable(enable);
}

void SoundManager::setMusicEnable(bool enable) {
    // Music already playing is not touched here; UpdateSoundBG or UpdateSoundBGPlay applies the
    // new switch to it.
    musicEnable = enable;
    SectionSettings::setMusicEnable(enable);
}

void SoundManager::PlayBackgroundSound(const std::vector<ClipRef>& list) {
    if (!musicEnable) return;
    AudioSource* music = backgroundSound.component<AudioSource>();
    if (!music) return;
    // An empty clip means no music has been set, or StopMusicSound has cleared it.
    if (music->clip().empty()) {
        music->setClip(randomClip(list));
        music->play();
        return;
    }
    // The list is copied because the midpoint runs about a second later, when the caller's vector
    // may be gone. The clip is also drawn then, not at the request.
    fadeBackground([this, list] {
        if (AudioSource* s = backgroundSound.component<AudioSource>()) {
            s->setClip(randomClip(list));
            s->play();
        }
    });
}

void SoundManager::StopMusicSound() {
    fadeBackground([this] {
        if (AudioSource* s = backgroundSound.component<AudioSource>()) {
            s->stop();
            // Clearing the clip lets the next PlayBackgroundSound start at once instead of fading
            // out silence.
            s->setClip({});
        }
    });
}

void SoundManager::UpdateSoundBG() {
    if (musicEnable)
        PlayBackgroundSound(listMusicMainMenu);
    else
        StopMusicSound();
}

void SoundManager::UpdateSoundBGPlay() {
    if (musicEnable)
        PlayBackgroundSound(listMusicGamePlay);
    else
        StopMusicSound();
}

void SoundManager::UpdateVolume() {
    volSound = kVolume;
    SoundBackground();
}

void SoundManager::SoundBackground() {
    if (AudioSource* s = backgroundSound.component<AudioSource>()) s->setVolume(volSound);
}

void SoundManager::PlayAudioClip(const ClipRef& clip) {
    if (!soundEnable) return;
    if (AudioSource* s = audioSource.component<AudioSource>()) s->playOneShot(clip, volSound);
}

void SoundManager::PlayRandomAudioClip(const std::vector<ClipRef>& list) {
    // PlayAudioClip checks the switch too; checking here first avoids using up a random number
    // while sound is off.
    if (!soundEnable) return;
    PlayAudioClip(randomClip(list));
}

void SoundManager::PlayWin() { PlayRandomAudioClip(listDialogWin); }
void SoundManager::PlayLose() { PlayRandomAudioClip(listDialogLose); }

void SoundManager::PlayDraw() {
    if (!soundEnable) return;
    AudioSource* s = drawAudioSource.component<AudioSource>();
    // A request made while the sound is still playing is ignored, so rapid calls do not restart
    // it.
    if (s && !s->isPlaying()) s->play();
}

void SoundManager::PlayNextPageLevel() {
    if (!soundEnable) return;
    AudioSource* s = nextPageLevelAudioSource.component<AudioSource>();
    if (s && !s->isPlaying()) s->play();
}

std::unique_ptr<Routine> SoundManager::IEFadeInSound(EntityHandle source, float duration,
                                                     std::function<void()> action) {
    // volSound goes in by reference, so a change during the fade takes effect on its next step. At
    // 0.7 over 2 s, the volume is about 0.35 after 0.5 s, 0 at 1 s and 0.7 at the end.
    return std::make_unique<SoundFade>(source, duration, std::move(action), volSound);
}

ClipRef SoundManager::randomClip(const std::vector<ClipRef>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(scene().random().range(0, static_cast<int>(list.size())))];
}

void SoundManager::fadeBackground(std::function<void()> midpoint) {
    RoutineScheduler& routines = scene().routines();
    // Two fades would both write the volume on each tick. Stopping one before its midpoint also
    // drops its clip change, so the latest request decides what plays.
    if (coFadeBackgroundSound) {
        routines.stop(coFadeBackgroundSound);
        coFadeBackgroundSound = {};
    }
    coFadeBackgroundSound =
        routines.start(*this, IEFadeInSound(backgroundSound, kFadeSeconds, std::move(midpoint)));
}

void SoundManager::playClipOf(const ClipRef SoundManager::*clip) {
    // The member pointer is applied to the live manager, so callers can pass &SoundManager::die
    // without checking for an instance.
    if (instance) instance->PlayAudioClip(instance->*clip);
}

void SoundManager::playMusicOf(const std::vector<ClipRef> SoundManager::*list) {
    if (instance) instance->PlayBackgroundSound(instance->*list);
}

}  // namespace carom
