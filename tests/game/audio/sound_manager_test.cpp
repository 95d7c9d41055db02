/*
 * Covers the manager that cross-fades background music and plays effects on sources of their own.
 * A music request made while a tune plays runs a two-second routine: volume down for 60 ticks,
 * clip change, volume up for 60. A request made with no clip on the source starts at once. The
 * tests step the scene tick by tick and compare volume, clip and routine state, and they also
 * check the stored switches and which manager stays in charge.
 */
#include "game/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/save/section_settings.h"
#include "tests/game/audio/audio_fixture.h"

namespace carom {
namespace {

using SoundManagerTest = AudioManagersTest;

// Where the music source stands a number of ticks after a change of screen was asked for.
struct FadePoint {
    // Counted from the request, not from the previous point.
    int tick;
    float volume;
    const char* clip;
    // Whether the fade routine is still running; it ends one tick after the volume is back at 0.7.
    bool fading;
};

// One second down (ticks 1-60), the new clip at the midpoint, one second up, 0.7 at the end.
const FadePoint kCrossFade[] = {
    {1, 0.7f * 59 / 60, "Test/menu", true}, {30, 0.35f, "Test/menu", true}, {60, 0.0f, "Test/menu", true},
    {61, 0.7f / 60, "Test/play", true},     {90, 0.35f, "Test/play", true}, {120, 0.7f, "Test/play", true},
    {121, 0.7f, "Test/play", false},
};

TEST_F(SoundManagerTest, AScreenChangeFadesTheOldMusicOutAndTheNewOneInOverTwoSeconds) {
    SoundManager& m = makeSoundManager();
    ticks(1);
    AudioSource& music = source(m.backgroundSound);
    // Nothing is on the source yet, so the tune starts at full volume without a fade.
    m.PlayBackgroundSound(m.listMusicMainMenu);
    EXPECT_EQ(music.clip().path, "Test/menu");
    EXPECT_FLOAT_EQ(music.volume(), 0.7f);

    m.PlayBackgroundSound(m.listMusicGamePlay);
    int at = 0;
    for (const FadePoint& p : kCrossFade) {
        // The table holds absolute ticks, so each step advances by the difference: from 1 to 30 is
        // 29 ticks.
        ticks(p.tick - at);
        at = p.tick;
        EXPECT_NEAR(music.volume(), p.volume, 1e-4f) << "tick " << p.tick;
        EXPECT_EQ(music.clip().path, p.clip) << "tick " << p.tick;
        EXPECT_TRUE(music.isPlaying()) << "tick " << p.tick;
        EXPECT_EQ(scene.routines().running(m.coFadeBackgroundSound), p.fading) << "tick " << p.tick;
    }
}

// The second request arrives at tick 30, halfway down. The fade starts over from 0.7 rather than
// going on from 0.35, and the select-level music asked for first is never heard.
TEST_F(SoundManagerTest, ASecondChangeWithinTheSecondRestartsTheFadeAndOnlyItsListStarts) {
    SoundManager& m = makeSoundManager();
    ticks(1);
    AudioSource& music = source(m.backgroundSound);
    m.PlayBackgroundSound(m.listMusicMainMenu);
    m.PlayBackgroundSound(m.listMusicSelectLevel);
    ticks(30);
    EXPECT_NEAR(music.volume(), 0.35f, 1e-4f);

    m.PlayBackgroundSound(m.listMusicGamePlay);
    for (int tick = 1; tick <= 60; ++tick) {
        // Stepped one tick at a time so that even a brief appearance of the abandoned list's clip
        // would be caught.
        scene.tick();
        ASSERT_EQ(music.clip().path, "Test/menu") << "tick " << tick;
        if (tick == 1) {
            EXPECT_NEAR(music.volume(), 0.7f * 59 / 60, 1e-4f);
        }
    }
    EXPECT_NEAR(music.volume(), 0.0f, 1e-4f);
    ticks(1);
    EXPECT_EQ(music.clip().path, "Test/play");
    ticks(60);
    EXPECT_FLOAT_EQ(music.volume(), 0.7f);
    EXPECT_EQ(music.clip().path, "Test/play");
}

// After 45 ticks the volume is 0.7 * 15 / 60 = 0.175. The 300 ticks at time scale 0 add nothing,
// so 15 more bring the fade to tick 60 with the old clip, and the next one changes it.
TEST_F(SoundManagerTest, ATimeScaleOfZeroHoldsTheFade) {
    SoundManager& m = makeSoundManager();
    ticks(1);
    AudioSource& music = source(m.backgroundSound);
    m.PlayBackgroundSound(m.listMusicMainMenu);
    m.PlayBackgroundSound(m.listMusicGamePlay);
    ticks(45);
    const float held = music.volume();
    scene.time().setTimeScale(0);
    ticks(300);
    EXPECT_FLOAT_EQ(music.volume(), held);
    EXPECT_EQ(music.clip().path, "Test/menu");
    scene.time().setTimeScale(1);
    ticks(15);
    EXPECT_EQ(music.clip().path, "Test/menu");
    ticks(1);
    EXPECT_EQ(music.clip().path, "Test/play");
}

TEST_F(SoundManagerTest, MusicOffAtStartPlaysNothingThenSwitchedOnStartsTheMenuMusicAtOnce) {
    SectionSettings::setMusicEnable(false);
    SoundManager& m = makeSoundManager();
    ticks(1);
    AudioSource& music = source(m.backgroundSound);
    EXPECT_FALSE(m.MusicEnable());
    // With music off the request is dropped and not remembered: switching music on later brings
    // the menu tune, not this one.
    m.PlayBackgroundSound(m.listMusicGamePlay);
    ticks(1);
    EXPECT_TRUE(music.clip().empty());
    EXPECT_FALSE(music.isPlaying());

    m.setMusicEnable(true);
    EXPECT_EQ(store->getInt("MusicKey", -1), 1);
    // Flipping the switch only stores it; this call is what starts the music, at once because the
    // source has no clip to fade out.
    m.UpdateSoundBG();
    EXPECT_EQ(music.clip().path, "Test/menu");
    EXPECT_FALSE(scene.routines().running(m.coFadeBackgroundSound));
    ticks(1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.7f);
}

// Stopping uses the same fade, with no new clip at the midpoint. The old tune still plays at tick
// 60 and is stopped and cleared at tick 61, while the volume goes on rising over the silent
// source.
TEST_F(SoundManagerTest, StopSilencesAndClearsAtTheMidpointAndANewRequestThenStartsAtOnce) {
    SoundManager& m = makeSoundManager();
    ticks(1);
    AudioSource& music = source(m.backgroundSound);
    m.PlayBackgroundSound(m.listMusicMainMenu);
    m.StopMusicSound();
    ticks(60);
    EXPECT_TRUE(music.isPlaying());
    ticks(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.clip().empty());
    // Tick 90 of the fade, halfway back up: 0.35.
    ticks(29);
    EXPECT_NEAR(music.volume(), 0.35f, 1e-4f);

    m.PlayBackgroundSound(m.listMusicGamePlay);
    EXPECT_EQ(music.clip().path, "Test/play");
    ticks(1);
    EXPECT_TRUE(music.isPlaying());
    // With the tick before, this reaches tick 121, where the fade that was under way is over and
    // the volume is 0.7.
    ticks(30);
    EXPECT_FLOAT_EQ(music.volume(), 0.7f);
    EXPECT_EQ(music.clip().path, "Test/play");
}

TEST_F(SoundManagerTest, MusicSwitchedOffByTheGameScreenFadesTheMusicAway) {
    SoundManager& m = makeSoundManager();
    ticks(1);
    m.UpdateSoundBGPlay();
    EXPECT_EQ(source(m.backgroundSound).clip().path, "Test/play");
    m.setMusicEnable(false);
    // The same call that started the tune now fades it out, because it finds the music switch off.
    // Tick 61 is the midpoint, where the source is stopped and cleared.
    m.UpdateSoundBGPlay();
    ticks(61);
    EXPECT_FALSE(source(m.backgroundSound).isPlaying());
    EXPECT_TRUE(source(m.backgroundSound).clip().empty());
}

struct Effect {
    const char* name;
    std::function<void(SoundManager&)> play;
    // A pointer to member, applied to the manager built for each round.
    EntityHandle SoundManager::*source;
};

const Effect kEffects[] = {
    {"PlayAudioClip", [](SoundManager& m) { m.PlayAudioClip({"Test/shot"}); }, &SoundManager::audioSource},
    {"PlayRandomAudioClip", [](SoundManager& m) { m.PlayRandomAudioClip({{"Test/shot"}}); },
     &SoundManager::audioSource},
    {"PlayWin", [](SoundManager& m) { m.PlayWin(); }, &SoundManager::audioSource},
    {"PlayLose", [](SoundManager& m) { m.PlayLose(); }, &SoundManager::audioSource},
    {"PlayDraw", [](SoundManager& m) { m.PlayDraw(); }, &SoundManager::drawAudioSource},
    {"PlayNextPageLevel", [](SoundManager& m) { m.PlayNextPageLevel(); },
     &SoundManager::nextPageLevelAudioSource},
};

TEST_F(SoundManagerTest, EffectsPlayWhileSoundIsOnAndNotAtAllWhileItIsOff) {
    for (bool on : {true, false}) {
        SectionSettings::setSoundEnable(on);
        for (const Effect& e : kEffects) {
            // Each effect gets a new manager, so a source left playing by one entry cannot make
            // the next one pass. It is destroyed at the end of the round because a second manager
            // would remove itself.
            SoundManager& m = makeSoundManager();
            ticks(1);
            m.PlayBackgroundSound(m.listMusicMainMenu);
            e.play(m);
            ticks(1);
            EXPECT_EQ(source(m.*e.source).isPlaying(), on)
                << e.name << (on ? " with sound on" : " with sound off");
            // Holds with sound on and off: the sound switch does not touch the music.
            EXPECT_TRUE(source(m.backgroundSound).isPlaying()) << e.name;
            scene.destroy(m.entity());
            ticks(1);
        }
    }
}

// The effect clips last far longer than the one tick between the two requests, so the first is
// still sounding when the second joins in and their levels add up: 0.07, then 0.14.
TEST_F(SoundManagerTest, EffectsOverlapAtTheEffectVolume) {
    SoundManager& m = makeSoundManager();
    ticks(1);
    m.PlayAudioClip({"Test/shot"});
    ticks(1);
    m.PlayAudioClip({"Test/shot"});
    ticks(1);
    // Tone level 0.1 at volume scale 0.7, twice.
    EXPECT_NEAR(levelAt(1), 0.07f, 1e-3f);
    EXPECT_NEAR(levelAt(2), 0.14f, 1e-3f);
}

TEST_F(SoundManagerTest, TheSwitchesAreReadFromAndWrittenToTheStoredSettings) {
    SectionSettings::setSoundEnable(false);
    SoundManager& m = makeSoundManager();
    EXPECT_FALSE(m.SoundEnable());
    // The music switch was never stored, so this also shows that it counts as on by default.
    EXPECT_TRUE(m.MusicEnable());
    m.setSoundEnable(true);
    m.setMusicEnable(false);
    EXPECT_EQ(store->getInt("SoundKey", -1), 1);
    EXPECT_EQ(store->getInt("MusicKey", -1), 0);
}

// The first manager stays in charge from the moment the second is added, and the second's entity
// is gone after one tick. The first must still be able to play afterwards, so the removal may not
// disturb it.
TEST_F(SoundManagerTest, ASecondManagerRemovesItsOwnEntityAndLeavesTheFirstInCharge) {
    SoundManager& first = makeSoundManager();
    SoundManager& second = makeSoundManager();
    const EntityHandle secondEntity = second.entity().handle();
    EXPECT_EQ(SoundManager::instance, &first);
    ticks(1);
    EXPECT_FALSE(secondEntity);
    EXPECT_EQ(SoundManager::instance, &first);
    first.PlayBackgroundSound(first.listMusicMainMenu);
    ticks(1);
    EXPECT_TRUE(source(first.backgroundSound).isPlaying());
}

// The manager detaches itself from the screen when it is added, so its sources, created under it
// afterwards, survive the screen too. Destroying the manager itself clears the instance pointer.
TEST_F(SoundManagerTest, TheManagerOutlivesTheScreenItWasCreatedUnder) {
    Entity& screen = scene.createEntity("Screen");
    SoundManager& m = makeSoundManager(&screen);
    EXPECT_EQ(m.entity().parent(), nullptr);
    ticks(1);
    m.PlayBackgroundSound(m.listMusicMainMenu);
    scene.destroy(screen);
    ticks(1);
    ASSERT_EQ(SoundManager::instance, &m);
    EXPECT_TRUE(source(m.backgroundSound).isPlaying());
    scene.destroy(m.entity());
    ticks(1);
    EXPECT_EQ(SoundManager::instance, nullptr);
}

}  // namespace
}  // namespace carom
