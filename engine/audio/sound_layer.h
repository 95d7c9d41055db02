#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/envelope.h"
#include "engine/audio/waveform.h"

namespace carom {

// One voice of a synthesised sound: a tone or noise with an envelope, a pitch slide and filters.
// An effect is a few of these stacked (a thump and a noise burst); a music note is one or a few.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;   // Hz at the start (unused by noise)
    float slideTo = 0;       // Hz reached at the end of the slide; 0 = no slide
    float slideTime = 0;     // seconds of the slide; 0 = the layer's whole length
    float duty = 0.5f;       // square only: share of the period spent high
    float noise = 0;         // share of white noise mixed into the tone
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // cents either way
    float drive = 0;         // soft saturation; 0 = clean
    float delay = 0;         // seconds before the layer starts
    Envelope envelope;
    float lowPass = 0;    // Hz at the start; 0 = no low-pass
    float lowPassTo = 0;  // Hz at the end of the layer; 0 = the cutoff stays
    float highPass = 0;   // Hz; 0 = no high-pass
    float volume = 1;

    float end() const { return delay + envelope.length(); }
};

// Adds the layer into `out` (mono, grown as needed) from its delay on. `seed` drives its noise,
// so the same layer and seed always give the same samples.
void renderLayer(const SoundLayer& layer, std::vector<float>& out, std::uint32_t seed, int rate = kAudioRate);

}  // namespace carom
