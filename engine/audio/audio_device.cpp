/*
 * Owns the OpenAL device and context, and hands out the sources and clip buffers that live in
 * them. Opening tries the default output and then the loopback device, which mixes only when
 * render is called. Each open takes a new generation number, so that deleteSource can ignore a
 * source made on an earlier device. Sources and buffers are recorded in Impl, which lets shut free
 * them while their context still exists.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/assets/json_text.h"
#include "engine/audio/quiet_sound_libraries.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace carom {

namespace {

// Starts at 1, which leaves generation 0 to mean "never opened"; shared and ifOpened test for
// that.
std::uint64_t nextGeneration = 1;

// The buffer map is keyed by clip address, so holding the clip also keeps that address from being
// reused by another clip.
struct Uploaded {
    std::shared_ptr<const AudioClip> clip;  // kept alive while its buffer exists
    ALuint buffer = 0;
};

// Stereo float samples of a mono clip: stereo buffers play unspatialised, so a clip sounds at
// exactly its own level (a centred mono source would be panned down).
std::vector<float> stereoSamples(const AudioClip& clip) {
    std::vector<float> out;
    out.reserve(clip.frames() * 2);
    for (std::size_t f = 0; f < clip.frames(); ++f) {
        // Takes the first channel of each frame and writes it twice: mono samples 0.5, -0.2 become
        // 0.5, 0.5, -0.2, -0.2.
        float s = clip.samples[f * static_cast<std::size_t>(clip.channels)];
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

}  // namespace

struct AudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int rate = kAudioRate;
    std::uint64_t generation = 0;
    // Set by openLoopback only; render checks loopback before calling through it.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<ALuint> sources;
    std::unordered_map<const AudioClip*, Uploaded> buffers;
    // Scratch space for one render call, two floats a frame, kept between calls to save
    // allocations.
    std::vector<float> block;
    std::vector<float> capture;
    bool capturing = false;

    bool openDefault();
    bool openLoopback();
    void shut();
};

bool AudioDevice::Impl::openDefault() {
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    // Key and value pairs ended by 0. The limiter holds down peaks when many sounds add up beyond
    // full scale.
    const ALCint attrs[] = {ALC_FREQUENCY, kAudioRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    context = alcCreateContext(device, attrs);
    if (!context || !alcMakeContextCurrent(context)) {
        shut();
        return false;
    }
    // The requested frequency is only a hint, so the rate the device really runs at is read back.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    loopback = false;
    return true;
}

bool AudioDevice::Impl::openLoopback() {
    // No device is open yet, so the extension and its functions are looked up on the null device.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoop || !renderSamples) return false;
    device = openLoop(nullptr);
    if (!device) return false;
    // The format must match what render allocates and capturedClip declares: two float channels.
    // HRTF is off so that no head filtering alters the mix.
    const ALCint attrs[] = {ALC_FREQUENCY,
                            kAudioRate,
                            ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
    context = alcCreateContext(device, attrs);
    if (!context || !alcMakeContextCurrent(context)) {
        shut();
        return false;
    }
    rate = kAudioRate;
    loopback = true;
    return true;
}

// The order matters: a buffer cannot be deleted while a source uses it, and both need the current
// context, which must be released before it is destroyed and before its device closes. Also cleans
// up after a half-finished open, and does nothing harmful when called twice. The generation stays,
// so shared does not reopen a closed device.
void AudioDevice::Impl::shut() {
    if (context) {
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (auto& [clip, up] : buffers) alDeleteBuffers(1, &up.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    sources.clear();
    buffers.clear();
    context = nullptr;
    device = nullptr;
    loopback = false;
}

AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {}

AudioDevice::~AudioDevice() { close(); }

AudioDevice& AudioDevice::object() {
    // Never destroyed (voices of late scenes still ask it whether they are current); closed at exit.
    static AudioDevice* device = [] {
        auto* d = new AudioDevice();
        std::atexit([] { AudioDevice::object().close(); });
        return d;
    }();
    return *device;
}

AudioDevice& AudioDevice::shared() {
    AudioDevice& d = object();
    // Tests the generation rather than isOpen, so a failed open is not tried again, or logged
    // again, on every call.
    if (d.impl_->generation == 0) d.open(Output::Default);
    return d;
}

AudioDevice* AudioDevice::ifOpened() {
    AudioDevice& d = object();
    return d.impl_->generation == 0 ? nullptr : &d;
}

AudioDevice& AudioDevice::reopen(Output output) {
    // Uses object rather than shared, which would first open the default output just to close it.
    AudioDevice& d = object();
    d.close();
    d.open(output);
    return d;
}

void AudioDevice::open(Output output) {
    quietSoundLibraries();
    // Advances even when nothing opens below, which marks the attempt as made.
    impl_->generation = nextGeneration++;
    if (output == Output::Default) {
        if (impl_->openDefault()) return;
        if (impl_->openLoopback()) {
            Log::line("Audio: no output device opened; mixing on the loopback device, so nothing is heard");
            return;
        }
    } else if (impl_->openLoopback()) {
        return;
    }
    Log::error("Audio: no output device and no loopback device opened; the game runs without sound");
}

void AudioDevice::close() { impl_->shut(); }

bool AudioDevice::isOpen() const { return impl_->context != nullptr; }

bool AudioDevice::isLoopback() const { return impl_->loopback; }

int AudioDevice::rate() const { return impl_->rate; }

std::uint64_t AudioDevice::generation() const { return impl_->generation; }

// At 44100 frames a second and a tick of 1/60 s this is 735 frames.
void AudioDevice::renderTick() { render(static_cast<std::size_t>(std::lround(impl_->rate * Time::kTick))); }

void AudioDevice::render(std::size_t frames) {
    if (!impl_->loopback || frames == 0) return;
    impl_->block.resize(frames * 2);
    impl_->renderSamples(impl_->device, impl_->block.data(), static_cast<ALCsizei>(frames));
    // Each tick of 735 frames appends 1470 floats, so the capture grows until clearCapture.
    if (impl_->capturing)
        impl_->capture.insert(impl_->capture.end(), impl_->block.begin(), impl_->block.end());
}

void AudioDevice::setCapture(bool on) { impl_->capturing = on; }

// Stays false on a real device even after setCapture(true), because its sound never passes through
// render.
bool AudioDevice::capturing() const { return impl_->loopback && impl_->capturing; }

const std::vector<float>& AudioDevice::captured() const { return impl_->capture; }

AudioClip AudioDevice::capturedClip() const { return AudioClip{"captured", impl_->rate, 2, impl_->capture}; }

void AudioDevice::clearCapture() { impl_->capture.clear(); }

bool AudioDevice::anyPlaying() const {
    for (ALuint s : impl_->sources) {
        ALint state = AL_STOPPED, looping = AL_FALSE;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        alGetSourcei(s, AL_LOOPING, &looping);
        // A looping source would never finish and would hold drain for its full time. Paused
        // sources do not count either.
        if (state == AL_PLAYING && !looping) return true;
    }
    return false;
}

void AudioDevice::drain(float seconds) {
    if (!isOpen()) return;
    // The limit is counted in ticks, about 120 for 2 seconds, and the loop ends early once nothing
    // is playing.
    const auto ticks = static_cast<int>(seconds / Time::kTick);
    for (int i = 0; i < ticks && anyPlaying(); ++i) {
        if (impl_->loopback)
            renderTick();
        else
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::kTick));
    }
}

unsigned AudioDevice::createSource() {
    if (!isOpen()) return 0;
    // Clears any earlier error, so the check below sees only what alGenSources did.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Every source is 2D: it sounds at its own level wherever the listener is.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    // No rolloff means no loss with distance, and direct channels send left and right straight to
    // their speakers. The default maximum gain of 1 would cut louder gains, so it is raised.
    alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(s, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(s, AL_MAX_GAIN, 10.0f);
    impl_->sources.push_back(s);
    return s;
}

void AudioDevice::deleteSource(unsigned source, std::uint64_t generation) {
    // A new device may hand out the same source numbers again, so without the generation check an
    // old voice could delete another voice's source.
    if (!isOpen() || generation != impl_->generation || source == 0) return;
    ALuint s = source;
    alSourceStop(s);
    alDeleteSources(1, &s);
    std::erase(impl_->sources, s);
}

// Finds the clip by address, or uploads it and remembers the buffer until the device shuts. A
// failed upload is not remembered, so the next call tries again.
unsigned AudioDevice::bufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (!isOpen() || !clip || clip->frames() == 0) return 0;
    auto it = impl_->buffers.find(clip.get());
    if (it != impl_->buffers.end()) return it->second.buffer;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    // A tune is stereo already, and megabytes long: it goes up without a copy.
    std::vector<float> widened;
    if (clip->channels != 2) widened = stereoSamples(*clip);
    // Refers to one of the two vectors without copying; widened is declared outside the if so that
    // it lives until the upload has copied it.
    const std::vector<float>& pcm = clip->channels == 2 ? clip->samples : widened;
    // The size is in bytes: one second of mono at 44100 becomes 88200 floats, or 352800 bytes.
    alBufferData(b, AL_FORMAT_STEREO_FLOAT32, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(float)),
                 clip->rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        Log::error("Audio: cannot upload clip " + quote(clip->name));
        return 0;
    }
    impl_->buffers.emplace(clip.get(), Uploaded{clip, b});
    return b;
}

}  // namespace carom
