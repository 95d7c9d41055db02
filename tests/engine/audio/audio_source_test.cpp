/*
 * Plays sounds through OpenAL and checks both what the source reports and what is heard in the
 * captured mix. The clips hold a constant level, so the level at a tick is the sum of the gains at
 * work. Sixty ticks make a second, and levelAt and tickMix count ticks from zero, so the first
 * tick is 0. A second fixture holds a tune on its worker to show how a source behaves before its
 * sound exists.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "engine/audio/decibels.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "held_tunes.h"
#include "loopback_fixture.h"
#include "sound_root.h"
#include "tests/case_name.h"

namespace carom {
namespace {

class AudioSourceTest : public LoopbackTest {
  protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        // The arguments are the level and the seconds: half is 0.25 for 30 ticks, short 0.2 for
        // 12, blip 0.1 for 6. The levels differ so that a sum shows which clips are sounding.
        ClipLibrary::shared().add("Test/half", constantClip(0.25f, 0.5f));
        ClipLibrary::shared().add("Test/short", constantClip(0.2f, 0.2f));
        ClipLibrary::shared().add("Test/blip", constantClip(0.1f, 0.1f));
    }
    // Makes a new entity on each call and leaves the source idle; the test decides when it plays.
    AudioSource& source(const std::string& clip) {
        AudioSource& s = scene.createEntity("Speaker").addComponent<AudioSource>();
        s.setClip({clip});
        return s;
    }
};

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipThenStops) {
    AudioSource& s = source("Test/half");  // 0.5 s: 30 ticks
    s.play();
    ticks(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(levelAt(0), 0.25f);
    // Brings the count to 15 ticks, or 0.25 s. Fourteen more make 29, one short of the end, and
    // the last two make 31, one past it. The tolerance of 0.02 s is a little over one tick.
    ticks(14);
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    ticks(14);
    EXPECT_TRUE(s.isPlaying());
    ticks(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // Tick 30 is the 31st, the first one after the clip's 30.
    EXPECT_FLOAT_EQ(levelAt(30), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysOnUntilStopped) {
    AudioSource& s = source("Test/blip");
    s.setLoop(true);
    s.play();
    // Ten times the length of the clip, so a source that did not loop would have long been silent.
    ticks(60);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(levelAt(59), 0.1f);
    s.stop();
    ticks(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(levelAt(60), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndResumeCarriesOnFromIt) {
    AudioSource& s = source("Test/half");
    s.play();
    ticks(12);
    s.pause();
    // Read right after the pause, before further ticks could move it.
    const float held = s.time();
    ticks(20);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), held);
    // Ticks 12 to 31 fall within the pause, and 20 is well inside it.
    EXPECT_FLOAT_EQ(levelAt(20), 0.0f);
    s.resume();
    ticks(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GT(s.time(), held);
    ticks(16);  // 12 + 17 ticks of sound so far, one left
    EXPECT_TRUE(s.isPlaying());
    // 31 ticks of sound in all, one more than the clip has; the 20 paused ticks do not count.
    ticks(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ResumeAndPauseStartNothing) {
    AudioSource& s = source("Test/half");
    // resume only continues a paused sound. With nothing paused it must not act like play, and a
    // pause after it must leave nothing behind either.
    s.resume();
    s.pause();
    ticks(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(levelAt(1), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainSound) {
    AudioSource& s = source("Test/half");
    s.play();
    s.playOneShot({"Test/short"});
    s.playOneShot({"Test/short"});
    ticks(1);
    // Sounds add up: 0.25 + 0.2 + 0.2 = 0.65.
    EXPECT_FLOAT_EQ(levelAt(0), 0.25f + 0.2f + 0.2f);
    // Playing the main sound again restarts it alone; the one-shots go on.
    s.play();
    ticks(1);
    EXPECT_FLOAT_EQ(levelAt(1), 0.25f + 0.2f + 0.2f);
    ticks(12);  // the one-shots (12 ticks) are over
    // The one-shots covered ticks 0 to 11. The main sound, restarted at tick 1, is still running
    // at tick 13.
    EXPECT_FLOAT_EQ(levelAt(13), 0.25f);
    // playOneShot takes its clip as an argument and leaves the source's own clip alone.
    EXPECT_EQ(s.clip().path, "Test/half");
}

TEST_F(AudioSourceTest, OneShotsPlayAtTheSourceVolumeTimesTheirScale) {
    AudioSource& s = source("");
    s.setVolume(0.8f);
    s.playOneShot({"Test/half"}, 0.5f);
    ticks(1);
    // 0.25 * 0.8 * 0.5 = 0.1, so the scale multiplies the source volume and does not replace it.
    EXPECT_FLOAT_EQ(levelAt(0), 0.25f * 0.8f * 0.5f);
    // A one-shot is enough for the source to count as playing.
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, TooManyOneShotsCutTheOldest) {
    AudioSource& s = source("");
    // Starts two more than the limit. The blips are all alike, so the level shows how many are
    // sounding; the tolerance allows for rounding in the sum.
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 2; ++i) s.playOneShot({"Test/blip"});
    ticks(1);
    EXPECT_NEAR(levelAt(0), 0.1f * AudioSource::kMaxOneShots, 1e-5f);
}

TEST_F(AudioSourceTest, StopEndsTheMainSoundAndEveryOneShot) {
    AudioSource& s = source("Test/half");
    s.play();
    s.playOneShot({"Test/half"});
    ticks(3);
    s.stop();
    // Checked before another tick runs, so stop must take effect in the source's state
    // immediately.
    EXPECT_FALSE(s.isPlaying());
    ticks(1);
    EXPECT_FLOAT_EQ(levelAt(3), 0.0f);
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingSoundAtOnce) {
    AudioSource& s = source("Test/half");
    s.setLoop(true);
    s.play();
    ticks(2);
    // A fade steps the volume each tick; OpenAL glides to each new gain over the tick's mix.
    for (int i = 0; i < 4; ++i) {
        // Gives 0.75, 0.5, 0.25 and 0 in turn.
        s.setVolume(1.0f - 0.25f * static_cast<float>(i + 1));
        ticks(1);
        // Two ticks ran before the loop, so step i is heard in tick 2 + i. Only its last sample is
        // compared, because the gain is still gliding earlier in the tick.
        std::vector<float> mix = tickMix(static_cast<std::size_t>(2 + i));
        EXPECT_NEAR(mix[mix.size() - 1], 0.25f * s.volume(), 0.001f) << "step " << i;
    }
    // Volume is limited to 1, so a source cannot be made louder than its clip this way.
    s.setVolume(3.0f);
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
}

TEST_F(AudioSourceTest, PitchChangesHowLongAClipLasts) {
    AudioSource& s = source("Test/half");
    // At double pitch the 30 ticks of the clip pass in 15: after 14 it still plays, after 16 it is
    // over.
    s.setPitch(2.0f);
    s.play();
    ticks(14);
    EXPECT_TRUE(s.isPlaying());
    ticks(2);
    EXPECT_FALSE(s.isPlaying());
}

// One mixer parameter set to a level in decibels, and the factor expected on a source in the given
// group.
struct GroupCase {
    const char* group;
    const char* parameter;
    float decibels;
    // 10 to the power of decibels / 20 where the parameter affects the group, so -6.0206 gives 0.5
    // and 6.0206 gives 2. It is 1 where the parameter belongs to another group.
    float gain;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GroupCase; otherwise failures would print the struct as raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.parameter << " " << c.decibels << " dB on a source in " << c.group;
}

class MixerGroupTest : public AudioSourceTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(MixerGroupTest, AGroupVolumeScalesTheSourcesRoutedThroughIt) {
    const GroupCase& c = GetParam();
    AudioSource& s = source("Test/half");
    ASSERT_TRUE(s.setMixerGroup(c.group));
    s.setLoop(true);
    s.play();
    ticks(1);
    // Set while the sound is already playing, so the change has to reach a running source and not
    // just the next one started.
    ASSERT_TRUE(Mixer::shared().setFloat(c.parameter, c.decibels));
    ticks(2);  // the first glides to the new gain
    // Tick 2 is the third, the first played wholly at the new gain.
    EXPECT_NEAR(levelAt(2), 0.25f * c.gain, 1e-4f);
}

// The cases cover a group's own parameter, the master parameter acting on a group below it, and
// parameters of other groups, which must change nothing. The last one shows that a group can also
// amplify.
INSTANTIATE_TEST_SUITE_P(Groups, MixerGroupTest,
                         ::testing::Values(GroupCase{"Sound", "SoundVolume", -6.0206f, 0.5f},
                                           GroupCase{"Music", "MusicVolume", -80.0f, 0.0f},
                                           GroupCase{"Sound", "MasterVolume", -6.0206f, 0.5f},
                                           GroupCase{"Music", "SoundVolume", -80.0f, 1.0f},
                                           GroupCase{"Master", "MusicVolume", -80.0f, 1.0f},
                                           GroupCase{"Sound", "SoundVolume", 6.0206f, 2.0f}),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                             // GoogleTest requires unique names made of letters, digits and
                             // underscores. Rounding removes the decimal point, and the decibels
                             // tell apart the two cases that share both Sound and SoundVolume.
                             return std::string(p.param.group) + "_" + p.param.parameter + "_" +
                                    test::caseNumber(std::round(p.param.decibels)) + "dB";
                         });

TEST_F(AudioSourceTest, OneShotsFollowTheGroupOfTheirSource) {
    AudioSource& s = source("");
    s.setMixerGroup("Sound");
    Mixer::shared().setFloat("SoundVolume", linearToDecibels(0.5f));
    s.playOneShot({"Test/half"});
    ticks(1);
    // 0.25 from the clip times 0.5 from the group; the source volume is untouched.
    EXPECT_NEAR(levelAt(0), 0.125f, 1e-4f);
}

TEST_F(AudioSourceTest, AnUnknownGroupIsRefused) {
    AudioSource& s = source("Test/half");
    EXPECT_FALSE(s.setMixerGroup("Voices"));
    // A refused name leaves the group as it was, which here is the default.
    EXPECT_EQ(s.mixerGroup(), "Master");
}

TEST_F(AudioSourceTest, DeactivatingTheEntityStopsItsSoundAndAnInactiveSourcePlaysNothing) {
    AudioSource& s = source("Test/half");
    s.play();
    s.playOneShot({"Test/half"});
    ticks(2);
    // Stops the main sound and the one-shot together. Both play calls below are then ignored, not
    // saved up: activating the entity again starts nothing.
    s.entity().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    s.playOneShot({"Test/half"});
    EXPECT_FALSE(s.isPlaying());
    s.entity().setActive(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheMainSound) {
    AudioSource& s = source("Test/half");
    s.play();
    ticks(1);
    // Setting the clip it already has does not interrupt the sound; only a different clip stops
    // it.
    s.setClip({"Test/half"});
    EXPECT_TRUE(s.isPlaying());
    s.setClip({"Test/short"});
    EXPECT_FALSE(s.isPlaying());
    s.setClip({});
    s.play();
    ticks(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    // In place before the first attempt. Three attempts, one of them a one-shot, must leave a
    // single line, so the failure is remembered for the clip and not for each call.
    LogCapture log;
    AudioSource& s = source("Audio/noSuchSound");
    s.play();
    s.play();
    s.playOneShot({"Audio/noSuchSound"});
    ticks(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Audio/noSuchSound.json: no such sound definition"});
}

TEST_F(AudioSourceTest, PlayOnStartPlaysOnTheFirstFrame) {
    AudioSource& s = source("Test/half");
    s.setPlayOnStart(true);
    // Setting the flag starts nothing by itself. The first tick does, and the sound is heard in
    // that same tick.
    EXPECT_FALSE(s.isPlaying());
    ticks(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(levelAt(0), 0.25f);
}

TEST_F(AudioSourceTest, NeitherAnApplicationPauseNorATimeScaleOfZeroPausesSound) {
    AudioSource& s = source("Test/half");
    s.play();
    ticks(1);
    // Both ways of halting the game are on at once, yet the clip advances in real time: 1 + 10
    // ticks give 11/60 s, and 20 more bring it to 31, past its end.
    scene.setApplicationPaused(true);
    scene.time().setTimeScale(0);
    ticks(10);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 11.0f / 60.0f, 0.02f);
    ticks(20);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ASourceRemovedWithItsEntityFallsSilent) {
    AudioSource& s = source("Test/half");
    s.setLoop(true);
    s.play();
    ticks(1);
    // The source goes with its entity, so s is not used after this line. It was looping, so
    // silence can only come from the removal.
    scene.destroy(s.entity());
    ticks(2);
    EXPECT_FLOAT_EQ(levelAt(2), 0.0f);
}

// A tune made in the background, as the game makes its music, and held on its worker until the
// test releases it. Live output (no capture) unless a test captures.
class WaitingSourceTest : public LoopbackTest {
  protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        // A capture waits for the worker, so with the tune held it would never get anywhere.
        AudioDevice::shared().setCapture(false);
        root.write("Audio/Music/song",
                   R"({"type": "music", "tempo": 240, "bars": 1,
                       "tracks": [{"instrument": "bass", "pattern": "C3 - - - G2 - - -"}]})");
        speaker.setClip({"Audio/Music/song"});
    }
    // Lets the worker go and waits for it, as the ticks of a running game would.
    void madeNow() {
        // The release must come first, because get waits for the tune and would otherwise block
        // for good.
        held.release();
        ASSERT_NE(ClipLibrary::shared().get("Audio/Music/song"), nullptr);
    }

    // Declared first, so the worker is held before any other member is made and before SetUp
    // writes the tune.
    test::HeldTunes held;
    test::SoundRoot root;
    AudioSource& speaker = scene.createEntity("Speaker").addComponent<AudioSource>();
};

TEST_F(WaitingSourceTest, ASourceWaitsForItsTuneAndStartsItFromTheBeginningOnceMade) {
    ticks(1);
    speaker.play();
    EXPECT_TRUE(speaker.waiting());
    EXPECT_TRUE(speaker.isPlaying()) << "a waiting sound counts as playing";
    ticks(5);
    EXPECT_TRUE(speaker.waiting());
    // Waiting does not use up the tune: the clock stays at zero until there is something to play.
    EXPECT_FLOAT_EQ(speaker.time(), 0.0f);
    madeNow();
    ticks(1);
    EXPECT_FALSE(speaker.waiting());
    EXPECT_TRUE(speaker.isPlaying());
    ticks(30);
    // 1 + 30 ticks since the tune was made; the six before that are not counted.
    EXPECT_NEAR(speaker.time(), 31.0f / 60.0f, 0.02f);
}

TEST_F(WaitingSourceTest, WhatIsDoneToAWaitingSourceHoldsWhenItsTuneIsMade) {
    // act is both the entity's name, by which the second loop finds it again, and the label in
    // failures. waits is expected while the tune is held, playsOnceMade after its release.
    struct Case {
        const char* act;
        std::function<void(AudioSource&)> apply;
        bool waits;
        bool playsOnceMade;
    };
    const std::vector<Case> cases = {
        {"nothing", [](AudioSource&) {}, true, true},
        {"stop", [](AudioSource& s) { s.stop(); }, false, false},
        {"another clip", [](AudioSource& s) { s.setClip({"Test/half"}); }, false, false},
        {"pause", [](AudioSource& s) { s.pause(); }, true, false},
        {"pause and resume", [](AudioSource& s) { s.pause(), s.resume(); }, true, true},
        {"deactivate", [](AudioSource& s) { s.entity().setActive(false); }, false, false},
    };
    // This fixture does not derive from AudioSourceTest, so the clips added there have to be added
    // here.
    ClipLibrary::shared().add("Test/half", constantClip(0.25f, 0.5f));
    // All the sources wait for the same held tune, so this loop must finish before the release
    // below.
    for (const Case& c : cases) {
        AudioSource& s = scene.createEntity(c.act).addComponent<AudioSource>();
        s.setClip({"Audio/Music/song"});
        ticks(1);
        s.play();
        c.apply(s);
        ticks(1);
        EXPECT_EQ(s.waiting(), c.waits) << c.act;
    }
    madeNow();
    ticks(2);
    for (const Case& c : cases) {
        AudioSource& s = *scene.find(c.act)->getComponent<AudioSource>();
        // After the release none may go on waiting, including those that gave up the tune earlier.
        EXPECT_FALSE(s.waiting()) << c.act;
        EXPECT_EQ(s.isPlaying(), c.playsOnceMade) << c.act;
    }
    // The paused one starts paused, at its beginning, and carries on from there.
    AudioSource& paused = *scene.find("pause")->getComponent<AudioSource>();
    paused.resume();
    EXPECT_TRUE(paused.isPlaying());
    // Under about one tick, so the time spent waiting and paused was not skipped over.
    EXPECT_LT(paused.time(), 0.02f);
}

TEST_F(WaitingSourceTest, ACaptureHearsTheTuneFromTheTickItIsPlayedOn) {
    // A capture waits for the worker, which must then not be held.
    held.release();
    AudioDevice::shared().setCapture(true);
    ticks(1);
    speaker.play();
    EXPECT_FALSE(speaker.waiting());
    ticks(1);
    // The tune is not at a constant level, so its peak is tested. Tick 1 is the one right after
    // play, so no part of the start is lost.
    EXPECT_GT(peakOf(tickMix(1)), 0.01f);
}

}  // namespace
}  // namespace carom
