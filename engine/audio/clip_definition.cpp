/*
 * Turns the parsed JSON of a sound into a checked effect or music definition, and a definition
 * into a clip. The readers take one field after another with a fallback and a range, add the rules
 * that tie fields together, and call finish after the last one. Faults leave through
 * DefinitionReader's fail, which does not return, so code after such a check may rely on it.
 * synthesizeClip runs the whole path; readClipDefinition and renderClip are its two halves, for
 * callers that check now and render later.
 */
#include "engine/audio/clip_definition.h"

#include <nlohmann/json.hpp>

#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"
#include "engine/audio/definition_reader.h"

namespace carom {

namespace {

constexpr float kMaxHz = 20000;
constexpr float kMaxSeconds = 10;
// A longer tune is surely a typing mistake, and would take a lot of memory to render.
constexpr double kMaxTuneSeconds = 180;

// The key must be present. Callers for whom the waveform is optional ask has first.
Waveform readWave(DefinitionReader& r, const std::string& key) {
    std::string name = r.requiredText(key);
    std::optional<Waveform> wave = waveformNamed(name);
    if (!wave)
        r.fail(key, "unknown waveform " + quote(name) + " (expected sine, square, triangle, saw or noise)");
    return *wave;
}

// The fallbacks are the values a fresh Envelope holds, so changing a default there changes it here
// too.
Envelope readEnvelope(DefinitionReader& r) {
    Envelope e;
    e.attack = r.number("attack", e.attack, 0, kMaxSeconds);
    e.decay = r.number("decay", e.decay, 0, kMaxSeconds);
    e.sustain = r.number("sustain", e.sustain, 0, 1);
    e.hold = r.number("hold", e.hold, 0, kMaxSeconds);
    e.release = r.number("release", e.release, 0, kMaxSeconds);
    r.finish();
    return e;
}

SoundLayer readLayer(DefinitionReader& r) {
    SoundLayer l;
    l.wave = readWave(r, "wave");
    if (l.wave == Waveform::Noise) {
        if (r.has("frequency")) r.fail("frequency", "noise has no frequency");
    } else {
        // Checked by hand, because number would fall back to the layer's default instead of
        // reporting the gap.
        if (!r.has("frequency")) r.fail("frequency", "missing");
        l.frequency = r.number("frequency", l.frequency, 1, kMaxHz);
    }
    l.slideTo = r.number("slideTo", 0, 0, kMaxHz);
    l.slideTime = r.number("slideTime", 0, 0, kMaxSeconds);
    l.duty = r.number("duty", l.duty, 0.01f, 0.99f);
    l.noise = r.number("noise", 0, 0, 1);
    l.vibratoRate = r.number("vibratoRate", 0, 0, 50);
    l.vibratoDepth = r.number("vibratoDepth", 0, 0, 1200);
    l.drive = r.number("drive", 0, 0, 20);
    l.delay = r.number("delay", 0, 0, kMaxSeconds);
    if (std::optional<DefinitionReader> env = r.object("envelope")) l.envelope = readEnvelope(*env);
    l.lowPass = r.number("lowPass", 0, 0, kMaxHz);
    l.lowPassTo = r.number("lowPassTo", 0, 0, kMaxHz);
    // A lowPass of 0 counts as none, so lowPassTo 800 is refused both when lowPass is absent and
    // when it is written as 0.
    if (l.lowPassTo > 0 && l.lowPass == 0) r.fail("lowPassTo", "needs a lowPass to start from");
    l.highPass = r.number("highPass", 0, 0, kMaxHz);
    l.volume = r.number("volume", 1, 0, 4);
    r.finish();
    return l;
}

OutputLevel readLevel(DefinitionReader& r) {
    OutputLevel level;
    // Asks which fields are present, not what they hold: a written volume of 1 beside normalize is
    // refused although 1 is the fallback.
    if (r.has("volume") && r.has("normalize"))
        r.fail("normalize", "give either volume or normalize, not both");
    level.volume = r.number("volume", 1, 0, 4);
    level.normalize = r.number("normalize", 0, 0, 1);
    return level;
}

// Joins an array of bars into one text. The space after each bar keeps neighbours apart: "C2 ."
// and "G2 ." become "C2 . G2 . ", where plain joining would run the dot and G2 together.
std::string patternText(DefinitionReader& r) {
    const nlohmann::json* v = r.raw("pattern");
    if (!v) r.fail("pattern", "missing");
    if (v->is_string()) return v->get<std::string>();
    if (!v->is_array())
        r.fail("pattern", "expected a string or an array of strings, got " + describeJson(*v));
    std::string joined;
    for (const auto& bar : *v) {
        if (!bar.is_string()) r.fail("pattern", "expected strings, found " + describeJson(bar));
        joined += bar.get<std::string>() + " ";
    }
    return joined;
}

MusicTrack readTrack(DefinitionReader& r, int songSteps) {
    MusicTrack t;
    std::string name = r.requiredText("instrument");
    std::optional<Instrument> instrument = instrumentNamed(name);
    if (!instrument) {
        std::string expected;
        for (const std::string& n : instrumentNames()) expected += (expected.empty() ? "" : ", ") + n;
        r.fail("instrument", "unknown instrument " + quote(name) + " (expected " + expected + ")");
    }
    t.instrument = *instrument;
    t.volume = r.number("volume", 1, 0, 4);
    t.pan = r.number("pan", 0, -1, 1);
    // When a drum has both fields, the message names wave.
    if (isDrum(t.instrument) && (r.has("wave") || r.has("cutoff")))
        r.fail(r.has("wave") ? "wave" : "cutoff", "drums have a fixed sound");
    // Read only when present, since readWave insists on its key; otherwise the timbre keeps its
    // default waveform.
    if (r.has("wave")) t.timbre.wave = readWave(r, "wave");
    t.timbre.cutoff = r.number("cutoff", 0, 0, kMaxHz);
    try {
        t.pattern = parsePattern(patternText(r), isDrum(t.instrument));
    } catch (const FieldError& e) {
        r.fail("pattern", e.what());
    }
    // A tune of 128 steps takes a pattern of 32, which fits four times, but not one of 48, as 128
    // % 48 leaves 32.
    if (songSteps % t.pattern.steps != 0)
        r.fail("pattern", std::to_string(t.pattern.steps) + " steps do not fit the tune's " +
                              std::to_string(songSteps) + " a whole number of times");
    r.finish();
    return t;
}

}  // namespace

EffectDefinition readEffectDefinition(const nlohmann::json& definition) {
    DefinitionReader r(definition, "");
    if (r.requiredText("type") != "effect") r.fail("type", "expected \"effect\"");
    EffectDefinition e;
    e.level = readLevel(r);
    // The upper limit, 2 to the power 30, fits an int and the lower one is 0, so the cast cannot
    // change the value.
    e.seed = static_cast<std::uint32_t>(r.integer("seed", 1, 0, 1 << 30));
    for (DefinitionReader& layer : r.objects("layers")) e.layers.push_back(readLayer(layer));
    r.finish();
    return e;
}

MusicDefinition readMusicDefinition(const nlohmann::json& definition) {
    DefinitionReader r(definition, "");
    if (r.requiredText("type") != "music") r.fail("type", "expected \"music\"");
    MusicDefinition m;
    m.tempo = r.number("tempo", m.tempo, 30, 300);
    m.stepsPerBeat = r.integer("stepsPerBeat", m.stepsPerBeat, 1, 16);
    m.beatsPerBar = r.integer("beatsPerBar", m.beatsPerBar, 1, 16);
    m.bars = r.integer("bars", m.bars, 1, 256);
    // Fields that are each in range can still add up to too much: 256 bars of one beat at tempo 30
    // last 512 seconds. Checked before any track is read.
    if (m.steps() * m.stepSeconds() > kMaxTuneSeconds)
        r.fail("bars", "the tune would last more than " + std::to_string(static_cast<int>(kMaxTuneSeconds)) +
                           " seconds");
    m.loop = r.flag("loop", m.loop);
    m.level = readLevel(r);
    m.seed = static_cast<std::uint32_t>(r.integer("seed", 1, 0, 1 << 30));
    // Must follow bars, beatsPerBar and stepsPerBeat, because readTrack measures each pattern
    // against the length of the tune.
    for (DefinitionReader& track : r.objects("tracks")) m.tracks.push_back(readTrack(track, m.steps()));
    r.finish();
    return m;
}

// This reader only looks up the type. The function chosen opens its own reader on the same JSON
// and checks the rest, so finish is not called here.
ClipDefinition readClipDefinition(const nlohmann::json& definition) {
    DefinitionReader r(definition, "");
    const std::string type = r.requiredText("type");
    if (type == "effect") return readEffectDefinition(definition);
    if (type == "music") return readMusicDefinition(definition);
    r.fail("type", "unknown type " + quote(type) + " (expected \"effect\" or \"music\")");
}

// Whatever is not music is taken to be an effect: a third kind added to ClipDefinition would make
// std::get throw until it gets a branch here.
AudioClip renderClip(const ClipDefinition& definition, std::string name) {
    if (const auto* music = std::get_if<MusicDefinition>(&definition))
        return renderMusic(*music, std::move(name));
    return renderEffect(std::get<EffectDefinition>(definition), std::move(name));
}

AudioClip synthesizeClip(const nlohmann::json& definition, std::string name) {
    return renderClip(readClipDefinition(definition), std::move(name));
}

}  // namespace carom
