/*
 * Plays a source's clip on one main voice and its one-shots on a small pool of further voices.
 * When a clip is still being made, play puts the source on the AudioSystem's waiting list, and
 * startIfMade completes the start later. Volume, pitch and group are stored here and passed on to
 * existing voices, while a new one-shot voice receives the stored values.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "engine/core/scene.h"

namespace carom {

namespace {

// The clip now, or nothing while a worker makes it. A capture must hear it at the same tick on
// every run, so it waits for it; live output starts it a few ticks late instead.
std::optional<std::shared_ptr<const AudioClip>> clipNow(const ClipRef& clip) {
    // Only looks at the device; asking must not open it.
    const AudioDevice* device = AudioDevice::ifOpened();
    if (device && device->capturing()) return ClipLibrary::shared().get(clip);
    return ClipLibrary::shared().tryGet(clip);
}

}  // namespace

AudioSource::AudioSource() : main_(std::make_unique<Voice>(group_)) {}

// The system's list refers to this source, so it must be taken off before it goes.
AudioSource::~AudioSource() { stopWaiting(); }

void AudioSource::setClip(ClipRef clip) {
    // Setting the same clip again leaves its sound running. One-shots continue in either case.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    stopWaiting();
    main_->stop();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    main_->setVolume(volume_);
    for (auto& v : oneShots_) v->setVolume(volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::max(pitch, 0.0f);
    main_->setPitch(pitch_);
    for (auto& v : oneShots_) v->setPitch(pitch_);
}

void AudioSource::setLoop(bool loop) {
    // Only the main voice is told; one-shots are left out.
    loop_ = loop;
    main_->setLoop(loop_);
}

bool AudioSource::setMixerGroup(const std::string& group) {
    // An unknown group changes nothing, neither the stored name nor a voice.
    if (!Mixer::shared().hasGroup(group)) return false;
    group_ = group;
    main_->setGroup(group_);
    for (auto& v : oneShots_) v->setGroup(group_);
    return true;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    // Drops an earlier wait first, so the source is not listed twice and an old pause is not
    // applied to this start.
    stopWaiting();
    if (clip_.empty()) {
        main_->start(nullptr);
        return;
    }
    // An empty optional means the clip is still being made; a null pointer inside it is an answer
    // and goes on to the voice.
    if (std::optional<std::shared_ptr<const AudioClip>> pcm = clipNow(clip_)) {
        main_->start(std::move(*pcm));
        return;
    }
    main_->stop();
    waitingIn_ = &scene().system<AudioSystem>();
    waitingIn_->wait(*this);
}

// Retries a waiting play; false keeps the source waiting.
bool AudioSource::startIfMade() {
    std::optional<std::shared_ptr<const AudioClip>> pcm = clipNow(clip_);
    if (!pcm) return false;
    // The system drops the source from its list on this answer.
    waitingIn_ = nullptr;
    main_->start(std::move(*pcm));
    // A pause given during the wait takes effect here, so resume plays the clip from its
    // beginning.
    if (heldWhileWaiting_) main_->pause();
    heldWhileWaiting_ = false;
    return true;
}

void AudioSource::stopWaiting() {
    if (waitingIn_) waitingIn_->forget(*this);
    waitingIn_ = nullptr;
    heldWhileWaiting_ = false;
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
    if (!isActiveAndEnabled() || clip.empty()) return;
    // Uses get rather than tryGet, so a one-shot never joins the waiting list.
    std::shared_ptr<const AudioClip> pcm = ClipLibrary::shared().get(clip);
    if (!pcm) return;
    Voice& v = freeOneShot();
    v.setScale(std::max(volumeScale, 0.0f));
    v.start(std::move(pcm));
}

// Paused voices are not free, since resume must find their sound. When the pool is full, the voice
// with the lowest start serial is reused and its sound cut: of 7, 4 and 9, it is 4.
Voice& AudioSource::freeOneShot() {
    for (auto& v : oneShots_)
        if (!v->playing() && !v->paused()) return *v;
    if (oneShots_.size() < kMaxOneShots) {
        auto v = std::make_unique<Voice>(group_);
        v->setVolume(volume_);
        v->setPitch(pitch_);
        oneShots_.push_back(std::move(v));
        return *oneShots_.back();
    }
    auto oldest = std::min_element(oneShots_.begin(), oneShots_.end(), [](const auto& a, const auto& b) {
        return a->startSerial() < b->startSerial();
    });
    return **oldest;
}

void AudioSource::stop() {
    stopWaiting();
    main_->stop();
    for (auto& v : oneShots_) v->stop();
}

void AudioSource::pause() {
    if (waiting()) heldWhileWaiting_ = true;
    main_->pause();
    for (auto& v : oneShots_) v->pause();
}

void AudioSource::resume() {
    heldWhileWaiting_ = false;
    main_->resume();
    for (auto& v : oneShots_) v->resume();
}

bool AudioSource::isPlaying() const {
    // A waiting source counts as playing, unless it was paused during the wait.
    if ((waiting() && !heldWhileWaiting_) || main_->playing()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const auto& v) { return v->playing(); });
}

// Follows the main voice only, not the one-shots.
float AudioSource::time() const { return main_->offset(); }

void AudioSource::onStart() {
    scene().system<AudioSystem>();
    if (playOnStart_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace carom
