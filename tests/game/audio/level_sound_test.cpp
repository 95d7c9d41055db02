/*
 * Checks that a level's win sound plays through the AudioSource on the level's own entity, and
 * that a SoundManager with sound switched off keeps it silent.
 */
#include "game/audio/level_sound.h"

#include <gtest/gtest.h>

#include "tests/game/audio/audio_fixture.h"

namespace carom {
namespace {

class LevelSoundTest : public AudioManagersTest {
protected:
    // The clip is set on the source but not started, so any playing seen later comes from
    // PlayWinSound.
    LevelSound& makeLevelSound() {
        Entity& level = scene.createEntity("Level_1");
        level.addComponent<AudioSource>().setClip({"Test/win"});
        return level.addComponent<LevelSound>();
    }
};

TEST_F(LevelSoundTest, PlaysItsOwnSourceWhileSoundIsOn) {
    LevelSound& level = makeLevelSound();
    level.PlayWinSound();  // before its first frame it has no source yet
    // The first frame fills in audioSource; the earlier request is dropped, not kept for later.
    ticks(1);
    ASSERT_NE(level.audioSource, nullptr);
    EXPECT_FALSE(level.audioSource->isPlaying());
    level.PlayWinSound();
    ticks(1);
    EXPECT_TRUE(level.audioSource->isPlaying());
}

TEST_F(LevelSoundTest, IsSilentWhileTheSoundSwitchIsOff) {
    makeSoundManager().setSoundEnable(false);
    LevelSound& level = makeLevelSound();
    ticks(1);
    level.PlayWinSound();
    ticks(1);
    EXPECT_FALSE(level.audioSource->isPlaying());
}

}  // namespace
}  // namespace carom
