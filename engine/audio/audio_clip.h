#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace carom {

// The rate every synthesised clip is made at, and the rate the output mixes at.
constexpr int kAudioRate = 44100;

// A sound as PCM: interleaved float samples in [-1, 1], mono or stereo.
struct AudioClip {
    std::string name;
    int rate = kAudioRate;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Seconds of sound.
    float length() const { return rate > 0 ? static_cast<float>(frames()) / static_cast<float>(rate) : 0.0f; }
};

}  // namespace carom
