/*
 * Plays clips through an OpenAL source that is created late and is given up when the device
 * reopens. The voice keeps volume, scale, pitch, loop and group itself; the setters pass them on
 * only to a live source, and source() puts them on a new one. start() stops the old clip, gets a
 * buffer and a source, then plays. Construction and destruction attach to and detach from the
 * shared mixer, whose group gain enters applyGain.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace carom {

namespace {

// Shared by all voices and raised before use, so a serial of 0 means the voice has never started.
std::uint64_t startCounter = 0;

}  // namespace

Voice::Voice(std::string group) : group_(std::move(group)) { Mixer::shared().attach(*this); }

Voice::~Voice() {
    Mixer::shared().detach(*this);
    // A voice that never played has no source, and must not open the device just to go away.
    if (source_ != 0) AudioDevice::shared().deleteSource(source_, generation_);
}

bool Voice::live() const { return source_ != 0 && generation_ == AudioDevice::shared().generation(); }

unsigned Voice::source() {
    if (live()) return source_;
    AudioDevice& device = AudioDevice::shared();
    source_ = device.createSource();
    // Stored before applyGain runs, as that does nothing unless live() is true.
    generation_ = device.generation();
    if (source_ == 0 && device.isOpen()) Log::line("Audio: no OpenAL source left; a sound is skipped");
    if (source_ != 0) {
        applyGain();
        alSourcef(source_, AL_PITCH, pitch_);
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    }
    return source_;
}

int Voice::state() const {
    if (!live()) return AL_STOPPED;
    ALint s = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &s);
    return s;
}

void Voice::start(std::shared_ptr<const AudioClip> clip) {
    // OpenAL refuses a new buffer on a playing or paused source, so the old clip must stop first.
    stop();
    clip_ = std::move(clip);
    if (!clip_) return;
    unsigned buffer = AudioDevice::shared().bufferOf(clip_);
    unsigned s = source();
    if (s == 0 || buffer == 0) return;
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(s);
    startSerial_ = ++startCounter;
}

void Voice::stop() {
    if (!live()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
}

void Voice::pause() {
    if (state() == AL_PLAYING) alSourcePause(source_);
}

void Voice::resume() {
    // alSourcePlay on a stopped source would start the clip again from the beginning, hence the
    // test.
    if (state() == AL_PAUSED) alSourcePlay(source_);
}

bool Voice::playing() const { return state() == AL_PLAYING; }

bool Voice::paused() const { return state() == AL_PAUSED; }

float Voice::offset() const {
    const int s = state();
    if (s != AL_PLAYING && s != AL_PAUSED) return 0;
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::setVolume(float volume) {
    volume_ = volume;
    applyGain();
}

void Voice::setScale(float scale) {
    scale_ = scale;
    applyGain();
}

void Voice::setPitch(float pitch) {
    pitch_ = pitch;
    if (live()) alSourcef(source_, AL_PITCH, pitch_);
}

void Voice::setLoop(bool loop) {
    loop_ = loop;
    if (live()) alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void Voice::setGroup(std::string group) {
    group_ = std::move(group);
    applyGain();
}

void Voice::applyGain() {
    if (live()) alSourcef(source_, AL_GAIN, volume_ * scale_ * Mixer::shared().gain(group_));
}

}  // namespace carom
