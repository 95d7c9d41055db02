#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace carom {

// One sound playing: an OpenAL source (made on first use, on the process-wide device) with its
// clip, routed through a mixer group. Its gain is volume x scale x the group's gain. Every call
// is safe when the device is closed or has been reopened since: the voice is then silent.
class Voice {
  public:
    explicit Voice(std::string group);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Plays `clip` from its start, replacing what played; a null clip just stops.
    void start(std::shared_ptr<const AudioClip> clip);
    void stop();
    // Pausing a voice that is not playing does nothing; resume only continues a paused voice.
    void pause();
    void resume();
    bool playing() const;
    bool paused() const;
    // Seconds into the clip; 0 when stopped.
    float offset() const;

    void setVolume(float volume);
    void setScale(float scale);
    void setPitch(float pitch);
    void setLoop(bool loop);
    void setGroup(std::string group);
    // Puts the current gain on the source; the mixer calls it when a group volume changes.
    void applyGain();
    // Order of the last start among all voices, to find the oldest.
    std::uint64_t startSerial() const { return startSerial_; }

  private:
    // The source, made now if needed; 0 when there is no device.
    unsigned source();
    // Whether the source exists on the current device.
    bool live() const;
    int state() const;

    unsigned source_ = 0;
    std::uint64_t generation_ = 0;
    std::shared_ptr<const AudioClip> clip_;
    std::string group_;
    float volume_ = 1;
    float scale_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    std::uint64_t startSerial_ = 0;
};

}  // namespace carom
