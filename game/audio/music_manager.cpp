/*
 * Plays effects and music through one AudioSource per role. Requests that start a sound first
 * check a stored volume and a SoundManager switch, then find the source through its entity handle.
 * Music started by PlayMusic or RandomizeMusic passes through startMusicLater, which stops the
 * source and schedules the start, so later calls that play or stop music must cancel that pending
 * routine. Volume changes go to the mixer and the store together.
 */
#include "game/audio/music_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/decibels.h"
#include "engine/audio/mixer.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "game/audio/sound_manager.h"
#include "game/save/prefs.h"
#include "game/util/task_util.h"

namespace carom {

namespace {
// Mixer parameter names, separate from the MUSIC_KEY and SOUND_KEY names used in the store.
constexpr const char* kMusicParameter = "MusicVolume";
constexpr const char* kSoundParameter = "SoundVolume";
}  // namespace

MusicManager* MusicManager::Instance() { return _instance; }

// Read from the store on each call, with no cached copy, so the checks in allowed follow a change
// immediately.
float MusicManager::MusicVolume() { return Prefs::store().getFloat(MUSIC_KEY, 1.0f); }
float MusicManager::SoundVolume() { return Prefs::store().getFloat(SOUND_KEY, 1.0f); }

void MusicManager::setMusicVolume(float volume) {
    if (_instance)
        _instance->SetMusicVolume(volume);
    else
        Prefs::store().setFloat(MUSIC_KEY, volume);
}

void MusicManager::setSoundVolume(float volume) {
    if (_instance)
        _instance->SetSoundVolume(volume);
    else
        Prefs::store().setFloat(SOUND_KEY, volume);
}

float MusicManager::VolumeToDecibels(float volume) {
    if (!(volume > 0)) return MIN_VALUE;  // also a stored value that is not a number
    // Very small volumes are held at the floor: 0.00001 would be about -100 dB and becomes -80. A
    // volume of 2, about +6 dB, becomes 0.
    return std::clamp(linearToDecibels(volume), MIN_VALUE, MAX_VALUE);
}

void MusicManager::onCreated() {
    if (_instance && _instance != this) {
        // Returns before registering or moving the entity, so the first manager stays in charge.
        scene().destroy(entity());
        return;
    }
    _instance = this;
    entity().setParent(nullptr, true);
}

void MusicManager::onStart() { PlayBGMusic(); }

void MusicManager::onRemoved() {
    // The check matters when a duplicate is removed: it must not unregister the live manager.
    if (_instance == this) _instance = nullptr;
}

void MusicManager::RandomizeSfx(const std::vector<ClipRef>& clips) {
    if (allowed(SourceAudio::Sound)) playRandomized(clips, SourceAudio::Sound);
}

void MusicManager::RandomEffect(const std::vector<ClipRef>& clips) {
    if (allowed(SourceAudio::Effect)) playRandomized(clips, SourceAudio::Effect);
}

void MusicManager::PlayClickSound() { RandomizeSfx(clickSound); }
void MusicManager::PlayWinSound() { RandomizeSfx(winSound); }
void MusicManager::PlayLoseSound() { RandomizeSfx(loseSound); }
void MusicManager::PlayTickSound() { RandomizeSfx(tickSound); }
void MusicManager::PlayAudioGame(const ClipRef& clip) { RandomizeSfx({clip}); }
void MusicManager::PlayAudioEffect(const ClipRef& clip) { RandomEffect({clip}); }

void MusicManager::PlaySingle(const ClipRef& clip, SourceAudio source) {
    if (clip.empty() || !allowed(source)) return;
    // A delayed start left pending would call play on this source again and restart the new clip
    // partway through.
    if (source == SourceAudio::Music) cancelDelayedMusic();
    if (AudioSource* s = sourceFor(source)) {
        s->setClip(clip);
        s->play();
    }
}

void MusicManager::PlayOneShot(const ClipRef& clip, SourceAudio source) {
    if (clip.empty() || !allowed(source)) return;
    if (AudioSource* s = sourceFor(source)) s->playOneShot(clip);
}

void MusicManager::PlayBGMusic() {
    if (!BGMusic.empty()) PlaySingle(BGMusic.front(), SourceAudio::Music);
}

void MusicManager::PlayMusic(const ClipRef& clip) {
    // Asking again for the current music, as two screens sharing a clip may do, leaves it playing
    // without a restart.
    if (clip.empty() || clip == _currentMusic || !SoundManager::musicOn()) return;
    // SetMusicVolume also pauses or resumes the source. It runs before startMusicLater, which
    // stops the source, so a resume here does not outlast this call.
    SetMusicVolume(MusicVolume());
    SetSoundVolume(SoundVolume());
    startMusicLater(clip);
}

void MusicManager::RandomizeMusic(const std::vector<ClipRef>& clips) {
    if (!allowed(SourceAudio::Music)) return;
    const ClipRef clip = randomClip(clips);
    // Drawing the current clip keeps it going; no second draw is made.
    if (clip.empty() || clip == _currentMusic) return;
    startMusicLater(clip);
}

void MusicManager::PauseBGMusic() {
    if (AudioSource* s = sourceFor(SourceAudio::Music)) s->pause();
}

void MusicManager::ResumeBGMusic() {
    if (AudioSource* s = sourceFor(SourceAudio::Music)) s->resume();
}

void MusicManager::StopMusic() {
    // Cancelled first, otherwise music stopped during the delay would start when the delay ran
    // out.
    cancelDelayedMusic();
    if (AudioSource* s = sourceFor(SourceAudio::Music)) s->stop();
}

bool MusicManager::IsMusicPlaying() const {
    const AudioSource* s = sourceFor(SourceAudio::Music);
    return s && s->isPlaying();
}

void MusicManager::SetMusicVolume(float volume) {
    Mixer::shared().setFloat(kMusicParameter, VolumeToDecibels(volume));
    Prefs::store().setFloat(MUSIC_KEY, volume);
    if (volume <= 0)
        PauseBGMusic();
    else
        ResumeBGMusic();
}

// Unlike music, effects are not paused at 0: the mixer silences those already playing, and allowed
// refuses new ones.
void MusicManager::SetSoundVolume(float volume) {
    Mixer::shared().setFloat(kSoundParameter, VolumeToDecibels(volume));
    Prefs::store().setFloat(SOUND_KEY, volume);
}

AudioSource* MusicManager::sourceFor(SourceAudio source) const {
    switch (source) {
        case SourceAudio::Music:
            return musicSource.component<AudioSource>();
        case SourceAudio::Sound:
            return soundSource.component<AudioSource>();
        case SourceAudio::Effect:
            return effectSource.component<AudioSource>();
        case SourceAudio::Coin:
            return coinSource.component<AudioSource>();
    }
    return nullptr;
}

bool MusicManager::allowed(SourceAudio source) {
    // Music has its own volume and switch; Sound, Effect and Coin share the other pair.
    if (source == SourceAudio::Music) return MusicVolume() != 0 && SoundManager::musicOn();
    return SoundVolume() != 0 && SoundManager::soundOn();
}

ClipRef MusicManager::randomClip(const std::vector<ClipRef>& clips) {
    if (clips.empty()) return {};
    // The upper bound is not drawn itself: three clips give index 0, 1 or 2. An empty list has no
    // valid index, hence the return above.
    return clips[static_cast<std::size_t>(scene().random().range(0, static_cast<int>(clips.size())))];
}

void MusicManager::playRandomized(const std::vector<ClipRef>& clips, SourceAudio source) {
    const ClipRef clip = randomClip(clips);
    AudioSource* s = sourceFor(source);
    if (clip.empty() || !s) return;
    // Drawn anew for each play, so a repeated effect varies; the default range stays within 5% of
    // normal pitch.
    s->setPitch(scene().random().range(lowPitchRange, highPitchRange));
    s->setClip(clip);
    s->play();
}

void MusicManager::startMusicLater(const ClipRef& clip) {
    _currentMusic = clip;
    // Only the latest request may be pending: with the default 0.5 s delay, two requests 0.2 s
    // apart play just the second clip.
    cancelDelayedMusic();
    AudioSource* s = sourceFor(SourceAudio::Music);
    if (!s) return;
    // The old music is cut here, leaving silence until the delay ends.
    s->stop();
    s->setClip(clip);
    delayedMusic_ = TaskUtil::Delay(
        *this,
        [this] {
            // The routine has done its waiting, so its handle is cleared and a later cancel finds
            // nothing to stop.
            delayedMusic_ = {};
            // Looked up again because the source's entity may have gone during the delay.
            if (AudioSource* music = sourceFor(SourceAudio::Music)) music->play();
        },
        delayTime);
}

void MusicManager::cancelDelayedMusic() {
    if (!delayedMusic_) return;
    scene().routines().stop(delayedMusic_);
    delayedMusic_ = {};
}

}  // namespace carom
