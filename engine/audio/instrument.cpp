/*
 * Turns a note into the sound layers that play it. noteLayers picks a recipe by instrument, and
 * the recipes build layers with tone or noiseHit, then adjust filters, slides or vibrato. Bass,
 * lead and pad fit their envelopes to the note's length through held; the others decay over fixed
 * times, however long the note is.
 */
#include "engine/audio/instrument.h"

#include <algorithm>
#include <cmath>

namespace carom {

namespace {

// There are 1200 cents to an octave, so 7 cents above 440 Hz is about 441.8 Hz.
float cents(float hz, float c) { return hz * std::exp2(c / 1200.0f); }

// A sustained envelope that holds for the rest of the note after its attack and decay.
Envelope held(float attack, float decay, float sustain, float release, float seconds) {
    // The release comes after the note's own time: a 0.5 s bass note holds for 0.316 s and lasts
    // 0.56 s in all. A note shorter than attack plus decay gets no hold but still plays both in
    // full.
    return {attack, decay, sustain, std::max(0.0f, seconds - attack - decay), release};
}

SoundLayer tone(Waveform wave, float hz, Envelope env, float volume) {
    SoundLayer l;
    l.wave = wave;
    l.frequency = hz;
    l.envelope = env;
    l.volume = volume;
    return l;
}

SoundLayer noiseHit(float highPass, float lowPass, float decay, float volume) {
    // With sustain, hold and release at zero, the hit is over as soon as its decay ends.
    SoundLayer l = tone(Waveform::Noise, 0, {0.0005f, decay, 0, 0, 0}, volume);
    l.highPass = highPass;
    l.lowPass = lowPass;
    return l;
}

std::vector<SoundLayer> bass(float hz, float s, float v, const Timbre& t) {
    Envelope env = held(0.004f, 0.18f, 0.55f, 0.06f, s);
    SoundLayer body = tone(t.wave.value_or(Waveform::Saw), hz, env, 0.55f * v);
    body.lowPass = t.cutoff > 0 ? t.cutoff : 900.0f;
    // Derived from the chosen cutoff so that a track's own value keeps the same proportion: the
    // default 900 Hz gives 540 Hz.
    body.lowPassTo = body.lowPass * 0.6f;
    // The sine takes nothing from the timbre, so the fundamental stays put whatever wave or cutoff
    // the track asks for.
    return {body, tone(Waveform::Sine, hz, env, 0.5f * v)};
}

std::vector<SoundLayer> lead(float hz, float s, float v, const Timbre& t) {
    Envelope env = held(0.01f, 0.12f, 0.65f, 0.1f, s);
    SoundLayer main = tone(t.wave.value_or(Waveform::Square), hz, env, 0.45f * v);
    SoundLayer shine = tone(Waveform::Saw, cents(hz, 7), env, 0.18f * v);
    // The list holds pointers so that the loop changes main and shine themselves; a list of layers
    // would hold copies.
    for (SoundLayer* l : {&main, &shine}) {
        l->lowPass = t.cutoff > 0 ? t.cutoff : 3500.0f;
        l->vibratoRate = 5.5f;
        l->vibratoDepth = 10.0f;
    }
    return {main, shine};
}

std::vector<SoundLayer> pad(float hz, float s, float v, const Timbre& t) {
    std::vector<SoundLayer> out;
    // Two voices a little apart in pitch beat slowly against each other: the pad's shimmer.
    for (float detune : {-7.0f, 7.0f}) {
        // Each voice is shifted by 7 cents in opposite directions, which leaves the pair centred
        // on the written pitch.
        SoundLayer l = tone(t.wave.value_or(Waveform::Saw), cents(hz, detune),
                            held(0.25f, 0.4f, 0.75f, 0.5f, s), 0.28f * v);
        l.lowPass = t.cutoff > 0 ? t.cutoff : 1500.0f;
        out.push_back(l);
    }
    return out;
}

std::vector<SoundLayer> pluck(float hz, float, float v, const Timbre& t) {
    // The unnamed parameter is the note's length: a pluck rings for 0.352 s whether the note is
    // short or long.
    SoundLayer body = tone(t.wave.value_or(Waveform::Triangle), hz, {0.002f, 0.35f, 0, 0, 0}, 0.6f * v);
    body.lowPass = t.cutoff > 0 ? t.cutoff : 3000.0f;
    body.lowPassTo = body.lowPass * 0.3f;
    SoundLayer pick = tone(Waveform::Square, hz, {0.002f, 0.12f, 0, 0, 0}, 0.12f * v);
    pick.duty = 0.25f;
    pick.lowPass = body.lowPass;
    return {body, pick};
}

std::vector<SoundLayer> bell(float hz, float, float v, const Timbre&) {
    // Higher partials are quieter and die sooner, so the tone gets purer as it fades. The ratio
    // 3.01 sits slightly off the true third harmonic.
    return {tone(Waveform::Sine, hz, {0.002f, 0.9f, 0, 0, 0}, 0.5f * v),
            tone(Waveform::Sine, hz * 2.0f, {0.002f, 0.5f, 0, 0, 0}, 0.15f * v),
            tone(Waveform::Sine, hz * 3.01f, {0.002f, 0.25f, 0, 0, 0}, 0.08f * v)};
}

std::vector<SoundLayer> kick(float v) {
    SoundLayer thump = tone(Waveform::Sine, 150, {0.001f, 0.32f, 0, 0, 0}, 0.95f * v);
    thump.slideTo = 48;
    thump.slideTime = 0.09f;
    thump.drive = 1.5f;
    return {thump, noiseHit(1500, 6000, 0.012f, 0.25f * v)};
}

std::vector<SoundLayer> snare(float v) {
    SoundLayer body = tone(Waveform::Triangle, 190, {0.001f, 0.08f, 0, 0, 0}, 0.45f * v);
    body.slideTo = 170;
    return {noiseHit(900, 8000, 0.16f, 0.55f * v), body};
}

}  // namespace

const std::vector<std::string>& instrumentNames() {
    static const std::vector<std::string> names{"bass", "lead",  "pad", "pluck",  "bell",
                                                "kick", "snare", "hat", "openHat"};
    return names;
}

std::optional<Instrument> instrumentNamed(const std::string& name) {
    const auto& names = instrumentNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    // The list must keep the order of the enum, because the index becomes the value: "hat" is at
    // index 7, which is Instrument::Hat.
    return static_cast<Instrument>(it - names.begin());
}

// Relies on the drums coming last in the enum; a new pitched instrument has to go before Kick.
bool isDrum(Instrument instrument) { return instrument >= Instrument::Kick; }

std::vector<SoundLayer> noteLayers(Instrument instrument, float hz, float seconds, float velocity,
                                   const Timbre& timbre) {
    switch (instrument) {
        case Instrument::Bass:
            return bass(hz, seconds, velocity, timbre);
        case Instrument::Lead:
            return lead(hz, seconds, velocity, timbre);
        case Instrument::Pad:
            return pad(hz, seconds, velocity, timbre);
        case Instrument::Pluck:
            return pluck(hz, seconds, velocity, timbre);
        case Instrument::Bell:
            return bell(hz, seconds, velocity, timbre);
        case Instrument::Kick:
            return kick(velocity);
        case Instrument::Snare:
            return snare(velocity);
        case Instrument::Hat:
            return {noiseHit(7500, 0, 0.04f, 0.3f * velocity)};
        case Instrument::OpenHat:
            return {noiseHit(7000, 0, 0.22f, 0.22f * velocity)};
    }
    // Reached only by a value outside the enum. Having no default case lets compilers warn when a
    // new instrument is not handled above.
    return {};
}

}  // namespace carom
