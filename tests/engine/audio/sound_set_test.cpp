/*
 * Holds the game's sound definitions to what the game needs of them: that they exist, load, and
 * have fitting length, level and tone. Some cases parse the definition itself, others measure the
 * clip the library renders from it, with the measurements kept in one cache shared by the cases.
 * The last case plays several clips together through the loopback device, since levels that are
 * fine alone can still add up too high.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_definition.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/clip_stats.h"
#include "loopback_fixture.h"

namespace carom {
namespace {

// The game's sounds: every clip its audio managers and props play, by what it is for.
const std::map<std::string, std::vector<std::string>>& soundSet() {
    // The cases below look up the music and dialogue roles by these exact keys with at(), which
    // throws on an unknown key, so a renamed role has to be renamed there too.
    static const std::map<std::string, std::vector<std::string>> set{
        {"player gun shot", {"Audio/gunShot"}},
        {"enemy gun shot", {"Audio/enemyShot"}},
        {"bazooka shot", {"Audio/bazookaShot"}},
        {"grenade throw", {"Audio/grenadeThrow"}},
        {"rocket explosion", {"Audio/rocketBoom"}},
        {"grenade explosion", {"Audio/grenadeBoom"}},
        {"crate explosion", {"Audio/tntBoom"}},
        {"bullet on a wall (ricochet)", {"Audio/hitWall"}},
        {"metal hit", {"Audio/hitMetal"}},
        {"body hit", {"Audio/hitBody"}},
        {"wooden prop knock", {"Audio/woodKnock"}},
        {"stone click", {"Audio/stoneClick"}},
        {"bullet on a box", {"Audio/boxHit"}},
        {"box breaking", {"Audio/boxBreak"}},
        {"brick hit", {"Audio/brickHit"}},
        {"grenade on a box", {"Audio/grenadeBounce"}},
        {"grenade on an enemy", {"Audio/grenadeHitEnemy"}},
        {"blood", {"Audio/blood"}},
        {"death", {"Audio/die"}},
        {"animated button", {"Audio/mainButton"}},
        {"play control", {"Audio/playButton"}},
        {"level chosen", {"Audio/selectLevel"}},
        {"next page", {"Audio/nextPage"}},
        {"move buttons", {"Audio/playMove"}},
        {"weapon buttons", {"Audio/reGun"}},
        {"clicks", {"Audio/click1", "Audio/click2"}},
        {"switch ticks", {"Audio/tick", "Audio/tick2"}},
        {"drawing", {"Audio/draw"}},
        {"win dialogue", {"Audio/Dialog/win1", "Audio/Dialog/win2"}},
        {"lose dialogue", {"Audio/Dialog/lose1", "Audio/Dialog/lose2"}},
        {"home music", {"Audio/Music/menu1", "Audio/Music/menu2"}},
        {"level select music", {"Audio/Music/select1", "Audio/Music/select2"}},
        {"play music", {"Audio/Music/play1", "Audio/Music/play2"}},
    };
    return set;
}

// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
bool isMusic(const std::string& path) { return path.rfind("Audio/Music/", 0) == 0; }
bool isDialogue(const std::string& path) { return path.rfind("Audio/Dialog/", 0) == 0; }
// Whatever lies outside the music and dialogue folders counts as an effect, so a new clip placed
// elsewhere is held to the effect limits.
bool isEffect(const std::string& path) { return !isMusic(path) && !isDialogue(path); }

// A missing file records a failure and then parses as an empty object, so the caller still gets a
// value; malformed JSON throws.
nlohmann::json definitionOf(const std::string& path) {
    std::optional<std::string> text = AssetRoot(Assets::defaultRoot()).read(path);
    EXPECT_TRUE(text) << path;
    return nlohmann::json::parse(text.value_or("{}"));
}

// A clip that does not load records a failure and comes back null, so callers must check the
// result or pass a path known to load.
std::shared_ptr<const AudioClip> clip(const std::string& path) {
    std::shared_ptr<const AudioClip> c = ClipLibrary::shared().get(path);
    EXPECT_NE(c, nullptr) << path;
    return c;
}

// What a clip measures, worked out once per run of this program however many cases read it:
// measuring every clip, the tunes above all, is most of what these cases cost.
const ClipStats& statsOf(const std::string& path) {
    // References into a std::map survive later insertions, so a case can hold the stats of two
    // clips at once. A clip that failed to load is stored with default stats and is not asked for
    // again here.
    static std::map<std::string, ClipStats> measured;
    auto it = measured.find(path);
    if (it == measured.end()) {
        auto c = clip(path);
        it = measured.emplace(path, c ? measureClip(*c) : ClipStats{}).first;
    }
    return it->second;
}

std::vector<std::string> definedPaths() { return ClipLibrary::definitionPaths(ClipLibrary::root()); }

TEST(SoundSet, EveryDefinitionLoadsWithoutError) {
    EXPECT_EQ(ClipLibrary::check(ClipLibrary::root()), std::vector<std::string>{});
}

TEST(SoundSet, EverySoundTheGameNeedsIsDefinedAndEveryListHasAChoice) {
    std::vector<std::string> defined = definedPaths();
    for (const auto& [role, paths] : soundSet())
        for (const std::string& path : paths)
            EXPECT_TRUE(std::count(defined.begin(), defined.end(), path)) << role << ": " << path;
    for (const char* list :
         {"win dialogue", "lose dialogue", "home music", "level select music", "play music"})
        EXPECT_GE(soundSet().at(list).size(), 2u) << list;
}

TEST(SoundSet, EveryClipIsAudibleWithinSensibleLengthAndNeverClips) {
    for (const std::string& path : definedPaths()) {
        // The failure is already recorded by clip(), so skipping avoids a string of further ones
        // about default stats.
        if (!clip(path)) continue;
        const ClipStats& s = statsOf(path);
        // One effect over the music, both at the game's 0.7, stays below 0.9: 0.7 x (0.75 + 0.45).
        EXPECT_LE(s.peak, isMusic(path) ? 0.451f : 0.751f) << path;
        // A single spike could pass the peak floor alone. The RMS floor of -30 dB, about 0.032 as
        // a linear level, also asks for sound over the length of the clip.
        EXPECT_GT(s.peak, 0.25f) << path;
        EXPECT_GT(levelDb(s.rms), -30.0f) << path;
        if (isMusic(path)) {
            EXPECT_GE(s.length, 12.0f) << path;
            EXPECT_LE(s.length, 40.0f) << path;
        } else if (isDialogue(path)) {
            EXPECT_GE(s.length, 1.0f) << path;
            EXPECT_LE(s.length, 3.5f) << path;
        } else {
            EXPECT_GE(s.length, 0.02f) << path;
            EXPECT_LE(s.length, 2.0f) << path;
            EXPECT_LT(s.attack, 0.010f) << path << ": effects hit at once";
        }
    }
}

TEST(SoundSet, TheGunIsBrightAndTheBazookaDeep) {
    const ClipStats& gun = statsOf("Audio/gunShot");
    const ClipStats& bazooka = statsOf("Audio/bazookaShot");
    EXPECT_GT(gun.centroid, 3000.0f);
    // The ratio ties the two together: with the gun at 3000 Hz the bazooka must stay under 1000
    // Hz.
    EXPECT_GT(gun.centroid, 3.0f * bazooka.centroid);
    EXPECT_GT(bazooka.lowShare, 0.8f);
    // The gun's low thump is there too.
    EXPECT_GT(gun.lowShare, 0.3f);
    // The ricochet rings high; the stone's click stays low.
    EXPECT_GT(statsOf("Audio/hitWall").centroid, 1500.0f);
    EXPECT_GT(statsOf("Audio/stoneClick").lowShare, 0.5f);
}

// Seconds from the start until the 20 ms level has fallen 40 dB below the clip's peak for good.
float tailLength(const std::string& path) {
    // The path must name a clip that loads. Samples are counted as frames here, so the result is
    // in seconds for a one-channel clip.
    const AudioClip& c = *clip(path);
    const std::size_t window = kAudioRate / 50;
    // A fall of 40 dB is a factor of 100 in amplitude, hence 0.01 of the peak.
    const float floor = statsOf(path).peak * 0.01f;
    std::size_t last = 0;
    // Only whole windows are measured; a remainder shorter than 20 ms at the end is left out.
    for (std::size_t at = 0; at + window <= c.samples.size(); at += window) {
        double e = 0;
        for (std::size_t i = at; i < at + window; ++i) e += static_cast<double>(c.samples[i]) * c.samples[i];
        // Keeps the end of the latest loud window instead of stopping at the first quiet one, so a
        // gap before an echo does not cut the tail. With windows 0, 1 and 3 loud, the tail ends
        // after window 3, at 80 ms. If no window is loud it is 0.
        if (std::sqrt(e / static_cast<double>(window)) > floor) last = at + window;
    }
    return static_cast<float>(last) / kAudioRate;
}

TEST(SoundSet, ExplosionsRollOnLongerThanShots) {
    const float shot = tailLength("Audio/gunShot");
    for (const char* boom : {"Audio/rocketBoom", "Audio/grenadeBoom", "Audio/tntBoom"}) {
        EXPECT_GT(tailLength(boom), 0.6f) << boom;
        // While the shot's tail is shorter than 0.2 s the fixed 0.6 s above is the stricter limit;
        // beyond that this ratio is.
        EXPECT_GT(tailLength(boom), 3.0f * shot) << boom;
    }
    EXPECT_GT(tailLength("Audio/tntBoom"), tailLength("Audio/grenadeBoom"));
}

TEST(SoundSet, TheDeathSoundDescends) {
    EffectDefinition die = readEffectDefinition(definitionOf("Audio/die"));
    // The pitch is checked in the definition, not measured from the samples. Ending below half the
    // starting frequency means falling more than an octave: a layer starting at 400 Hz must end
    // under 200 Hz.
    for (const SoundLayer& l : die.layers) {
        EXPECT_GT(l.slideTo, 0.0f);
        EXPECT_LT(l.slideTo, l.frequency / 2);
    }
}

// What the tune case compares, taken from the music definition without rendering it.
struct TuneFacts {
    float tempo;
    float drumHitsPerSecond;
    bool bass = false, melody = false, drums = false;
};

TuneFacts factsOf(const std::string& path) {
    MusicDefinition m = readMusicDefinition(definitionOf(path));
    TuneFacts f{m.tempo, 0};
    double hits = 0;
    for (const MusicTrack& t : m.tracks) {
        // One track of a kind is enough, so the flags gather over all the tracks; lead, pluck and
        // bell each count as melody.
        f.bass |= t.instrument == Instrument::Bass;
        f.melody |= t.instrument == Instrument::Lead || t.instrument == Instrument::Pluck ||
                    t.instrument == Instrument::Bell;
        f.drums |= isDrum(t.instrument);
        // A pattern shorter than the tune is counted as repeating until the tune ends: 4 hits in a
        // 16-step pattern make 4 x (64 / 16) = 16 hits in a tune of 64 steps.
        if (isDrum(t.instrument))
            hits += static_cast<double>(t.pattern.events.size()) * (m.steps() / t.pattern.steps);
    }
    // Steps times seconds per step is the length of the tune, so 16 hits over 8 seconds give 2 per
    // second.
    f.drumHitsPerSecond = static_cast<float>(hits / (m.steps() * m.stepSeconds()));
    EXPECT_TRUE(m.loop) << path;
    return f;
}

TEST(SoundSet, TunesRunAt90To120BeatsWithBassMelodyAndDrumsAndTheMenuCalmerThanPlay) {
    // The minimums start very high and the maximums at 0, so the first tune read replaces them.
    // Level select tunes take no part in these four, only in the checks on each tune.
    float calmest = 1e9f, busiest = 0, slowest = 1e9f, fastest = 0;
    for (const char* list : {"home music", "level select music", "play music"})
        for (const std::string& path : soundSet().at(list)) {
            TuneFacts f = factsOf(path);
            EXPECT_GE(f.tempo, 90.0f) << path;
            EXPECT_LE(f.tempo, 120.0f) << path;
            EXPECT_TRUE(f.bass && f.melody && f.drums) << path;
            if (std::string(list) == "home music") {
                busiest = std::max(busiest, f.drumHitsPerSecond);
                fastest = std::max(fastest, f.tempo);
            }
            if (std::string(list) == "play music") {
                calmest = std::min(calmest, f.drumHitsPerSecond);
                slowest = std::min(slowest, f.tempo);
            }
        }
    // Comparing the extremes covers every pair: the fastest home tune is slower than the slowest
    // play tune, and likewise for the drums.
    EXPECT_LT(fastest, slowest);
    EXPECT_LT(busiest, calmest);
}

TEST(SoundSet, NoEffectDrownsTheMusicEntirely) {
    // 0 dB is full scale, above the RMS of a tune kept to the peak limit, so the first tune lowers
    // it.
    float quietestTune = 0;
    for (const char* list : {"home music", "level select music", "play music"})
        for (const std::string& path : soundSet().at(list))
            quietestTune = std::min(quietestTune, levelDb(statsOf(path).rms));
    for (const std::string& path : definedPaths())
        if (isEffect(path)) {
            // Compares the loud part of an effect with the quietest tune, the hardest case:
            // against a tune at -20 dB an effect must stay under -5 dB.
            EXPECT_LT(levelDb(statsOf(path).loudRms) - quietestTune, 15.0f) << path;
        }
}

TEST(SoundSet, TheSameDefinitionAlwaysGivesTheSameSamples) {
    for (const char* path : {"Audio/gunShot", "Audio/tntBoom", "Audio/Music/play1"}) {
        nlohmann::json d = definitionOf(path);
        // The two names differ on purpose: a clip's name must not influence its samples.
        EXPECT_EQ(synthesizeClip(d, "a").samples, synthesizeClip(d, "b").samples) << path;
        // The library must hand out the same samples as a direct synthesis of the definition.
        EXPECT_EQ(synthesizeClip(d, "a").samples, clip(path)->samples) << path;
    }
}

class SoundMixTest : public LoopbackTest {};

TEST_F(SoundMixTest, ABusyMomentOverThePlayMusicKeepsHeadroom) {
    AudioSource& music = scene.createEntity("Music").addComponent<AudioSource>();
    music.setMixerGroup("Music");
    music.setClip({"Audio/Music/play1"});
    music.setLoop(true);
    music.setVolume(0.7f);
    AudioSource& sounds = scene.createEntity("Sounds").addComponent<AudioSource>();
    sounds.setMixerGroup("Sound");
    music.play();
    // Half a second of music alone, so the effects land on a tune already under way.
    ticks(30);
    // A shot, its ricochet, the rocket's blast and a crate going off, in quick succession.
    for (const char* effect : {"Audio/gunShot", "Audio/hitWall", "Audio/rocketBoom", "Audio/tntBoom"}) {
        sounds.playOneShot({effect}, 0.7f);
        // The effects start 0.2 s apart, less than the rocket blast's tail of over 0.6 s, so the
        // crate goes off while the rocket still sounds.
        ticks(12);
    }
    // Another 1.5 s lets the blasts roll on in the capture. The whole run is 168 ticks, or 2.8 s,
    // well inside the 12 s that a tune lasts at least.
    ticks(90);
    const std::vector<float>& mix = AudioDevice::shared().captured();
    EXPECT_LT(peakOf(mix), 0.9f);
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
}  // namespace carom
