/*
 * Covers the manager that plays music and effects through four separate sources. Single tests
 * check pitch, start delay, pausing, volume conversion and the manager's lifetime. The gate tests
 * run two tables of play requests against each way of silencing the sound, building fresh managers
 * for every combination. Switches and volumes live in the fixture's store, while decibel levels
 * live in the shared mixer, so tests read both to see where a change arrived.
 */
#include "game/audio/music_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/audio/mixer.h"
#include "game/save/section_settings.h"
#include "tests/game/audio/audio_fixture.h"

namespace carom {
namespace {

using MusicManagerTest = AudioManagersTest;

// 99 lies far outside the levels expected here, so a parameter the mixer does not fill in makes
// the comparison fail.
float mixerLevel(const char* parameter) {
    float db = 99;
    Mixer::shared().getFloat(parameter, db);
    return db;
}

TEST_F(MusicManagerTest, TheFirstBackgroundClipStartsOnTheFirstFrame) {
    MusicManager& m = makeMusicManager();
    EXPECT_EQ(MusicManager::Instance(), &m);
    ticks(1);
    EXPECT_EQ(source(m.musicSource).clip().path, "Test/menu");
    EXPECT_TRUE(m.IsMusicPlaying());
}

// The range is 0.95 to 1.05. If draws are spread evenly, the lowest and highest 0.01 each hold a
// tenth of it, so the chance that 500 draws miss one of them is 0.9 to the power 500, practically
// nil.
TEST_F(MusicManagerTest, EffectPitchIsDrawnWithinTheRangeBothEndsIncluded) {
    MusicManager& m = makeMusicManager();
    ticks(1);
    AudioSource& sound = source(m.soundSource);
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float low = 2, high = 0;
    for (int i = 0; i < 500; ++i) {
        m.PlayClickSound();
        low = std::min(low, sound.pitch());
        high = std::max(high, sound.pitch());
    }
    EXPECT_GE(low, 0.95f);
    EXPECT_LE(high, 1.05f);
    // Spread over the range, not one value.
    EXPECT_LT(low, 0.96f);
    EXPECT_GT(high, 1.04f);
    EXPECT_EQ(sound.clip().path, "Test/click");
}

TEST_F(MusicManagerTest, WinAndEffectSoundsGoToTheirOwnSourcesAndANewSoundCutsTheOld) {
    MusicManager& m = makeMusicManager();
    ticks(1);
    m.PlayWinSound();
    m.PlayAudioEffect({"Test/shot"});
    ticks(1);
    EXPECT_EQ(source(m.soundSource).clip().path, "Test/win");
    EXPECT_EQ(source(m.effectSource).clip().path, "Test/shot");
    EXPECT_TRUE(source(m.soundSource).isPlaying());
    EXPECT_TRUE(source(m.effectSource).isPlaying());
    // Lets the win sound move on from its start, so that a time of 0 after PlayLoseSound shows a
    // restart and not a sound that never advanced.
    ticks(10);
    m.PlayLoseSound();
    EXPECT_EQ(source(m.soundSource).clip().path, "Test/lose");
    EXPECT_FLOAT_EQ(source(m.soundSource).time(), 0.0f);
}

struct Request {
    const char* name;
    std::function<void(MusicManager&)> play;
    // A pointer to member, because every run builds a new manager; it is applied to that run's
    // manager as m.*r.source.
    EntityHandle MusicManager::*source;
};

// Requests that must obey the sound switch and sound volume and ignore the music ones. Each names
// the source it should be heard on, so a sound sent to the wrong source fails as well.
const Request kEffects[] = {
    {"RandomizeSfx", [](MusicManager& m) { m.RandomizeSfx({{"Test/shot"}}); }, &MusicManager::soundSource},
    {"RandomEffect", [](MusicManager& m) { m.RandomEffect({{"Test/shot"}}); }, &MusicManager::effectSource},
    {"PlayClickSound", [](MusicManager& m) { m.PlayClickSound(); }, &MusicManager::soundSource},
    {"PlayWinSound", [](MusicManager& m) { m.PlayWinSound(); }, &MusicManager::soundSource},
    {"PlayLoseSound", [](MusicManager& m) { m.PlayLoseSound(); }, &MusicManager::soundSource},
    {"PlayTickSound", [](MusicManager& m) { m.PlayTickSound(); }, &MusicManager::soundSource},
    {"PlayAudioGame", [](MusicManager& m) { m.PlayAudioGame({"Test/shot"}); }, &MusicManager::soundSource},
    {"PlayAudioEffect", [](MusicManager& m) { m.PlayAudioEffect({"Test/shot"}); },
     &MusicManager::effectSource},
    {"PlaySingle Sound",
     [](MusicManager& m) { m.PlaySingle({"Test/shot"}, MusicManager::SourceAudio::Sound); },
     &MusicManager::soundSource},
    {"PlaySingle Effect",
     [](MusicManager& m) { m.PlaySingle({"Test/shot"}, MusicManager::SourceAudio::Effect); },
     &MusicManager::effectSource},
    {"PlayOneShot Coin",
     [](MusicManager& m) { m.PlayOneShot({"Test/shot"}, MusicManager::SourceAudio::Coin); },
     &MusicManager::coinSource},
};

// Requests that must obey the music switch and ignore both sound gates. Keep PlayMusic at index 3:
// the music gate test picks it by position as well as by name.
const Request kMusic[] = {
    {"PlayBGMusic", [](MusicManager& m) { m.PlayBGMusic(); }, &MusicManager::musicSource},
    {"PlaySingle Music",
     [](MusicManager& m) { m.PlaySingle({"Test/play"}, MusicManager::SourceAudio::Music); },
     &MusicManager::musicSource},
    {"PlayOneShot Music",
     [](MusicManager& m) { m.PlayOneShot({"Test/play"}, MusicManager::SourceAudio::Music); },
     &MusicManager::musicSource},
    {"PlayMusic", [](MusicManager& m) { m.PlayMusic({"Test/play"}); }, &MusicManager::musicSource},
    {"RandomizeMusic", [](MusicManager& m) { m.RandomizeMusic({{"Test/play"}}); },
     &MusicManager::musicSource},
};

// How the sound is kept quiet in each case (or not at all).
enum class Gate { None, SoundSwitch, MusicSwitch, SoundVolume, MusicVolume };

class MusicManagerGates : public AudioManagersTest {
protected:
    // Builds both managers with `gate` closed, runs `r` once the first frames are over (with the
    // music source stopped), and tells whether its source then plays.
    bool plays(const Request& r, Gate gate) {
        // The stored values are written before the managers exist, so the managers meet the closed
        // gate from their first frame on.
        SectionSettings::setSoundEnable(gate != Gate::SoundSwitch);
        SectionSettings::setMusicEnable(gate != Gate::MusicSwitch);
        store->setFloat(MusicManager::SOUND_KEY, gate == Gate::SoundVolume ? 0.0f : 1.0f);
        store->setFloat(MusicManager::MUSIC_KEY, gate == Gate::MusicVolume ? 0.0f : 1.0f);
        SoundManager& sounds = makeSoundManager();
        MusicManager& m = makeMusicManager();
        ticks(1);
        // With the gate open the first frame has started the background music; unless it is
        // stopped, every music request would seem to work.
        m.StopMusic();
        r.play(m);
        ticks(31);  // past the music's start delay (every clip lasts longer)
        const bool playing = source(m.*r.source).isPlaying();
        // Both must be gone before the next call, since a manager built while another is in charge
        // removes itself. The result is read beforehand because the sources go with their
        // entities.
        scene.destroy(sounds.entity());
        scene.destroy(m.entity());
        ticks(1);
        return playing;
    }
};

TEST_F(MusicManagerGates, EffectsStaySilentWhileTheSoundSwitchIsOffOrTheSoundVolumeIsZero) {
    for (const Request& r : kEffects) {
        // The open-gate run comes first to show that the request can be heard at all; without it
        // the silent cases would prove nothing.
        EXPECT_TRUE(plays(r, Gate::None)) << r.name;
        EXPECT_FALSE(plays(r, Gate::SoundSwitch)) << r.name;
        EXPECT_FALSE(plays(r, Gate::SoundVolume)) << r.name;
        EXPECT_TRUE(plays(r, Gate::MusicSwitch)) << r.name;
        EXPECT_TRUE(plays(r, Gate::MusicVolume)) << r.name;
    }
}

TEST_F(MusicManagerGates, MusicStaysSilentWhileTheMusicSwitchIsOffOrTheMusicVolumeIsZero) {
    for (const Request& r : kMusic) {
        EXPECT_TRUE(plays(r, Gate::None)) << r.name;
        EXPECT_FALSE(plays(r, Gate::MusicSwitch)) << r.name;
        EXPECT_TRUE(plays(r, Gate::SoundSwitch)) << r.name;
        EXPECT_TRUE(plays(r, Gate::SoundVolume)) << r.name;
    }
    for (const Request& r : kMusic) {
        if (std::string(r.name) == "PlayMusic") continue;
        EXPECT_FALSE(plays(r, Gate::MusicVolume)) << r.name;
    }
    // PlayMusic has no volume gate of its own: it puts the stored 0 on the mixer, so its music
    // runs unheard.
    EXPECT_TRUE(plays(kMusic[3], Gate::MusicVolume));
    // Still readable after plays() has destroyed the managers, because the level is held by the
    // shared mixer.
    EXPECT_FLOAT_EQ(mixerLevel("MusicVolume"), -80.0f);
}

// The switch is looked up at each request: the same manager is silent for the first click and
// heard for the second, with nothing but the stored value changed between them.
TEST_F(MusicManagerGates, WithNoSoundManagerTheStoredSwitchesDecide) {
    SectionSettings::setSoundEnable(false);
    MusicManager& m = makeMusicManager();
    ticks(1);
    m.PlayClickSound();
    ticks(1);
    EXPECT_FALSE(source(m.soundSource).isPlaying());
    SectionSettings::setSoundEnable(true);
    m.PlayClickSound();
    ticks(1);
    EXPECT_TRUE(source(m.soundSource).isPlaying());
}

// The delay is 30 ticks, half a second. The old tune stops at once, tick 29 is still silent and
// tick 30 starts the new one.
TEST_F(MusicManagerTest, NewMusicStartsAfterTheDelayAndTheCurrentClipIsNotStartedAgain) {
    MusicManager& m = makeMusicManager();
    ticks(1);
    m.PlayMusic({"Test/play"});
    EXPECT_FALSE(m.IsMusicPlaying());
    ticks(29);
    EXPECT_FALSE(m.IsMusicPlaying());
    ticks(1);
    EXPECT_TRUE(m.IsMusicPlaying());
    EXPECT_EQ(source(m.musicSource).clip().path, "Test/play");

    m.StopMusic();
    // Both requests name the clip that is already current, so neither starts it, even though it
    // was stopped. The 60 ticks are twice the delay, which rules out a late start.
    m.PlayMusic({"Test/play"});
    m.RandomizeMusic({{"Test/play"}});
    ticks(60);
    EXPECT_FALSE(m.IsMusicPlaying());

    // The current music is the one PlayMusic started, whatever plays meanwhile.
    m.PlaySingle({"Test/menu"}, MusicManager::SourceAudio::Music);
    // The source now holds "Test/menu", yet "Test/play" still counts as current, so this request
    // is ignored and the clip stays as it is.
    m.PlayMusic({"Test/play"});
    ticks(60);
    EXPECT_EQ(source(m.musicSource).clip().path, "Test/menu");
}

// The stop comes at tick 10 of the 30-tick delay, so it has to cancel the pending start as well as
// silence the source.
TEST_F(MusicManagerTest, AStopBeforeTheDelayKeepsTheMusicFromStarting) {
    MusicManager& m = makeMusicManager();
    ticks(1);
    m.RandomizeMusic({{"Test/play"}});
    ticks(10);
    m.StopMusic();
    ticks(60);
    EXPECT_FALSE(m.IsMusicPlaying());
}

TEST_F(MusicManagerTest, MusicVolumeZeroPausesTheMusicAndAPositiveOneResumesItWhereItStopped) {
    MusicManager& m = makeMusicManager();
    // Gives the tune some way to have run, so that a resume from the held position differs from a
    // restart at 0.
    ticks(20);
    AudioSource& music = source(m.musicSource);
    m.SetMusicVolume(0);
    const float held = music.time();
    EXPECT_FALSE(m.IsMusicPlaying());
    EXPECT_EQ(store->getFloat(MusicManager::MUSIC_KEY, -1), 0.0f);
    EXPECT_FLOAT_EQ(mixerLevel("MusicVolume"), -80.0f);
    ticks(30);
    EXPECT_FLOAT_EQ(music.time(), held);

    m.SetMusicVolume(0.5f);
    EXPECT_TRUE(m.IsMusicPlaying());
    EXPECT_NEAR(mixerLevel("MusicVolume"), -6.02f, 0.01f);
    ticks(1);
    EXPECT_GT(music.time(), held);
    // One tick is about 0.017 seconds, so the music may have moved on by that much but not jumped
    // ahead by the 30 ticks it was paused.
    EXPECT_LT(music.time(), held + 0.05f);
}

// The conversion is 20 * log10(volume): 0.1 gives -20. Zero and negative volumes, which have no
// usable logarithm, become -80, and volumes above 1 are held at 0 dB, as 4 shows.
TEST_F(MusicManagerTest, TheStoredVolumesGoToTheMixerAsDecibels) {
    const std::pair<float, float> cases[] = {{1.0f, 0.0f},   {0.5f, -6.0206f}, {0.1f, -20.0f},
                                             {0.0f, -80.0f}, {-1.0f, -80.0f},  {4.0f, 0.0f}};
    for (const auto& [volume, db] : cases)
        EXPECT_NEAR(MusicManager::VolumeToDecibels(volume), db, 1e-3f) << volume;

    MusicManager& m = makeMusicManager();
    MusicManager::setSoundVolume(0.1f);
    EXPECT_NEAR(mixerLevel("SoundVolume"), -20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(MusicManager::SoundVolume(), 0.1f);
    // PlayMusic puts both stored volumes on the mixer.
    store->setFloat(MusicManager::MUSIC_KEY, 0.5f);
    // The music volume was written straight to the store, and the reset clears the level set
    // through setSoundVolume, so both levels checked below must come from PlayMusic. It sets them
    // at once, without waiting for the start delay.
    Mixer::shared().reset();
    m.PlayMusic({"Test/play"});
    EXPECT_NEAR(mixerLevel("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(mixerLevel("SoundVolume"), -20.0f, 1e-3f);
}

TEST_F(MusicManagerTest, WithoutAManagerTheVolumeSettersOnlyStore) {
    EXPECT_EQ(MusicManager::Instance(), nullptr);
    MusicManager::setMusicVolume(0.25f);
    EXPECT_EQ(store->getFloat(MusicManager::MUSIC_KEY, -1), 0.25f);
    // The mixer stays at 0 dB; had the stored 0.25 been applied, it would read about -12.
    EXPECT_FLOAT_EQ(mixerLevel("MusicVolume"), 0.0f);
}

// Called on the class, the setter still pauses and resumes the live manager's music, and does so
// without waiting for a tick.
TEST_F(MusicManagerTest, TheVolumeSetterReachesTheLiveManager) {
    MusicManager& m = makeMusicManager();
    ticks(1);
    MusicManager::setMusicVolume(0);
    EXPECT_FALSE(m.IsMusicPlaying());
    MusicManager::setMusicVolume(1);
    EXPECT_TRUE(m.IsMusicPlaying());
}

// A manager leaves its parent as soon as it is added, which is why destroying the screen does not
// take it along. The second one is removed by the next tick, and Instance() becomes null once the
// first is destroyed.
TEST_F(MusicManagerTest, ASecondManagerRemovesItselfAndTheFirstOutlivesItsScreen) {
    Entity& screen = scene.createEntity("Screen");
    MusicManager& first = makeMusicManager(&screen);
    EXPECT_EQ(first.entity().parent(), nullptr);
    MusicManager& second = makeMusicManager(&screen);
    // Taken before the tick, after which the reference to the second manager is no longer valid.
    const EntityHandle secondEntity = second.entity().handle();
    ticks(1);
    scene.destroy(screen);
    ticks(1);
    EXPECT_FALSE(secondEntity);
    ASSERT_EQ(MusicManager::Instance(), &first);
    EXPECT_TRUE(first.IsMusicPlaying());
    scene.destroy(first.entity());
    ticks(1);
    EXPECT_EQ(MusicManager::Instance(), nullptr);
}

}  // namespace
}  // namespace carom
