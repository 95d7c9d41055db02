#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace carom {

// A clip of one constant level: through the loopback device it comes out at exactly that level
// times its gain, which makes volumes easy to read off the mix.
inline AudioClip constantClip(float level, float seconds) {
    AudioClip clip;
    clip.name = "constant";
    clip.samples.assign(static_cast<std::size_t>(std::lround(seconds * kAudioRate)), level);
    return clip;
}

// Every audio test mixes on the loopback device, one tick of sound per scene tick, whatever
// machine it runs on; the mix of each tick can be read back.
class LoopbackTest : public ::testing::Test {
  protected:
    static constexpr std::size_t kTickFrames = kAudioRate / 60;

    void SetUp() override {
        AudioDevice::reopen(AudioDevice::Output::Loopback);
        ASSERT_TRUE(AudioDevice::shared().isLoopback());
        AudioDevice::shared().clearCapture();
        AudioDevice::shared().setCapture(true);
        Mixer::shared().reset();
    }
    void TearDown() override {
        AudioDevice::shared().setCapture(false);
        AudioDevice::shared().clearCapture();
        Mixer::shared().reset();
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    // The mixed frames (stereo, interleaved) of one tick, counted from the first captured tick.
    std::vector<float> tickMix(std::size_t tick) const {
        const std::vector<float>& all = AudioDevice::shared().captured();
        const std::size_t from = tick * kTickFrames * 2, to = from + kTickFrames * 2;
        if (to > all.size()) return {};
        return {all.begin() + static_cast<std::ptrdiff_t>(from),
                all.begin() + static_cast<std::ptrdiff_t>(to)};
    }
    // The level in the middle of a tick's mix (past any fade at a start or a change).
    float levelAt(std::size_t tick) const {
        std::vector<float> mix = tickMix(tick);
        return mix.empty() ? -1.0f : mix[mix.size() / 2];
    }
    static float peakOf(const std::vector<float>& samples) {
        float p = 0;
        for (float s : samples) p = std::max(p, std::fabs(s));
        return p;
    }

    Scene scene;
};

}  // namespace carom
