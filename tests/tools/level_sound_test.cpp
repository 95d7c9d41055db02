#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/wav_file.h"
#include "tools/all_components.h"
#include "tools/check_levels.h"

namespace carom {
namespace {

constexpr std::size_t kTickFrames = 735;  // 44100 frames a second, 60 ticks
constexpr std::size_t kShotTick = 80;     // the release in the level's solution

struct Loudness {
    float peak = 0;
    float rms = 0;
};

// Both channels of ticks [from, to) of a stereo clip.
Loudness loudness(const AudioClip& clip, std::size_t from, std::size_t to) {
    Loudness l;
    const std::size_t begin = from * kTickFrames * 2, end = std::min(to * kTickFrames * 2, clip.samples.size());
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        l.peak = std::max(l.peak, std::fabs(clip.samples[i]));
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    if (end > begin) l.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
    return l;
}

// Level 1 played headless with its sound mixed in step with the ticks and written out as a wave
// file: the music runs from the start and the gun shot stands out at the tick of the release.
TEST(LevelSound, AHeadlessRunWritesTheMusicAndTheShotAtTheirTicks) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    std::ostringstream out;
    auto solution = readSolution(CAROM_LEVEL_SOLUTIONS "/Level_1.replay", out);
    ASSERT_TRUE(solution) << out.str();
    AudioDevice& device = AudioDevice::reopen(AudioDevice::Output::Loopback);
    device.setCapture(true);
    ASSERT_TRUE(playSolution(Assets::defaultRoot(), registry, *solution).won);
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "level1_sound.wav";
    ASSERT_TRUE(writeWav(device.capturedClip(), file));
    device.setCapture(false);
    device.clearCapture();

    std::string error;
    auto clip = readWav(file, error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frames() % kTickFrames, 0u) << "one tick of sound per tick";
    ASSERT_GT(clip->frames(), (kShotTick + 10) * kTickFrames);
    for (std::size_t t = 10; t < kShotTick; t += 10)
        EXPECT_GT(loudness(*clip, t, t + 10).rms, 0.01f) << "music at tick " << t;
    // The shot leaves within a tick or two of the release.
    const float before = loudness(*clip, kShotTick - 22, kShotTick - 3).peak;
    const float shot = loudness(*clip, kShotTick - 3, kShotTick + 3).peak;
    EXPECT_GT(shot, 2.5f * before) << "the shot over the music";
}

}  // namespace
}  // namespace carom
