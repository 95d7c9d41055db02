/*
 * Plays sources on the loopback device and checks either the captured mix or what the sources
 * report. Each scene tick adds one tick of stereo frames to the capture, so positions in the mix
 * follow from the number of ticks run. The fixture reopens the device before each case, which is
 * why a case here may close or reopen it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "loopback_fixture.h"

namespace carom {
namespace {

class LoopbackDeviceTest : public LoopbackTest {};

TEST_F(LoopbackDeviceTest, MixesOneTickOfSoundPerTickWhetherOrNotAnythingPlays) {
    scene.createEntity("Speaker").addComponent<AudioSource>();
    ticks(25);
    EXPECT_EQ(AudioDevice::shared().captured().size(), 25 * kTickFrames * 2);
    EXPECT_FLOAT_EQ(peakOf(AudioDevice::shared().captured()), 0.0f);
}

TEST_F(LoopbackDeviceTest, AShotPlayedAtAKnownTickIsHeardFromThatTickOn) {
    AudioSource& gun = scene.createEntity("Gun").addComponent<AudioSource>();
    ticks(20);
    gun.playOneShot({"Audio/gunShot"});
    ticks(20);
    const std::vector<float>& mix = AudioDevice::shared().captured();
    // Ticks count from 0, so these first 20 are ticks 0 to 19 and the shot must first appear in
    // tick 20.
    const std::vector<float> before(mix.begin(), mix.begin() + 20 * kTickFrames * 2);
    EXPECT_FLOAT_EQ(peakOf(before), 0.0f);
    EXPECT_NEAR(peakOf(tickMix(20)), 0.75f, 0.01f);  // the clip's own peak: the mix adds nothing
    EXPECT_FLOAT_EQ(peakOf(tickMix(39)), 0.0f);      // 0.17 s later it is over
}

TEST_F(LoopbackDeviceTest, DrainMixesAheadUntilEveryNonLoopingSoundHasEnded) {
    ClipLibrary::shared().add("Test/second", constantClip(0.3f, 1.0f));
    AudioSource& s = scene.createEntity("Speaker").addComponent<AudioSource>();
    AudioSource& loop = scene.createEntity("Loop").addComponent<AudioSource>();
    s.setClip({"Test/second"});
    loop.setClip({"Test/second"});
    loop.setLoop(true);
    ticks(1);
    s.play();
    loop.play();
    AudioDevice::shared().drain(5.0f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
    // One tick plus the one-second clip is about 61 ticks; the full 5 seconds would be 300, so
    // drain must stop early although the loop still plays.
    EXPECT_LT(AudioDevice::shared().captured().size(), 70 * kTickFrames * 2);
}

TEST_F(LoopbackDeviceTest, SourcesMadeBeforeTheDeviceIsReopenedPlayOnTheNewOne) {
    ClipLibrary::shared().add("Test/second", constantClip(0.3f, 1.0f));
    AudioSource& s = scene.createEntity("Speaker").addComponent<AudioSource>();
    s.setClip({"Test/second"});
    s.play();
    ticks(2);
    AudioDevice::reopen(AudioDevice::Output::Loopback).setCapture(true);
    EXPECT_FALSE(s.isPlaying());
    // Pausing and stopping a source that is no longer playing must not keep the next play from
    // starting.
    s.pause();
    s.stop();
    s.play();
    ticks(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(levelAt(0), 0.3f);
}

TEST_F(LoopbackDeviceTest, AClosedDeviceMakesEverySourceSilentButHarmless) {
    AudioSource& s = scene.createEntity("Speaker").addComponent<AudioSource>();
    s.setClip({"Audio/gunShot"});
    AudioDevice::shared().close();
    s.play();
    s.playOneShot({"Audio/gunShot"});
    s.setVolume(0.5f);
    ticks(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    EXPECT_FALSE(AudioDevice::shared().isOpen());
}

}  // namespace
}  // namespace carom
