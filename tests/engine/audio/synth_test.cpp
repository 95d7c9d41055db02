/*
 * Renders tones, effects and one-bar tunes straight into sample buffers and judges them by
 * measurement: zero crossings for pitch, RMS and peak for level, exact equality for repeatability.
 * The layer cases start from a steady tone with a flat envelope and change the setting under test,
 * so a difference in the result comes from that setting. The pattern cases stay with text,
 * checking the parsed events and the exact error messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/assets/field_error.h"
#include "engine/audio/biquad.h"
#include "engine/audio/effect_definition.h"
#include "engine/audio/music_definition.h"
#include "engine/audio/note_pattern.h"
#include "engine/audio/sound_layer.h"
#include "engine/audio/waveform.h"
#include "engine/core/math.h"

namespace carom {
namespace {

constexpr float kRate = static_cast<float>(kAudioRate);

// Rising zero crossings per second over samples [from, to): the frequency of a plain tone.
float frequencyOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // A plain tone rises through zero once per cycle, so the count per second is its frequency.
    // One crossing more or less shifts the result by the rate over the range: 50 Hz for a 20 ms
    // window. The range must not be empty.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) * kRate / static_cast<float>(to - from);
}

float rmsOf(const std::vector<float>& s, std::size_t from = 0) {
    // Summed in double, since many small squares added in float would lose precision. The start
    // must lie before the end of the samples, or the division has no meaning.
    double e = 0;
    for (std::size_t i = from; i < s.size(); ++i) e += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(e / static_cast<double>(s.size() - from)));
}

SoundLayer steadyTone(Waveform wave, float hz, float seconds) {
    SoundLayer l;
    l.wave = wave;
    l.frequency = hz;
    // In order: rise, fall, held level, hold time and release. Only the hold is non-zero, so the
    // tone is at full level from its first sample to its last.
    l.envelope = {0, 0, 1, seconds, 0};
    return l;
}

std::vector<float> render(const SoundLayer& layer, std::uint32_t seed = 1) {
    std::vector<float> out;
    renderLayer(layer, out, seed);
    return out;
}

struct ToneCase {
    Waveform wave;
    float hz;
};

const char* waveName(Waveform wave) {
    // Indexed by the enum's value, so the order must match Waveform and a new waveform needs its
    // name here.
    static const char* const names[] = {"sine", "square", "triangle", "saw", "noise"};
    return names[static_cast<int>(wave)];
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToneCase.
void PrintTo(const ToneCase& c, std::ostream* os) { *os << waveName(c.wave) << " " << c.hz << " Hz"; }

class ToneTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneTest, EveryWaveformPlaysAtItsFrequencyWithinFullScale) {
    const auto [wave, hz] = GetParam();
    std::vector<float> s = render(steadyTone(wave, hz, 1.0f));
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kAudioRate));
    // One percent allows 2.2 Hz at 220 Hz and 30 Hz at 3000 Hz.
    EXPECT_NEAR(frequencyOf(s, 0, s.size()), hz, hz * 0.01f);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1.15f);  // band-limited edges overshoot a little
}

INSTANTIATE_TEST_SUITE_P(Waves, ToneTest,
                         ::testing::Values(ToneCase{Waveform::Sine, 220}, ToneCase{Waveform::Square, 220},
                                           ToneCase{Waveform::Triangle, 220}, ToneCase{Waveform::Saw, 220},
                                           ToneCase{Waveform::Sine, 3000}, ToneCase{Waveform::Square, 3000},
                                           ToneCase{Waveform::Saw, 3000}),
                         [](const ::testing::TestParamInfo<ToneCase>& p) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so wave and whole hertz are joined as in sine_220.
                             return waveName(p.param.wave) + ("_" + std::to_string(static_cast<int>(p.param.hz)));
                         });

TEST(Synth, NoiseIsCentredAndRepeatsForTheSameSeedOnly) {
    Noise a(5), b(5), c(6);
    double sum = 0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        float x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        // The compound assignment does not short-circuit, so c is drawn from on every pass and
        // stays in step with a and b.
        differs |= x != c.next();
        sum += x;
    }
    EXPECT_NEAR(sum / 100000, 0.0, 0.01);
    EXPECT_TRUE(differs);
}

struct EnvelopeCase {
    float t;
    float level;
};

TEST(Synth, TheEnvelopeRisesFallsHoldsAndReleases) {
    // Rises for 0.01 s, falls to 0.5 over 0.1 s, holds for 0.2 s and releases over 0.1 s, which
    // adds up to 0.41 s.
    const Envelope e{0.01f, 0.1f, 0.5f, 0.2f, 0.1f};
    EXPECT_FLOAT_EQ(e.length(), 0.41f);
    // The rise is linear, but the fall and release follow the square of the time left. Halfway
    // through the fall, at 0.06 s, the level is 0.5 + 0.5 x 0.25 = 0.625; halfway through the
    // release, at 0.36 s, it is 0.5 x 0.25 = 0.125. Outside the envelope it is 0.
    for (EnvelopeCase c : {EnvelopeCase{-0.1f, 0},
                           {0.005f, 0.5f},
                           {0.01f, 1.0f},
                           {0.06f, 0.625f},
                           {0.11f, 0.5f},
                           {0.25f, 0.5f},
                           {0.36f, 0.125f},
                           {0.41f, 0},
                           {1.0f, 0}})
        EXPECT_NEAR(e.level(c.t), c.level, 1e-4f) << "at " << c.t;
}

TEST(Synth, ALowPassKeepsLowTonesAndCutsHighOnes) {
    SoundLayer low = steadyTone(Waveform::Sine, 200, 0.5f), high = steadyTone(Waveform::Sine, 8000, 0.5f);
    low.lowPass = high.lowPass = 1000;
    const float skip = 2000;  // past the filter's settling
    // A full-scale sine has an RMS of 1 / sqrt(2), or 0.7071, so the low tone must come through
    // almost unchanged.
    EXPECT_NEAR(rmsOf(render(low), skip), 0.7071f, 0.05f);
    EXPECT_LT(rmsOf(render(high), skip), 0.7071f * 0.03f);  // below -30 dB
}

TEST(Synth, AHighPassKeepsHighTonesAndCutsLowOnes) {
    SoundLayer low = steadyTone(Waveform::Sine, 100, 0.5f), high = steadyTone(Waveform::Sine, 5000, 0.5f);
    low.highPass = high.highPass = 1000;
    // The first 2000 samples are left out here as well, so the filter's settling does not count as
    // leakage.
    EXPECT_LT(rmsOf(render(low), 2000), 0.7071f * 0.03f);
    EXPECT_NEAR(rmsOf(render(high), 2000), 0.7071f, 0.05f);
}

TEST(Synth, APitchSlideGoesFromItsStartToItsEnd) {
    SoundLayer l = steadyTone(Waveform::Sine, 880, 0.6f);
    l.slideTo = 220;
    l.slideTime = 0.5f;
    std::vector<float> s = render(l);
    const std::size_t w = kAudioRate / 50;
    // The pitch is already falling in this first 20 ms, hence 860 and not 880. So short a window
    // resolves only 50 Hz, which the tolerance of 60 covers.
    EXPECT_NEAR(frequencyOf(s, 0, w), 860, 60);
    // The last 80 ms start at 0.52 s, after the slide has ended at 0.5 s; a window this long
    // resolves 12.5 Hz.
    EXPECT_NEAR(frequencyOf(s, s.size() - 4 * w, s.size()), 220, 15);
}

TEST(Synth, ALayerStartsAfterItsDelay) {
    SoundLayer l = steadyTone(Waveform::Noise, 0, 0.1f);
    l.delay = 0.05f;
    std::vector<float> s = render(l);
    const auto start = static_cast<std::size_t>(0.05f * kRate);
    // The delay is added in front of the sound and takes nothing from its length.
    ASSERT_EQ(s.size(), start + static_cast<std::size_t>(0.1f * kRate));
    for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(s[i], 0.0f) << i;
    EXPECT_GT(rmsOf(s, start), 0.3f);
}

EffectDefinition shot() {
    // Noise and a sliding sine together, so the effect cases cover mixing, filtering and the seed
    // at once.
    EffectDefinition e;
    SoundLayer burst = steadyTone(Waveform::Noise, 0, 0.2f);
    burst.lowPass = 6000;
    SoundLayer thump = steadyTone(Waveform::Sine, 120, 0.3f);
    thump.slideTo = 50;
    thump.noise = 0.2f;
    e.layers = {burst, thump};
    e.level.normalize = 0.7f;
    return e;
}

TEST(Synth, AnEffectIsTheSameEveryTimeAndItsSeedChangesItsNoise) {
    EffectDefinition e = shot();
    AudioClip a = renderEffect(e, "a"), b = renderEffect(e, "b");
    EXPECT_EQ(a.samples, b.samples);
    // Layers overlap, so the longest sets the length: 0.2 s and 0.3 s give 0.3 s, not 0.5 s.
    EXPECT_EQ(a.frames(), static_cast<std::size_t>(0.3f * kRate));
    e.seed = 2;
    EXPECT_NE(renderEffect(e, "c").samples, a.samples);
}

TEST(Synth, NormalizingSetsThePeak) {
    AudioClip c = renderEffect(shot(), "shot");
    float peak = 0;
    for (float v : c.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.7f, 1e-5f);
}

MusicDefinition tune(bool loop) {
    MusicDefinition m;
    m.tempo = 120;
    m.bars = 1;
    m.loop = loop;
    MusicTrack bass;
    bass.instrument = Instrument::Bass;
    // Sixteen steps fill the bar of 2 s, 0.125 s each. The first four are rests, so nothing starts
    // there, while C3 on the last step begins at 1.875 s and its release runs past the end of the
    // bar.
    bass.pattern = parsePattern(". . . . C2 . . . . . . . . . . C3", false);
    bass.pan = -1;
    m.tracks = {bass};
    return m;
}

TEST(Synth, ALoopIsExactlyItsBarsLongAndWrapsItsLastNoteRoundToItsStart) {
    AudioClip loop = renderMusic(tune(true), "loop");
    ASSERT_EQ(loop.channels, 2);
    EXPECT_EQ(loop.frames(), static_cast<std::size_t>(2 * kAudioRate));  // one bar of 4 beats at 120
    AudioClip once = renderMusic(tune(false), "once");
    EXPECT_GT(once.frames(), loop.frames());
    // The last note's release sounds at the start of the loop, not at the start of the one-off.
    EXPECT_NE(loop.samples[2 * 10], 0.0f);
    // Samples are interleaved, so 2 * 10 is frame 10 on the left, the side the bass is panned to.
    // It falls in the opening rests, so a wrapped release is all that can sound there.
    EXPECT_EQ(once.samples[2 * 10], 0.0f);
    EXPECT_EQ(renderMusic(tune(true), "again").samples, loop.samples);
}

TEST(Synth, PanningHardLeftLeavesTheRightChannelSilent) {
    AudioClip c = renderMusic(tune(true), "left");
    float left = 0, right = 0;
    for (std::size_t f = 0; f < c.frames(); ++f) {
        left = std::max(left, std::fabs(c.samples[2 * f]));
        right = std::max(right, std::fabs(c.samples[2 * f + 1]));
    }
    EXPECT_GT(left, 0.1f);
    EXPECT_LT(right, 1e-6f);
}

TEST(NotePattern, NamesNotesByPitch) {
    EXPECT_EQ(noteNumber("A4"), 69);
    EXPECT_EQ(noteNumber("C4"), 60);
    EXPECT_EQ(noteNumber("F#3"), 54);
    EXPECT_EQ(noteNumber("Bb2"), 46);
    EXPECT_FALSE(noteNumber("H4"));
    EXPECT_FALSE(noteNumber("C"));
    EXPECT_FALSE(noteNumber("C44"));
    // Twelve numbers make an octave, so 57 is A3, at half the 440 Hz of A4.
    EXPECT_FLOAT_EQ(noteHz(69), 440.0f);
    EXPECT_NEAR(noteHz(57), 220.0f, 1e-3f);
}

TEST(NotePattern, ReadsNotesHoldsChordsAndRests) {
    // The bar line takes no step, which leaves 8. C4 and its two holds last 3 steps, the joined
    // notes form one event with two pitches, and rests produce no event.
    NotePattern p = parsePattern("C4 - - . | E4+G4 . Bb3 -", false);
    EXPECT_EQ(p.steps, 8);
    ASSERT_EQ(p.events.size(), 3u);
    EXPECT_EQ(p.events[0].step, 0);
    EXPECT_EQ(p.events[0].steps, 3);
    EXPECT_EQ(p.events[1].notes, (std::vector<int>{64, 67}));
    EXPECT_EQ(p.events[1].step, 4);
    EXPECT_EQ(p.events[2].steps, 2);
}

TEST(NotePattern, ReadsDrumHitsWithTheirStrength) {
    NotePattern p = parsePattern("X . x o", true);
    ASSERT_EQ(p.events.size(), 3u);
    EXPECT_FLOAT_EQ(p.events[0].velocity, 1.0f);
    // Only X has a fixed strength here; x and o are just held to their order.
    EXPECT_GT(p.events[1].velocity, p.events[2].velocity);
    EXPECT_EQ(p.events[2].step, 3);
}

struct BadPattern {
    const char* text;
    bool drums;
    const char* error;
};

TEST(NotePattern, NamesTheStepOfAFault) {
    // The messages count steps from 1, while the events count from 0. A hold needs a note directly
    // before it, so one after a rest is refused like one at the start.
    for (BadPattern c : {BadPattern{"C4 . H4", false, "step 3: unknown note \"H4\""},
                         {"- C4", false, "step 1: \"-\" holds nothing: no note before it"},
                         {"C4 . - ", false, "step 3: \"-\" holds nothing: no note before it"},
                         {"C4+Q1", false, "step 1: unknown note \"Q1\""},
                         {"x . C4", true, "step 3: unknown drum hit \"C4\" (expected X, x, o or .)"},
                         {" | ", false, "the pattern has no steps"}}) {
        try {
            parsePattern(c.text, c.drums);
            // Reached only when parsePattern did not throw; an exception of another type escapes
            // the handler and fails the case.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
}  // namespace carom
