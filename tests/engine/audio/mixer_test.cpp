/*
 * Checks the conversion between linear levels and decibels, then the shared mixer, where volumes
 * are set by parameter name in decibels and read back as a linear gain multiplied down the group
 * tree. The mixer cases change one shared object, so the fixture resets it after each of them.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/decibels.h"

namespace carom {
namespace {

class MixerTest : public ::testing::Test {
  protected:
    void TearDown() override { Mixer::shared().reset(); }
    Mixer& mixer = Mixer::shared();
};

TEST(Decibels, ASliderMapsToDecibelsAndBack) {
    EXPECT_FLOAT_EQ(linearToDecibels(1.0f), 0.0f);
    EXPECT_NEAR(linearToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(linearToDecibels(0.0f), kSilentDecibels);
    // Zero and negative levels have no logarithm, so both land on the silent floor, which converts
    // back to exactly 0.
    EXPECT_FLOAT_EQ(linearToDecibels(-2.0f), kSilentDecibels);
    EXPECT_FLOAT_EQ(decibelsToLinear(0.0f), 1.0f);
    EXPECT_NEAR(decibelsToLinear(-6.0206f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(decibelsToLinear(kSilentDecibels), 0.0f);
    EXPECT_NEAR(decibelsToLinear(linearToDecibels(0.3f)), 0.3f, 1e-5f);
}

TEST_F(MixerTest, ExposesTheVolumeOfEachGroupInDecibels) {
    // Starts away from 0 so that reading 0 proves the call wrote it.
    float db = 1;
    ASSERT_TRUE(mixer.getFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer.setFloat("MusicVolume", -12.0f));
    mixer.getFloat("MusicVolume", db);
    EXPECT_FLOAT_EQ(db, -12.0f);
    // Parameter names are case-sensitive, and an unknown one is reported by the return value.
    EXPECT_FALSE(mixer.setFloat("musicvolume", 0));
    EXPECT_FALSE(mixer.getFloat("Volume", db));
}

TEST_F(MixerTest, VolumesAreClampedToTheMixersRange) {
    float db = 0;
    mixer.setFloat("SoundVolume", 40.0f);
    mixer.getFloat("SoundVolume", db);
    EXPECT_FLOAT_EQ(db, Mixer::kMaxDecibels);
    mixer.setFloat("SoundVolume", -1000.0f);
    mixer.getFloat("SoundVolume", db);
    EXPECT_FLOAT_EQ(db, Mixer::kMinDecibels);
    // The bottom of the range is true silence, not merely a very small gain.
    EXPECT_FLOAT_EQ(mixer.gain("Sound"), 0.0f);
}

TEST_F(MixerTest, AGroupSoundsAtItsGainTimesItsParents) {
    mixer.setFloat("MasterVolume", linearToDecibels(0.5f));
    mixer.setFloat("MusicVolume", linearToDecibels(0.5f));
    EXPECT_NEAR(mixer.gain("Music"), 0.25f, 1e-5f);
    EXPECT_NEAR(mixer.gain("Sound"), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.gain("Master"), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.gain("Nowhere"), 0.5f, 1e-5f);  // counts as Master
}

TEST_F(MixerTest, GroupsCanBeAddedUnderAnExistingOne) {
    EXPECT_TRUE(mixer.addGroup("Coins", "Sound", "CoinVolume"));
    // The refusals are, in order, a group name already taken, an unknown parent and a parameter
    // name already in use.
    EXPECT_FALSE(mixer.addGroup("Coins", "Sound", "OtherVolume"));
    EXPECT_FALSE(mixer.addGroup("Voices", "Nowhere", "VoiceVolume"));
    EXPECT_FALSE(mixer.addGroup("Voices", "Master", "SoundVolume"));
    mixer.setFloat("SoundVolume", linearToDecibels(0.5f));
    mixer.setFloat("CoinVolume", linearToDecibels(0.5f));
    EXPECT_NEAR(mixer.gain("Coins"), 0.25f, 1e-5f);
    mixer.reset();
    EXPECT_FALSE(mixer.hasGroup("Coins"));
}

}  // namespace
}  // namespace carom
