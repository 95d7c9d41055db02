// The real output paths, each run in a child process: OpenAL reads ALSOFT_CONF once, when the
// first device opens, so every case needs a fresh process with its own setting.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_stats.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

class OutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        dir =
            std::filesystem::temp_directory_path() /
            ("carom_output_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string writeConf(const std::string& text) {
        std::filesystem::path conf = dir / "alsoft.conf";
        std::ofstream(conf) << text;
        return conf.string();
    }

    std::filesystem::path dir;
};

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(1);
}

// Child: opens the default output as the conf says, plays a gun shot at tick 10, lets it finish.
[[noreturn]] void playShot(const std::string& conf) {
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    AudioDevice& device = AudioDevice::shared();
    if (!device.isOpen() || device.isLoopback()) fail("the wave writer did not open");
    {
        Scene scene;
        AudioSource& gun = scene.createEntity("Gun").addComponent<AudioSource>();
        for (int i = 0; i < 10; ++i) scene.tick();
        gun.playOneShot({"Audio/gunShot"});
        scene.tick();
        if (!gun.isPlaying()) fail("the shot is not playing");
        device.drain(5.0f);
        if (gun.isPlaying()) fail("the shot did not finish");
    }
    device.close();
    std::exit(0);
}

TEST_F(OutputTest, TheWaveWriterRecordsAShotPlayedInAHeadlessRun) {
    const std::filesystem::path wav = dir / "out.wav";
    const std::string conf = writeConf("drivers=wave\n[wave]\nfile=" + wav.string() + "\n");
    EXPECT_EXIT(playShot(conf), ::testing::ExitedWithCode(0), "");

    std::string error;
    std::optional<AudioClip> recorded = readWav(wav, error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->channels, 2);
    const ClipStats s = measureClip(*recorded);
    EXPECT_NEAR(s.peak, 0.75f, 0.05f);  // the shot at its own level
    EXPECT_GT(s.length, 0.17f);         // all of it
    // Where it sounds, it is the bright shot.
    EXPECT_GT(measureClip(*recorded).centroid, 2000.0f);
}

// Child: with no usable driver the default output fails and the loopback device takes over.
[[noreturn]] void fallBack(const std::string& conf) {
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    LogCapture log;
    AudioDevice& device = AudioDevice::shared();
    if (!device.isLoopback()) fail("no loopback device");
    if (log.lines() !=
        std::vector<std::string>{
            "Audio: no output device opened; mixing on the loopback device, so nothing is heard"})
        fail("not the one fallback line");
    {
        Scene scene;
        AudioSource& gun = scene.createEntity("Gun").addComponent<AudioSource>();
        gun.playOneShot({"Audio/gunShot"});
        scene.tick();
        if (!gun.isPlaying()) fail("the shot is not playing");
        for (int i = 0; i < 11; ++i) scene.tick();
        if (gun.isPlaying()) fail("the shot did not end with the ticks");
    }
    std::exit(0);
}

TEST_F(OutputTest, WithNoOutputDeviceTheGameMixesOnTheLoopbackDevice) {
    const std::string conf = writeConf("drivers=nosuchdriver\n");
    EXPECT_EXIT(fallBack(conf), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace carom
