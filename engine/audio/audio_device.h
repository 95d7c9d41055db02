#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace carom {

// The process-wide OpenAL device and context. The audio managers outlive scenes, so the device
// does too: it is opened on first use and closed at exit. Main thread only.
//
// When the system's default output does not open (no sound card, CI), the device falls back to
// OpenAL's loopback device, which mixes only when asked: the audio system asks for one tick of
// sound per tick, so the game runs the same, and sources finish after as many ticks as they last.
// With ALSOFT_CONF naming a file that says "drivers=wave" and, under [wave], "file=...", the
// default output is OpenAL's wave writer, and everything played lands in that file.
class AudioDevice {
  public:
    enum class Output { Default, Loopback };

    // The device, opened with the default output on the first call (which logs the one fallback
    // line when it has to).
    static AudioDevice& shared();
    // The device if something has opened it, else nullptr (opens nothing).
    static AudioDevice* ifOpened();
    // Closes the device and opens `output` in its place (tests force Loopback, with no log line).
    // What played stops; sources play on the new device when next told to.
    static AudioDevice& reopen(Output output);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False only when not even the loopback device opened: sources then play nothing.
    bool isOpen() const;
    bool isLoopback() const;
    // Output frames a second.
    int rate() const;

    // Loopback: mixes one tick (1/60 s) of output; a real device mixes by itself, so nothing.
    void renderTick();
    // Loopback: mixes `frames` frames of output.
    void render(std::size_t frames);
    // Loopback: keeps every mixed frame (stereo, interleaved) for checks until cleared.
    void setCapture(bool on);
    // Whether what is mixed is kept: the sound must then be the same at every tick on every run.
    bool capturing() const;
    const std::vector<float>& captured() const;
    // What was captured, as a stereo clip at the output rate (for writing out as a wave file).
    AudioClip capturedClip() const;
    void clearCapture();

    // Lets every sound that does not loop finish, for at most `seconds`: a real device is waited for
    // in real time (for the app before it exits, so the last sounds reach the output and the wave
    // file; never inside a tick); the loopback device mixes ahead instead.
    void drain(float seconds);
    // Closes the device; sources fall silent. Runs at exit.
    void close();

    // For voices: the device generation their OpenAL source belongs to (it changes on reopen).
    std::uint64_t generation() const;
    // A new OpenAL source, or 0 when none can be made.
    unsigned createSource();
    // Frees a source made in `generation`; a source of an older device is already gone.
    void deleteSource(unsigned source, std::uint64_t generation);
    // The OpenAL buffer of a clip, uploaded on first use and kept with the clip; 0 when closed.
    unsigned bufferOf(const std::shared_ptr<const AudioClip>& clip);

  private:
    AudioDevice();
    // The one device object, not yet opened on the first call.
    static AudioDevice& object();
    void open(Output output);
    // Whether a source that does not loop is playing.
    bool anyPlaying() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace carom
