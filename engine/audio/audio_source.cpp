#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "engine/core/scene.h"

namespace carom {

AudioSource::AudioSource() : main_(std::make_unique<Voice>(group_)) {}

AudioSource::~AudioSource() = default;

void AudioSource::setClip(ClipRef clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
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
    loop_ = loop;
    main_->setLoop(loop_);
}

bool AudioSource::setMixerGroup(const std::string& group) {
    if (!Mixer::shared().hasGroup(group)) return false;
    group_ = group;
    main_->setGroup(group_);
    for (auto& v : oneShots_) v->setGroup(group_);
    return true;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    main_->start(clip_.empty() ? nullptr : ClipLibrary::shared().get(clip_));
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
    if (!isActiveAndEnabled() || clip.empty()) return;
    std::shared_ptr<const AudioClip> pcm = ClipLibrary::shared().get(clip);
    if (!pcm) return;
    Voice& v = freeOneShot();
    v.setScale(std::max(volumeScale, 0.0f));
    v.start(std::move(pcm));
}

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
    main_->stop();
    for (auto& v : oneShots_) v->stop();
}

void AudioSource::pause() {
    main_->pause();
    for (auto& v : oneShots_) v->pause();
}

void AudioSource::resume() {
    main_->resume();
    for (auto& v : oneShots_) v->resume();
}

bool AudioSource::isPlaying() const {
    if (main_->playing()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const auto& v) { return v->playing(); });
}

float AudioSource::time() const { return main_->offset(); }

void AudioSource::onStart() {
    scene().system<AudioSystem>();
    if (playOnStart_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace carom
