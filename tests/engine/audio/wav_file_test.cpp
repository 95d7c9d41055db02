/*
 * Round-trips a clip through a temporary file with writeWav and readWav, then gives readWav
 * damaged files and a missing one. Success comes back as a filled optional; failure is an empty
 * optional plus a message that contains the path. The tests use fixed names in the system's temp
 * folder and remove the files themselves.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace carom {
namespace {

std::filesystem::path tempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

TEST(WavFile, AClipWrittenOutReadsBackAsItWas) {
    AudioClip clip;
    clip.channels = 2;
    clip.rate = 22050;
    clip.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 2.0f, -3.0f};
    const auto path = tempFile("carom_wav_roundtrip.wav");
    ASSERT_TRUE(writeWav(clip, path));
    std::string error;
    std::optional<AudioClip> back = readWav(path, error);
    // Removed before the assertion below, which would leave the test early and the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->rate, 22050);
    ASSERT_EQ(back->samples.size(), clip.samples.size());
    const float expected[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 1.0f, -1.0f};  // clamped to full scale
    // The tolerance is about 0.00003, room for rounding in storage and nothing more.
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        EXPECT_NEAR(back->samples[i], expected[i], 1.0f / 32000) << i;
}

TEST(WavFile, AFileThatIsNotAWaveFileIsAnErrorNamingIt) {
    const auto path = tempFile("carom_wav_garbage.wav");
    using namespace std::string_literals;
    // Empty, cut short, sample data with no format before it, and plain text.
    for (const std::string& text :
         {""s, "RIFF"s, "RIFF\x10\0\0\0WAVEdata\xff\xff\xff\xff\1\2"s, "hello, not a sound"s}) {
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before readWav opens the file.
        std::ofstream(path, std::ios::binary) << text;
        std::string error;
        EXPECT_FALSE(readWav(path, error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(readWav(path, error));
    EXPECT_EQ(error, "cannot open " + path.string());
}

}  // namespace
}  // namespace carom
